/*
 * Builds the whole text of the options file from the settings in memory, without changing them.
 * encodeOptionsFile lists the sections; for each key OptionsText joins the key's text to the value
 * that valueText finds in the display switches, the text settings or the remaining game settings.
 * Values must be written in the form applyOption reads, or a setting changes on its way through
 * the file. The reader finds a line by its key text, so the sections may stand in any order as
 * long as the end marker comes last.
 */
#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>

#include "data/files/stored_paths.h"
#include "data/game_database.h"
#include "rules/map/display_switches.h"
#include "shell/options/option_keys.h"
#include "shell/options/options_file.h"

namespace vostrel {

namespace {

// The section banners; the blanks inside the brackets belong to the titles.
constexpr std::string_view kDirectoriesBanner = "------------------ [ Directories ] ------------------";
constexpr std::string_view kNetworkBanner = "---------------- [ Network Options ] ----------------";
constexpr std::string_view kEmailBanner = "---------------- [   Email Options ] ----------------";
constexpr std::string_view kLastSavedGameBanner = "---------------- [ Last Saved Game ] ----------------";
constexpr std::string_view kSoundBanner = "---------------- [    Sound Options  ] ----------------";
constexpr std::string_view kMapBanner = "---------------- [    Map Options  ] ----------------";
constexpr std::string_view kMoviesBanner = "---------------- [   Beginning Movies ] ----------------";
constexpr std::string_view kVideoBanner = "---------------- [    Video Options  ] ----------------";
constexpr std::string_view kTournamentBanner = "---------------- [    Tournament Data  ] ----------------";
constexpr std::string_view kOtherBanner = "---------------- [   Other Options ] ----------------";
constexpr std::string_view kFinishBanner = "---------------- [Finish of Options] ----------------";

// The name of a value's place in a list, the first name for a value the
// list does not have.
std::string_view nameOf(std::span<const std::string_view> names, int value) {
  // Among the five colour names 3 gives "Blue", while 5 is past the end and gives "Red". The list
  // must not be empty, since names[0] is the fallback.
  return value >= 0 && static_cast<size_t>(value) < names.size() ? names[static_cast<size_t>(value)] : names[0];
}

// The reverse of switchValue in option_apply.cpp; a new SwitchReading needs a case in both.
std::string switchText(const SwitchOption& option) {
  const int16_t value = getDisplayOption(option.switchNumber);
  switch (option.reading) {
    case SwitchReading::Flag:
    // Both kinds of flag keep the set name second, so they are written alike. A set command radius
    // switch gives "No", which lacks "Yes" and so reads back as 1. Any value but 0 counts as set.
    case SwitchReading::InvertedFlag: return std::string(option.names[value != 0 ? 1 : 0]);
    // Volumes were brought into range when read, so after a line with 150 the rewritten file holds
    // 100.
    case SwitchReading::Number: return std::to_string(value);
    case SwitchReading::WholeName:
    case SwitchReading::ContainedName: return std::string(nameOf(option.names, value));
  }
  return {};
}

// The value a key is written with.
std::string valueText(int16_t key) {
  if (const SwitchOption* option = switchOptionFor(key)) return switchText(*option);
  if (const std::string* text = optionText(key)) {
    // A folder without a stored form becomes an empty value, and keysWhenNotEmpty then leaves its
    // line out.
    if (optionTextForm(key) == OptionTextForm::storedFolder) return storedPathOf(*text).value_or("");
    return *text;
  }
  const GameSettings& settings = gameSettings();
  switch (key) {
    case kOptionEmailSecureGame: return settings.playModeWords[kPlayModeSecurity] != 0 ? "Yes" : "No";
    case kOptionAoDarkness: return std::to_string(settings.aoDarkness);
    case kOptionAoColour: return std::string(nameOf(kAoColourNames, settings.aoColour));
    case kOptionTournamentNumber: return std::to_string(settings.tournamentNumber);
    case kOptionTournamentSeed: return std::to_string(settings.tournamentSeed);
    case kOptionTournamentRound: return std::to_string(settings.tournamentRound);
    default: return {};
  }
}

// A value ends before its first line feed: a name typed with one (a save's
// name may hold any character but a separator) would otherwise start a
// line of its own and be read as a further setting.
std::string singleLine(std::string value) {
  // Without a line feed find gives npos, and min then keeps the full size; resizing to npos itself
  // would throw. In "abc\ndef" the feed is at 3, which leaves "abc".
  value.resize(std::min(value.find('\n'), value.size()));
  return value;
}

class OptionsText {
public:
  void line(std::string_view text) {
    text_ += text;
    // The reader splits at the line feed and drops one carriage return before it.
    text_ += "\r\n";
  }
  void keys(std::initializer_list<OptionKey> keys) {
    // The key is used as an index, so kOptionKeyTexts must keep the order of OptionKey.
    for (const OptionKey key : keys) line(std::string(kOptionKeyTexts[key]) + singleLine(valueText(key)));
  }
  // Texts the program has no use for when empty are left out: reading the
  // file back gives them their defaults.
  void keysWhenNotEmpty(std::initializer_list<OptionKey> keys) {
    for (const OptionKey key : keys) {
      // The parameter hides the method of the same name, hence this->.
      if (!valueText(key).empty()) this->keys({key});
    }
  }
  // Moves the text out, so it has to be the last call on the object.
  std::string take() { return std::move(text_); }

private:
  std::string text_;
};

}  // namespace

std::string encodeOptionsFile() {
  OptionsText file;
  file.line(kDirectoriesBanner);
  file.keysWhenNotEmpty({kOptionBattleFolder, kOptionScenarioFolder});
  file.line(kNetworkBanner);
  // Written even when empty: an empty player name reads back as empty, whereas a missing line
  // would leave the default "Player Name" at the first read.
  file.keys({kOptionNetworkGame, kOptionNetworkPlayer, kOptionNetworkAddress, kOptionNetworkSaveGame});
  file.line(kEmailBanner);
  file.keysWhenNotEmpty({kOptionEmailSetupName, kOptionEmailSetupAddress, kOptionEmailSecondName,
                         kOptionEmailSecondAddress, kOptionEmailFileName});
  file.keys({kOptionEmailSecureGame});
  file.line(kLastSavedGameBanner);
  file.keys({kOptionLastSavedGame});
  file.line(kSoundBanner);
  file.keys({kOptionSoundOff, kOptionSoundVolume, kOptionMusicOff, kOptionMusicVolume});
  file.line(kMapBanner);
  file.keys({kOptionGeographicalNames, kOptionHexGrid, kOptionArtilleryRadius, kOptionEntrenchAll,
             kOptionCommandRadius, kOptionMovedUnits, kOptionFrontLine, kOptionTownNames, kOptionTownLocators,
             kOptionRegimentRadius, kOptionStratUnits, kOptionStratFrontLine, kOptionHeightDisplay,
             kOptionFastAnimation, kOptionRegimentIndicators, kOptionCombatDisplay});
  file.line(kMoviesBanner);
  file.keys({kOptionMoviesPlayed});
  file.line(kVideoBanner);
  file.keys({kOptionVideoResolution, kOptionAoDarkness, kOptionAoColour});
  // Number 0 means no tournament section at all; number and seed are then 0 by default at the
  // first read.
  if (gameSettings().tournamentNumber != 0) {
    file.line(kTournamentBanner);
    file.keys({kOptionTournamentNumber, kOptionTournamentSeed, kOptionTournamentRound});
  }
  file.line(kOtherBanner);
  // These keys are numbered after the end marker, but their lines must come before it, because
  // reading stops there.
  file.keys({kOptionMakerWebPage, kOptionPublisherWebPage});
  file.line(kFinishBanner);
  // The marker has to fill its line alone, since the reader compares the whole line with it.
  file.line(kOptionKeyTexts[kOptionEndOfFile]);
  return file.take();
}

}  // namespace vostrel
