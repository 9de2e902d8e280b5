#include "shell/options/options_file.h"

#include <algorithm>
#include <cstdint>
#include <span>

#include "data/game_database.h"
#include "loading/saved_games/save_load_state.h"
#include "platform/files/file.h"
#include "platform/files/host_path.h"
#include "platform/files/whole_file.h"
#include "rules/map/display_switches.h"
#include "shell/options/option_keys.h"
#include "shell/options/web_page_settings.h"

namespace vostrel {

namespace {

// The defaults are set once, before the file is first read; whatever sets
// them again later would undo the settings of the running game.
bool defaultsPending = true;

// Only this much of a line is read; the rest of a longer line is skipped.
constexpr size_t kLongestOptionLine = 259;
// Nothing past this is read: the file the program writes is a few kilobytes.
constexpr int64_t kLongestOptionsFile = 1 << 20;

// A fixed address of a private local network.
constexpr const char* kDefaultNetworkAddress = "192.168.1.100";

std::string optionsFilePath() { return platform::joinProgramPath(folders().programFolder, kOptionsFileName); }

// A line without its line end, cut to the part that is read. A NUL ends the
// text of a line as it ends any text the program keeps.
std::string_view lineText(std::string_view line) {
  if (line.ends_with('\r')) line.remove_suffix(1);
  line = line.substr(0, kLongestOptionLine);
  return line.substr(0, line.find('\0'));
}

// Stores the line's value by its key; false at the end marker.
bool applyOptionLine(std::string_view line) {
  if (line == kOptionKeyTexts[kOptionEndOfFile]) return false;
  for (int16_t key = kOptionKeyCount - 1; key >= 0; --key) {
    if (key == kOptionEndOfFile) continue;
    const std::string_view keyText = kOptionKeyTexts[static_cast<size_t>(key)];
    if (!line.starts_with(keyText)) continue;
    std::string_view value = line.substr(keyText.size());
    value = value.substr(0, value.find_last_not_of(' ') + 1);
    return applyOption(std::string(value), key) != 0;
  }
  return true;
}

std::string readOptionsFileText() {
  platform::File file;
  if (!file.open(optionsFilePath(), platform::FileMode::Read)) return {};
  std::string text(static_cast<size_t>(std::clamp<int64_t>(file.size(), 0, kLongestOptionsFile)), '\0');
  text.resize(file.read(text.data(), text.size()));
  return text;
}

}  // namespace

void applyOptionsText(std::string_view text) {
  while (!text.empty()) {
    const size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    if (!applyOptionLine(lineText(line))) return;
  }
}

void readOptions() {
  setDefaultOptions();
  const int outOfRangeBefore = outOfRangeOptionValues();
  applyOptionsText(readOptionsFileText());
  if (outOfRangeOptionValues() != outOfRangeBefore) writeOptions();
}

void writeOptions() {
  if (isLessonActive() != 0) return;
  const std::string text = encodeOptionsFile();
  // A failed write leaves the old file whole; the settings stay in memory.
  platform::writeWholeFile(optionsFilePath(),
                           std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

void setDefaultOptions() {
  if (!defaultsPending) return;
  defaultsPending = false;
  folders().battleFolder.clear();
  folders().scenarioFolder.clear();
  GameSettings& settings = gameSettings();
  settings.networkGameName = "Game Name";
  settings.networkPlayerName = "Player Name";
  settings.networkAddress = kDefaultNetworkAddress;
  settings.networkSaveGame.clear();
  settings.emailSetupName = "Setup Name";
  settings.emailSetupAddress = "Setup Address";
  settings.emailSecondName = "Second Name";
  settings.emailSecondAddress = "Second Address";
  settings.emailFileName = "File Name";
  settings.lastSavedGame.clear();
  settings.lastGameName.clear();
  for (std::string& text : settings.settingsTexts) text.clear();
  settings.playModeWords[kPlayModeSecurity] = 0;
  settings.playModeWords[kPlayModeEmailGame] = 0;
  resetDisplayOptions();
  settings.aoDarkness = 13;
  settings.aoColour = 0;
  settings.aoColourPrepared = 0;
  // The round is left as it is.
  settings.tournamentNumber = 0;
  settings.tournamentSeed = 0;
  webPageSettings() = WebPageSettings{};
}

void allowDefaultOptionsAgain() { defaultsPending = true; }

}  // namespace vostrel
