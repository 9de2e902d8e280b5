#include <algorithm>
#include <cstdlib>

#include "data/files/stored_paths.h"
#include "data/game_database.h"
#include "platform/files/host_path.h"
#include "rules/map/display_switches.h"
#include "shell/options/option_keys.h"
#include "shell/options/options_file.h"
#include "shell/shell_seams.h"

namespace vostrel {

namespace {

bool contains(std::string_view value, std::string_view word) { return value.find(word) != std::string_view::npos; }

// Leading white space, an optional sign and the digits; 0 when there are
// none. The stores keep the low bits of what they need.
long long decimalNumber(const std::string& value) { return std::strtoll(value.c_str(), nullptr, 10); }

int16_t namePlace(std::span<const std::string_view> names, auto matches) {
  const auto found = std::ranges::find_if(names, matches);
  return found == names.end() ? int16_t{0} : static_cast<int16_t>(found - names.begin());
}

// The switches read as numbers are the volumes, 0 to 100.
constexpr long long kLoudestVolume = 100;

int& outOfRangeValueCount() {
  static int count = 0;
  return count;
}

// A volume outside its range is taken at the nearest end of it, and counted
// so that the file can be put right.
int16_t volumeValue(const std::string& value) {
  const long long volume = decimalNumber(value);
  const long long kept = std::clamp(volume, 0LL, kLoudestVolume);
  if (kept != volume) ++outOfRangeValueCount();
  return static_cast<int16_t>(kept);
}

int16_t switchValue(const SwitchOption& option, const std::string& value) {
  switch (option.reading) {
    case SwitchReading::Flag: return contains(value, option.names[1]) ? 1 : 0;
    case SwitchReading::InvertedFlag: return contains(value, option.names[0]) ? 0 : 1;
    case SwitchReading::Number: return volumeValue(value);
    case SwitchReading::WholeName:
      return namePlace(option.names, [&](std::string_view name) { return name == value; });
    case SwitchReading::ContainedName:
      return namePlace(option.names, [&](std::string_view name) { return contains(value, name); });
  }
  return 0;
}

void storeText(std::string& text, const std::string& value, size_t limit) {
  text = value.substr(0, limit);
  // A name cut inside a run of blanks would not read back as it is kept.
  if (text.size() < value.size()) text.erase(text.find_last_not_of(' ') + 1);
}

// A folder is taken only inside the game folder, and a save's name only as a
// name that stays in its folder; a value that fails leaves the setting empty,
// as a file without the line does.
std::string usableText(int16_t key, const std::string& value) {
  switch (optionTextForm(key)) {
    case OptionTextForm::storedFolder: return resolveStoredPath(value).value_or("");
    case OptionTextForm::saveName: return platform::isSingleComponentName(value) ? value : "";
    case OptionTextForm::plain: break;
  }
  return value;
}

}  // namespace

int outOfRangeOptionValues() { return outOfRangeValueCount(); }

int16_t applyOption(const std::string& value, int16_t keyIndex) {
  if (keyIndex == kOptionEndOfFile) return 0;
  if (const SwitchOption* option = switchOptionFor(keyIndex)) {
    setDisplayOption(option->switchNumber, switchValue(*option, value));
    return 1;
  }
  if (std::string* text = optionText(keyIndex)) {
    storeText(*text, usableText(keyIndex, value), optionTextLimit(keyIndex));
    return 1;
  }
  GameSettings& settings = gameSettings();
  switch (keyIndex) {
    case kOptionEmailSecureGame:
      settings.playModeWords[kPlayModeSecurity] = contains(value, "Yes") ? 1 : 0;
      emailGames().copySecureFlagToDetailsScreen();
      break;
    case kOptionAoDarkness: {
      const long long darkness = decimalNumber(value);
      if (darkness >= kLightestAoDarkness && darkness <= kDarkestAoDarkness) {
        settings.aoDarkness = static_cast<uint8_t>(darkness);
      }
      break;
    }
    case kOptionAoColour:
      settings.aoColour = static_cast<uint8_t>(
          namePlace(kAoColourNames, [&](std::string_view name) { return name == value; }));
      settings.aoColourPrepared = 0;
      break;
    case kOptionTournamentNumber: settings.tournamentNumber = static_cast<uint8_t>(decimalNumber(value)); break;
    case kOptionTournamentSeed: settings.tournamentSeed = static_cast<int16_t>(decimalNumber(value)); break;
    case kOptionTournamentRound: settings.tournamentRound = static_cast<uint8_t>(decimalNumber(value)); break;
    default: break;  // keys the program no longer uses, and numbers outside the table
  }
  return 1;
}

}  // namespace vostrel
