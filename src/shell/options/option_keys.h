#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace vostrel {

// The keys of the options file by their place in the key table. A line of the
// file is the key's text followed by the value; every text but the end
// marker's ends in " = ".
enum OptionKey : int16_t {
  kOptionBattleFolder = 0,
  kOptionScenarioFolder = 1,
  kOptionNetworkGame = 2,
  kOptionNetworkPlayer = 3,
  kOptionNetworkAddress = 4,
  kOptionNetworkSaveGame = 5,
  kOptionEmailSetupName = 6,
  kOptionEmailSetupAddress = 7,
  kOptionEmailSecondName = 8,
  kOptionEmailSecondAddress = 9,
  kOptionEmailGameName = 10,
  kOptionEmailFileName = 11,
  kOptionEmailReplayData = 12,
  kOptionEmailCombatAdvisor = 13,
  kOptionEmailSecureGame = 14,
  kOptionLastSavedGame = 15,
  kOptionEntrenchAll = 16,
  kOptionLastEmailTurn = 17,
  kOptionSoundOff = 18,
  kOptionSoundVolume = 19,
  kOptionMusicOff = 20,
  kOptionMusicVolume = 21,
  kOptionHexGrid = 22,
  kOptionArtilleryRadius = 23,
  kOptionSupplyRadius = 24,
  kOptionMovedUnits = 25,
  kOptionFrontLine = 26,
  kOptionTownNames = 27,
  kOptionTownLocators = 28,
  kOptionRegimentRadius = 29,
  kOptionStratUnits = 30,
  kOptionStratFrontLine = 31,
  kOptionHeightDisplay = 32,
  kOptionFastAnimation = 33,
  kOptionRegimentIndicators = 34,
  kOptionCombatDisplay = 35,
  kOptionGeographicalNames = 36,
  kOptionCommandRadius = 37,
  kOptionMoviesPlayed = 38,
  kOptionVideoResolution = 39,
  kOptionAoDarkness = 40,
  kOptionAoColour = 41,
  kOptionTournamentNumber = 42,
  kOptionTournamentSeed = 43,
  kOptionTournamentRound = 44,
  kOptionEndOfFile = 45,
  // Settings of this program, after the end marker so that the others keep
  // their places.
  kOptionMakerWebPage = 46,
  kOptionPublisherWebPage = 47,
};

inline constexpr int16_t kOptionKeyCount = 48;

inline constexpr std::array<std::string_view, kOptionKeyCount> kOptionKeyTexts = {
    "Battle Directory = ",     "Scenario Directory = ",  "Network Game = ",
    "Network Player = ",       "Network IP Address = ",  "Network Save Game = ",
    "Email Setup Player = ",   "Email Setup Address = ", "Email Second Player = ",
    "Email Second Address = ", "Email Game Name = ",     "Email File Name = ",
    "Email Replay Data = ",    "Email Combat Advisor = ", "Email Secure Game = ",
    "Last Saved Game = ",      "Entrench All = ",        "Last Email Turn = ",
    "Sound is = ",             "Sound Volume = ",        "Music is = ",
    "Music Volume = ",         "Map Hex Grid = ",        "Map Artillery Radius = ",
    "Map Supply Radius = ",    "Map Moved Units = ",     "Map Front Line = ",
    "Map Town Names = ",       "Map Town Locators = ",   "Map Regt Radius = ",
    "Strat Map Units = ",      "Strat Map Front Line = ", "Height Cliff Display = ",
    "Fast Animation = ",       "Map Regt Indictors = ",  "Combat Display = ",
    "Geographical Names = ",   "Command Radius = ",      "Movies Played = ",
    "VideoResolution = ",      "AO Darkness = ",         "AO Color = ",
    "Tournament Number = ",    "Tournament Seed = ",     "Tournament Round = ",
    "TheEndOfFile",            "Maker Web Page = ",      "Publisher Web Page = ",
};

// The names that a multi-valued setting is written as; the value is the
// name's place in its list.
inline constexpr std::array<std::string_view, 3> kTownNameNames = {"All On", "Important Towns", "No Names On"};
inline constexpr std::array<std::string_view, 3> kTownLocatorNames = {"Off", "On", "Important Towns Only"};
inline constexpr std::array<std::string_view, 4> kHeightDisplayNames = {"Off", "Cliffs On", "Height And Cliffs On",
                                                                        "Height And Cliffs Shading On"};
inline constexpr std::array<std::string_view, 4> kFastAnimationNames = {"Off", "On", "Fast Naval AI", "Fast AI"};
inline constexpr std::array<std::string_view, 2> kResolutionNames = {"1024x768", "1280x1024"};
inline constexpr std::array<std::string_view, 5> kAoColourNames = {"Red", "White", "Yellow", "Blue", "Orange"};

// How a display switch's value is read from its line and written back: the
// switch holds the place of the written name in `names`.
enum class SwitchReading {
  Flag,           // 1 when the value contains names[1]
  InvertedFlag,   // 1 when the value does not contain names[0]
  Number,         // a decimal number; no names
  WholeName,      // the name the whole value equals; 0 when none
  ContainedName,  // the first name the value contains; 0 when none
};

struct SwitchOption {
  OptionKey key;
  int32_t switchNumber;
  SwitchReading reading;
  std::span<const std::string_view> names;
};

// The key's display switch; null for a key that stores elsewhere.
const SwitchOption* switchOptionFor(int16_t key);

// The text a text key stores into (a folder or a field of the settings);
// null for a key that stores no text.
std::string* optionText(int16_t key);
// The most characters a text key keeps; the network texts are short fields.
size_t optionTextLimit(int16_t key);

// What a text key's value is in the file.
enum class OptionTextForm {
  plain,         // the text as it stands
  storedFolder,  // a folder of the game folder, in its stored form (stored_paths.h)
  saveName,      // the name of a save in its folder: a single file name
};
OptionTextForm optionTextForm(int16_t key);

// The darkness of the areas of operation that the file may set.
inline constexpr int kLightestAoDarkness = 7;
inline constexpr int kDarkestAoDarkness = 14;

}  // namespace vostrel
