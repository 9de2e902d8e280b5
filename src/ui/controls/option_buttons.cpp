/*
 * Supplies the captions of the option buttons and carries out their value changes, both driven by
 * one table keyed by button id. A row with a value keeps it in a display switch or in a setting
 * word, and both entry points find the row first and then test for the switch. Reading turns the
 * value into one of the row's texts, with an extra step for computer levels. A press moves the
 * value on and wraps it, with an extra step for areas of operation. No value is cached here.
 */
#include "ui/controls/option_buttons.h"

#include <array>
#include <cstddef>

#include "data/game_database.h"
#include "rules/formations/areas/formation_area_marks.h"
#include "rules/front_end_services.h"
#include "rules/map/display_switches.h"
#include "ui/control_table/area_variant_availability.h"

namespace vostrel {
namespace {

// The areas of operation need all 13 slots. Shorter rows are filled up with null pointers, which
// the text lookup relies on to recognise a missing text.
constexpr int kOptionTextSlots = 13;
using OptionTexts = std::array<const char*, kOptionTextSlots>;

// Where a button's value word lives. The game-start choices belong to the
// installed front end, so a row names the word and finds it on each use.
enum class OptionWordSource : uint8_t {
  Unread,  // display switches and single actions
  GameStartChoice,
  PlayMode,
};

// The block picks the group of game-start choices, one per side and one for the whole game; the
// play mode words form a single list and ignore it.
struct OptionWordPlace {
  OptionWordSource source = OptionWordSource::Unread;
  int block = 0;
  int word = 0;
};

// The count is the number of values a press steps through, not the number of texts: the computer
// level buttons have 5 values but 9 texts. For a row with a display switch, neither the count nor
// the value place is consulted.
struct OptionButtonRow {
  int16_t id;
  int16_t count;
  int16_t displaySwitch;  // 0 when the value is a setting word
  OptionWordPlace value;
  OptionTexts texts;
};

// Rows with this place have no setting word: they are either display switches or single actions
// with one fixed text.
constexpr OptionWordPlace kUnread{};
constexpr OptionWordPlace axisChoice(int word) { return {OptionWordSource::GameStartChoice, kSideAxis, word}; }
constexpr OptionWordPlace alliedChoice(int word) { return {OptionWordSource::GameStartChoice, kSideAllied, word}; }
constexpr OptionWordPlace gameWideChoice(int word) {
  return {OptionWordSource::GameStartChoice, kGameWideOptions, word};
}
constexpr OptionWordPlace playModeWord(int word) { return {OptionWordSource::PlayMode, 0, word}; }

// Values 5 to 8 are the recommended levels 1 to 4, shown in place of the plain ones.
constexpr OptionTexts computerLevelTexts(const char* human) {
  return {human,
          "Computer",
          "Computer+",
          "Computer++",
          "Computer Max",
          "Computer (Recommended)",
          "Computer+ (Recommended)",
          "Computer++ (Recommended)",
          "Computer Max (Recomm'ded)"};
}
// A recommended level 2 shows text 2 + 4 = 6, "Computer+ (Recommended)", instead of text 2,
// "Computer+".
constexpr int kRecommendedTextOffset = 4;
// A scenario that names no level recommends this one.
constexpr int kDefaultRecommendedLevel = 2;

// The position is the stored value: 0 is historic, 1 mystery, 2 to 11 are variants 1 to 10, and 12
// is none. Reordering the texts would change the meaning of values already set.
constexpr OptionTexts kAreaTexts = {"Historic Areas of Ops",   "Mystery Areas of Ops",   "Variant 1 Areas of Ops",
                                    "Variant 2 Areas of Ops",  "Variant 3 Areas of Ops", "Variant 4 Areas of Ops",
                                    "Variant 5 Areas of Ops",  "Variant 6 Areas of Ops", "Variant 7 Areas of Ops",
                                    "Variant 8 Areas of Ops",  "Variant 9 Areas of Ops", "Variant 10 Areas of Ops",
                                    "No Areas of Ops"};
constexpr OptionTexts kReplacementTexts = {"Normal Replacements", "Replacements Plus 1", "Replacements Plus 2"};
constexpr OptionTexts kDiceTexts = {"Normal Combats", "Dice Rolls Plus 1", "Dice Rolls Plus 2"};
constexpr OptionTexts kUnknownUnitTexts = {"Unknown Units - Off", "Unknown Units - On"};
constexpr OptionTexts kCombatAdvisorTexts = {"Combat Advisor - On", "Combat Advisor - Off"};
// The setting word holds the position in this list, not the points: value 8 stands for "+ 750
// VPs".
constexpr OptionTexts kHandicapTexts = {"Points Handicap - Off", "+ 50 VPs",  "+ 100 VPs", "+ 200 VPs", "+ 300 VPs",
                                        "+ 400 VPs",             "+ 500 VPs", "+ 600 VPs", "+ 750 VPs", "+ 1000 VPs"};

// These four ids get treatment the table cannot express: the level buttons mark the recommended
// level, and the areas buttons skip missing variants.
constexpr int16_t kAlliedLevelButton = 115;
constexpr int16_t kAlliedAreasButton = 116;
constexpr int16_t kAxisLevelButton = 123;
constexpr int16_t kAxisAreasButton = 124;

// Ids must be unique, since the search stops at the first match. Texts stand in the order of the
// stored value, so a switch that turns something off has its "On" text first. The array size must
// grow with each added row.
constexpr std::array<OptionButtonRow, 49> kOptionButtons = {{
    {158, 1, 0, kUnread, {"Go To Options Screen"}},
    {354, 1, 0, kUnread, {"Create New Battle for Edit"}},
    {355, 1, 0, kUnread, {"View Game Credits"}},
    {356, 1, 0, kUnread, {"Visit QLM website for news"}},
    {358, 1, 0, kUnread, {"Visit Orvane website"}},
    {357, 1, 0, kUnread, {"PBEM Details"}},
    {395, 2, 0, playModeWord(kPlayModeInternetPlay), {"Internet Play Off", "Internet Play On"}},
    {396, 2, 0, playModeWord(kPlayModeSecurity), {"Security Off", "Security On"}},
    {345, 2, SWITCH_MUSIC_OFF, kUnread, {"Music is On", "Music is Off"}},
    {346, 2, SWITCH_SOUND_OFF, kUnread, {"Sound is On", "Sound is Off"}},
    {347, 2, SWITCH_RESOLUTION, kUnread, {"1024x768", "1280x1024"}},
    {359, 1, 0, kUnread, {"Read the Game Manual"}},
    {360, 1, 0, kUnread, {"Read the Editor Manual"}},
    {361, 1, 0, kUnread, {"Read the Tutorial Manual"}},
    {328, 2, SWITCH_HEX_GRID, kUnread, {"Hex Grid is Off (h)", "Hex Grid is On (h)"}},
    {329, 2, SWITCH_FRONT_LINE, kUnread, {"Front Line is Off (f)", "Front Line is On (f)"}},
    {330, 2, SWITCH_ARTILLERY_RADIUS, kUnread, {"Artillery Radius is Off (a)", "Artillery Radius is On (a)"}},
    {349, 2, SWITCH_HIDE_COMMAND_RADIUS, kUnread, {"Command Radius is On", "Command Radius is Off"}},
    {331, 2, SWITCH_ENTRENCH_ALL, kUnread, {"Entrench All is Off", "Entrench All is On"}},
    {334, 2, SWITCH_DARKEN_MOVED, kUnread, {"Moved Units Normal (x)", "Moved Units Darkened (x)"}},
    {332,
     3,
     SWITCH_TOWN_NAMES,
     kUnread,
     {"Town Names are On (c)", "Important Towns Only (c)", "Town Names are Off (c)"}},
    {333,
     3,
     SWITCH_TOWN_MARKERS,
     kUnread,
     {"Town Indicators are Off (i)", "Town Indicators are On (i)", "Important Towns are On (i)"}},
    {335, 2, SWITCH_HIDE_UNITS, kUnread, {"Units are Displayed (u)", "Units are Hidden (u)"}},
    {336, 2, SWITCH_PENALTIES, kUnread, {"Penalties not Shown (p)", "Penalties are Displayed (p)"}},
    {339, 2, SWITCH_INTEGRITY_RADIUS, kUnread, {"Integrity (Radius) Off (d)", "Integrity (Radius) On (d)"}},
    {337, 2, SWITCH_STRAT_UNITS, kUnread, {"Strat Units are Off", "Strat Units are Displayed"}},
    {338, 2, SWITCH_STRAT_FRONT_LINE, kUnread, {"Strat Front Line is Off", "Strat Front Line is On"}},
    {341,
     4,
     SWITCH_HEIGHT_DISPLAY,
     kUnread,
     {"Height Display is Off", "Cliff Display is On", "Height/Cliff Display is On", "Height/Cliff Shading is On"}},
    {344, 2, SWITCH_INTEGRITY_UNITS, kUnread, {"Integrity (Units) Off (j)", "Integrity (Units) On (j)"}},
    {340, 2, SWITCH_HIDE_STRONG_POINTS, kUnread, {"Strongpoints Displayed (e)", "Strongpoints Hidden (e)"}},
    {342, 2, SWITCH_HIDE_MINES, kUnread, {"Mines are Displayed (m)", "Mines are Hidden (m)"}},
    {343,
     4,
     SWITCH_FAST_ANIMATION,
     kUnread,
     {"Normal Animation", "Fast Animation", "Fast Naval AI Animation", "Fast AI Animation"}},
    {362, 2, SWITCH_GEOGRAPHICAL_NAMES_OFF, kUnread, {"Geographical Names On", "Geographical Names Off"}},
    {kAlliedLevelButton, 5, 0, alliedChoice(kOptionComputerLevel), computerLevelTexts("Allied Human")},
    {kAlliedAreasButton, 13, 0, alliedChoice(kOptionAreasOfOps), kAreaTexts},
    {118, 3, 0, alliedChoice(kOptionReplacementBonus), kReplacementTexts},
    {119, 3, 0, alliedChoice(kOptionDiceBonus), kDiceTexts},
    {120, 2, 0, alliedChoice(kOptionUnknownUnits), kUnknownUnitTexts},
    {121, 2, 0, alliedChoice(kOptionCombatAdvisorOff), kCombatAdvisorTexts},
    {122, 10, 0, alliedChoice(kOptionPointsHandicap), kHandicapTexts},
    {kAxisLevelButton, 5, 0, axisChoice(kOptionComputerLevel), computerLevelTexts("Axis Human")},
    {kAxisAreasButton, 13, 0, axisChoice(kOptionAreasOfOps), kAreaTexts},
    {126, 3, 0, axisChoice(kOptionReplacementBonus), kReplacementTexts},
    {127, 3, 0, axisChoice(kOptionDiceBonus), kDiceTexts},
    {128, 2, 0, axisChoice(kOptionUnknownUnits), kUnknownUnitTexts},
    {129, 2, 0, axisChoice(kOptionCombatAdvisorOff), kCombatAdvisorTexts},
    {130, 10, 0, axisChoice(kOptionPointsHandicap), kHandicapTexts},
    {147, 2, 0, gameWideChoice(kOptionRandomWeather), {"Normal Weather", "Random Weather"}},
    {182,
     6,
     0,
     gameWideChoice(kOptionTimeLimit),
     {"No Time Limit", "Three Minutes", "Four Minutes", "Five Minutes", "Six Minutes", "Seven Minutes"}},
}};

// Returns a pointer into the constant table, or null for an id without a row; both entry points
// test for that.
const OptionButtonRow* findOptionButton(int16_t id) {
  for (const OptionButtonRow& row : kOptionButtons) {
    if (row.id == id) return &row;
  }
  return nullptr;
}

// The setting word of a row; null for a row whose word nothing reads.
int16_t* optionWord(const OptionWordPlace& place) {
  switch (place.source) {
    case OptionWordSource::GameStartChoice:
      // The indexes are not checked here; they come only from the constant rows above. The pointer
      // leads to the word itself, so that a press can write through it.
      return &frontEnd().gameStartChoices()[static_cast<size_t>(place.block)][static_cast<size_t>(place.word)];
    case OptionWordSource::PlayMode:
      return &gameSettings().playModeWords[static_cast<size_t>(place.word)];
    case OptionWordSource::Unread:
      break;
  }
  return nullptr;
}

// A row without a setting word reads as 0 and so shows its first text.
int16_t readOptionWord(const OptionWordPlace& place) {
  const int16_t* word = optionWord(place);
  return word != nullptr ? *word : 0;
}

// A value without a text of its own (out of range, or beyond the row's
// values) shows the first text rather than nothing.
const char* optionText(const OptionButtonRow& row, int index) {
  if (index < 0 || index >= kOptionTextSlots) index = 0;
  const char* text = row.texts[static_cast<size_t>(index)];
  return text != nullptr ? text : row.texts[0];
}

// Any id other than the Axis level button gets the Allied recommendation, so callers must first
// make sure that it is a level button. The result is not 0, which is the human player's value.
int recommendedLevel(int16_t id) {
  const ScenarioInfo& scenario = activeScenario();
  const int level = id == kAxisLevelButton ? scenario.axisRecommendedAi : scenario.alliedRecommendedAi;
  return level != 0 ? level : kDefaultRecommendedLevel;
}

// With 5 values, 3 leads to 4 and 4 back to 0. The sum is an int, so even the largest int16_t does
// not overflow, and a stray value such as 40 or -7 also leads to 0.
int16_t nextValue(int16_t value, int16_t count) {
  const int next = value + 1;
  return static_cast<int16_t>(next >= count || next < 0 ? 0 : next);
}

// From the plain next value, skips the variants the side has no areas for;
// a side without any areas goes straight to "No Areas of Ops".
int16_t nextAvailableAreaValue(int side, int16_t next, int16_t count) {
  // The refresh must come before the flags are read below.
  refreshAreaVariantAvailability();
  const AreaVariantAvailability& availability = areaVariantAvailability();
  const size_t slot = static_cast<size_t>(side);
  // This ignores the proposed value, so for such a side each press gives the same result.
  if (availability.hasVariants[slot] == 0) return kNoAreasOfOps;
  constexpr int16_t kFirstVariantValue = 2;
  // Value 2 is variant 1, whose flag has index 1, hence the minus one. If variants 1 and 2 are
  // missing and 3 exists, a press at value 1 tries 2 and 3 and stops at 4. Historic and mystery
  // areas are not tested, and the loop also ends at the "none" value, so it cannot run on without
  // end.
  while (next >= kFirstVariantValue && next != kNoAreasOfOps &&
         availability.variantExists[slot][static_cast<size_t>(next - 1)] == 0) {
    next = nextValue(next, count);
  }
  return next;
}

}  // namespace

// The value pointer may be null when only the text is wanted. The text is a string literal and
// must not be freed or changed.
const char* getOptionButtonText(int16_t id, int16_t* value) {
  const OptionButtonRow* row = findOptionButton(id);
  if (row == nullptr) {
    if (value != nullptr) *value = 0;
    return "String not Found";
  }
  if (row->displaySwitch != 0) {
    // A switch's value is reported just as it is read; only the text lookup guards against one out
    // of range.
    const int16_t current = getDisplayOption(row->displaySwitch);
    if (value != nullptr) *value = current;
    return optionText(*row, current);
  }
  // A setting word a damaged save left outside the button's values reads
  // as 0, lamp and text alike.
  int16_t current = readOptionWord(row->value);
  if (current < 0 || current >= row->count) current = 0;
  if (value != nullptr) *value = current;
  // The reported value was written before this index is shifted, so a recommended level 2 still
  // reports 2 while its text is number 6. As the value is at most 4 here, the shifted index is at
  // most 8, the last level text.
  int index = current;
  const bool isLevelButton = id == kAlliedLevelButton || id == kAxisLevelButton;
  if (isLevelButton && current != 0 && current == recommendedLevel(id)) index += kRecommendedTextOffset;
  return optionText(*row, index);
}

// Returns -1 only for an unknown id. A single action returns 0 although nothing changes, so the
// result does not tell whether a value moved.
int16_t cycleOptionButton(int16_t id) {
  const OptionButtonRow* row = findOptionButton(id);
  if (row == nullptr) return -1;
  if (row->displaySwitch != 0) {
    // The stepping and wrapping of a switch are left to the display options.
    toggleDisplayOption(row->displaySwitch, 0);
    return 0;
  }
  int16_t* word = optionWord(row->value);
  if (word == nullptr) return 0;
  int16_t next = nextValue(*word, row->count);
  // The side is fixed by the button's id, and the check must come before the word is written, so
  // that a variant without areas is not stored.
  if (id == kAlliedAreasButton) next = nextAvailableAreaValue(kSideAllied, next, row->count);
  if (id == kAxisAreasButton) next = nextAvailableAreaValue(kSideAxis, next, row->count);
  *word = next;
  return 0;
}

}  // namespace vostrel
