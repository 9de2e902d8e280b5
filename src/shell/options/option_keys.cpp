/*
 * Tells where the value of an option key lives and how its text is to be treated. applyOption and
 * the encoder's valueText both ask switchOptionFor first and optionText second, and handle a key
 * for which both give null in a switch of their own. Reading and writing therefore share one table
 * row or one string per key, and a change here affects both directions. The lookups keep no state;
 * optionText hands out pointers into the live settings.
 */
#include "shell/options/option_keys.h"

#include <algorithm>

#include "data/game_database.h"
#include "rules/map/display_switches.h"
#include "shell/options/web_page_settings.h"

namespace vostrel {

namespace {

// Flags are written as their clear name and their set name.
constexpr std::array<std::string_view, 2> kYesNames = {"No", "Yes"};
// The set name comes second because the switch means "off": the line "Sound is = Off" contains
// names[1] and stores 1, while "On" stores 0.
constexpr std::array<std::string_view, 2> kOffNames = {"On", "Off"};
constexpr std::array<std::string_view, 2> kNewNames = {"Standard", "New"};
// The switch hides the radius: set means the file says no.
constexpr std::array<std::string_view, 2> kHiddenNames = {"Yes", "No"};

// The size must equal the number of rows. A missing row would be filled with zeros, and key 0 is
// kOptionBattleFolder, so the battle folder would be taken for a display switch with no names.
// Flag rows need two names, and the Number rows have none because their value is written as
// digits.
constexpr std::array<SwitchOption, 22> kSwitchOptions = {{
    {kOptionEntrenchAll, SWITCH_ENTRENCH_ALL, SwitchReading::Flag, kYesNames},
    {kOptionSoundOff, SWITCH_SOUND_OFF, SwitchReading::Flag, kOffNames},
    {kOptionSoundVolume, SWITCH_SOUND_VOLUME, SwitchReading::Number, {}},
    {kOptionMusicOff, SWITCH_MUSIC_OFF, SwitchReading::Flag, kOffNames},
    {kOptionMusicVolume, SWITCH_MUSIC_VOLUME, SwitchReading::Number, {}},
    {kOptionHexGrid, SWITCH_HEX_GRID, SwitchReading::Flag, kYesNames},
    {kOptionArtilleryRadius, SWITCH_ARTILLERY_RADIUS, SwitchReading::Flag, kYesNames},
    {kOptionMovedUnits, SWITCH_DARKEN_MOVED, SwitchReading::Flag, kYesNames},
    {kOptionFrontLine, SWITCH_FRONT_LINE, SwitchReading::Flag, kYesNames},
    {kOptionTownNames, SWITCH_TOWN_NAMES, SwitchReading::WholeName, kTownNameNames},
    {kOptionTownLocators, SWITCH_TOWN_MARKERS, SwitchReading::WholeName, kTownLocatorNames},
    {kOptionRegimentRadius, SWITCH_INTEGRITY_RADIUS, SwitchReading::Flag, kYesNames},
    {kOptionStratUnits, SWITCH_STRAT_UNITS, SwitchReading::Flag, kYesNames},
    {kOptionStratFrontLine, SWITCH_STRAT_FRONT_LINE, SwitchReading::Flag, kYesNames},
    {kOptionHeightDisplay, SWITCH_HEIGHT_DISPLAY, SwitchReading::WholeName, kHeightDisplayNames},
    {kOptionFastAnimation, SWITCH_FAST_ANIMATION, SwitchReading::ContainedName, kFastAnimationNames},
    {kOptionRegimentIndicators, SWITCH_INTEGRITY_UNITS, SwitchReading::Flag, kYesNames},
    {kOptionCombatDisplay, SWITCH_COMBAT_DISPLAY, SwitchReading::Flag, kNewNames},
    // The file's "Yes" sets the switch that leaves the names picture off.
    {kOptionGeographicalNames, SWITCH_GEOGRAPHICAL_NAMES_OFF, SwitchReading::Flag, kYesNames},
    {kOptionCommandRadius, SWITCH_HIDE_COMMAND_RADIUS, SwitchReading::InvertedFlag, kHiddenNames},
    {kOptionMoviesPlayed, SWITCH_MOVIES_PLAYED, SwitchReading::Flag, kYesNames},
    {kOptionVideoResolution, SWITCH_RESOLUTION, SwitchReading::ContainedName, kResolutionNames},
}};

}  // namespace

// The pointer leads into the constant table, so it stays valid for the whole run.
const SwitchOption* switchOptionFor(int16_t key) {
  const auto found = std::ranges::find(kSwitchOptions, key, &SwitchOption::key);
  return found == kSwitchOptions.end() ? nullptr : &*found;
}

// Storing through the pointer changes the setting at once, so applyOption checks and cuts the
// value beforehand. Keys such as kOptionEmailGameName have no case here and no switch row;
// applyOption accepts their lines without storing anything.
std::string* optionText(int16_t key) {
  GameSettings& settings = gameSettings();
  switch (key) {
    case kOptionBattleFolder: return &folders().battleFolder;
    case kOptionScenarioFolder: return &folders().scenarioFolder;
    case kOptionNetworkGame: return &settings.networkGameName;
    case kOptionNetworkPlayer: return &settings.networkPlayerName;
    case kOptionNetworkAddress: return &settings.networkAddress;
    case kOptionNetworkSaveGame: return &settings.networkSaveGame;
    case kOptionEmailSetupName: return &settings.emailSetupName;
    case kOptionEmailSetupAddress: return &settings.emailSetupAddress;
    case kOptionEmailSecondName: return &settings.emailSecondName;
    case kOptionEmailSecondAddress: return &settings.emailSecondAddress;
    case kOptionEmailFileName: return &settings.emailFileName;
    case kOptionLastSavedGame: return &settings.lastSavedGame;
    case kOptionMakerWebPage: return &webPageSettings().makerPage;
    case kOptionPublisherWebPage: return &webPageSettings().publisherPage;
    default: return nullptr;
  }
}

// The form guards what is read: a stored folder must resolve and a save name must be a single file
// name, or the setting becomes empty. When writing, only the folders are converted, back to their
// stored form.
OptionTextForm optionTextForm(int16_t key) {
  switch (key) {
    case kOptionBattleFolder:
    case kOptionScenarioFolder: return OptionTextForm::storedFolder;
    case kOptionLastSavedGame: return OptionTextForm::saveName;
    default: return OptionTextForm::plain;
  }
}

// Relies on the four network keys being neighbours, 2 to 5: key 5 is limited, key 6 is not. For
// the rest npos makes substr keep the whole value.
size_t optionTextLimit(int16_t key) {
  const bool networkText = key >= kOptionNetworkGame && key <= kOptionNetworkSaveGame;
  return networkText ? kNetworkTextCharacters : std::string::npos;
}

}  // namespace vostrel
