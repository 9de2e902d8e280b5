/*
 * Checks the texts that option buttons show and what a click on them does. A button id leads to a
 * stored word, which may be a display switch, a play mode setting or a choice in the installed
 * front end; the text is looked up from that word, and a click steps it to the next value. The
 * area buttons also consult the formation areas, so that they stop only at variants their side
 * has. The fixture resets these shared stores around each test and installs a headless front end
 * whose words the tests write and read directly.
 */
#include "ui/controls/option_buttons.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "data/game_database.h"
#include "rules/front_end_services.h"
#include "rules/map/display_switches.h"
#include "ui/control_table/area_variant_availability.h"

namespace vostrel {
namespace {

// The two sides use parallel ids: an Axis button has the id of its Allied counterpart plus 8, so
// 115 pairs with 123 and 116 with 124. Both read the same word number, each in its own side's
// block.
constexpr int16_t kAlliedLevel = 115;
constexpr int16_t kAlliedAreas = 116;
constexpr int16_t kAxisLevel = 123;
constexpr int16_t kAxisAreas = 124;
// Block 0 is left for choices that belong to neither side, such as weather in word 0 and the time
// limit in word 1.
constexpr size_t kAxisBlock = 1;
constexpr size_t kAlliedBlock = 2;
constexpr size_t kAreasWord = 8;

// The optional second argument receives the stored value behind the text; leave it out when only
// the text matters.
std::string textOf(int16_t id, int16_t* value = nullptr) { return getOptionButtonText(id, value); }

class OptionButtonsTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The switches and game globals outlive a test, so they are cleared here as well as in
    // TearDown.
    resetGameGlobals();
    clearDisplaySwitches();
    installFrontEnd(&frontEnd_);
  }
  void TearDown() override {
    // Uninstalled before the fixture is destroyed, because the installed pointer refers to its
    // member.
    installFrontEnd(nullptr);
    clearDisplaySwitches();
    resetGameGlobals();
  }

  // Returns a reference, so tests both set a word and see what a click left in it.
  int16_t& choice(size_t block, size_t word) { return frontEnd_.choices[block][word]; }

  // A formation whose headquarters unit belongs to `side`, with one area under
  // each of `variants`.
  void addFormationAreas(uint8_t side, uint16_t key, const std::vector<uint8_t>& variants) {
    // An area finds its side through a chain: its formationId matches a formation's uniqueId,
    // whose hqUnit is an index into the units, whose side counts. Use a fresh key for each call so
    // that the match stays unambiguous.
    UnitRecord hq;
    hq.side = side;
    gameDatabase().units.push_back(hq);
    FormationRecord formation;
    formation.uniqueId = key;
    // The index of the unit just added, so the unit has to be pushed before this line.
    formation.hqUnit = static_cast<int16_t>(gameDatabase().units.size() - 1);
    gameDatabase().formations.push_back(formation);
    for (const uint8_t variant : variants) {
      FormationAreaRecord area;
      area.formationId = key;
      area.forceOption = variant;
      gameGlobals().formationAreas.push_back(area);
    }
  }

  HeadlessFrontEnd frontEnd_;
};

TEST_F(OptionButtonsTest, ComputerLevelReadsRecommendedWhenItMatchesTheScenariosLevel) {
  struct LevelCase {
    uint8_t axisRecommended;
    uint8_t alliedRecommended;
    int16_t id;
    int16_t level;
    const char* text;
  };
  // Each button compares with its own side's recommendation. In the row {4, 1} the Axis button at
  // level 1 reads plain "Computer", because the 1 is the Allied recommendation. A recommendation
  // of 5 equals no level and marks none.
  const std::vector<LevelCase> cases = {
      {3, 0, kAxisLevel, 3, "Computer++ (Recommended)"},
      {3, 0, kAxisLevel, 2, "Computer+"},
      {3, 0, kAxisLevel, 0, "Axis Human"},
      {3, 0, kAxisLevel, 4, "Computer Max"},
      // No recommendation in the scenario counts as level 2.
      {0, 0, kAxisLevel, 2, "Computer+ (Recommended)"},
      {0, 0, kAlliedLevel, 2, "Computer+ (Recommended)"},
      {1, 4, kAlliedLevel, 4, "Computer Max (Recomm'ded)"},
      {1, 4, kAlliedLevel, 1, "Computer"},
      {1, 4, kAlliedLevel, 0, "Allied Human"},
      {4, 1, kAxisLevel, 1, "Computer"},
      {5, 5, kAxisLevel, 4, "Computer Max"},
  };
  for (const LevelCase& c : cases) {
    activeScenario().axisRecommendedAi = c.axisRecommended;
    activeScenario().alliedRecommendedAi = c.alliedRecommended;
    const size_t block = c.id == kAxisLevel ? kAxisBlock : kAlliedBlock;
    choice(block, 0) = c.level;
    // Starts at a value that no case uses, so the call must really write the level.
    int16_t value = -1;
    EXPECT_EQ(textOf(c.id, &value), c.text) << c.id << " at " << c.level;
    EXPECT_EQ(value, c.level) << c.id;
    choice(block, 0) = 0;
  }
}

TEST_F(OptionButtonsTest, ClickingMusicIsOnFlipsSwitch29) {
  // Switch value 0 means that music is on, so the first click turns it off by storing 1. The 0
  // returned by the click signals success and is not the new value.
  EXPECT_EQ(textOf(345), "Music is On");
  EXPECT_EQ(cycleOptionButton(345), 0);
  EXPECT_EQ(getDisplayOption(29), 1);
  int16_t value = -1;
  EXPECT_EQ(textOf(345, &value), "Music is Off");
  EXPECT_EQ(value, 1);
  EXPECT_EQ(cycleOptionButton(345), 0);
  EXPECT_EQ(textOf(345), "Music is On");
}

TEST_F(OptionButtonsTest, DisplaySwitchValuesWithoutATextShowTheFirst) {
  struct SwitchCase {
    int16_t id;
    int32_t displaySwitch;
    int16_t value;
    const char* text;
  };
  // The first seven rows hold values that have a text of their own. The last three fall back to
  // the button's first text, yet the value handed back is still the stored one, such as 7 or -1.
  const std::vector<SwitchCase> cases = {
      {332, 15, 2, "Town Names are Off (c)"},
      {333, 16, 1, "Town Indicators are On (i)"},
      {343, 25, 3, "Fast AI Animation"},
      {341, 23, 2, "Height/Cliff Display is On"},
      {347, 30, 1, "1280x1024"},
      {362, 36, 1, "Geographical Names Off"},
      {349, 11, 1, "Command Radius is Off"},
      // Beyond the button's values, below 0 and above 12.
      {328, 1, 7, "Hex Grid is Off (h)"},
      {341, 23, -1, "Height Display is Off"},
      {343, 25, 13, "Normal Animation"},
  };
  for (const SwitchCase& c : cases) {
    setDisplayOption(c.displaySwitch, c.value);
    int16_t value = -99;
    EXPECT_EQ(textOf(c.id, &value), c.text) << c.id << " at " << c.value;
    EXPECT_EQ(value, c.value) << c.id;
    // Back to 0 so that a later case on the same switch does not start from this one's value.
    setDisplayOption(c.displaySwitch, 0);
  }
}

TEST_F(OptionButtonsTest, SettingWordButtonsReadTheirOwnWord) {
  struct WordCase {
    int16_t* word;
    int16_t value;
    int16_t id;
    const char* text;
  };
  // Play modes live in the game settings, not in the front end's choices.
  std::array<int16_t, kPlayModeWordCount>& playModes = gameSettings().playModeWords;
  // Some rows write one word and read a button tied to another, which must keep its first text:
  // Allied word 3 set to 2 leaves Axis button 126 at "Normal Replacements". For areas, word 11
  // reads as variant 10, since variants are stored one higher, and 12 means no areas.
  const std::vector<WordCase> cases = {
      {&playModes[3], 1, 395, "Internet Play On"},
      {&playModes[6], 1, 396, "Security On"},
      {&playModes[6], 1, 395, "Internet Play Off"},
      {&choice(kAlliedBlock, 3), 2, 118, "Replacements Plus 2"},
      {&choice(kAlliedBlock, 3), 2, 126, "Normal Replacements"},
      {&choice(kAxisBlock, 4), 1, 127, "Dice Rolls Plus 1"},
      {&choice(kAxisBlock, 5), 1, 128, "Unknown Units - On"},
      {&choice(kAxisBlock, 6), 1, 129, "Combat Advisor - Off"},
      {&choice(kAlliedBlock, 7), 9, 122, "+ 1000 VPs"},
      {&choice(kAxisBlock, 7), 8, 130, "+ 750 VPs"},
      {&choice(kAxisBlock, kAreasWord), 12, kAxisAreas, "No Areas of Ops"},
      {&choice(kAlliedBlock, kAreasWord), 11, kAlliedAreas, "Variant 10 Areas of Ops"},
      {&choice(0, 0), 1, 147, "Random Weather"},
      {&choice(0, 1), 5, 182, "Seven Minutes"},
      {&choice(0, 1), 5, 147, "Normal Weather"},
      // Outside the values the word may hold.
      {&choice(kAlliedBlock, 5), 40, 120, "Unknown Units - Off"},
      {&choice(kAlliedBlock, 6), -3, 121, "Combat Advisor - On"},
      {&choice(kAxisBlock, 3), 7, 126, "Normal Replacements"},
  };
  for (const WordCase& c : cases) {
    *c.word = c.value;
    EXPECT_EQ(textOf(c.id), c.text) << c.id << " with a word of " << c.value;
    *c.word = 0;
  }
  EXPECT_EQ(textOf(158), "Go To Options Screen");
  EXPECT_EQ(textOf(361), "Read the Tutorial Manual");
}

TEST_F(OptionButtonsTest, ClicksStepTheWordAndWrapAtTheButtonsCount) {
  struct CountCase {
    int16_t id;
    int16_t* word;
    int16_t count;
  };
  const std::vector<CountCase> cases = {
      {182, &choice(0, 1), 6},
      {122, &choice(kAlliedBlock, 7), 10},
      {kAxisLevel, &choice(kAxisBlock, 0), 5},
      {119, &choice(kAlliedBlock, 4), 3},
      {396, &gameSettings().playModeWords[6], 2},
  };
  for (const CountCase& c : cases) {
    // One full round per button: a count of 5 gives 1, 2, 3, 4 and then 0, which also leaves the
    // word at its starting value.
    for (int16_t click = 1; click <= c.count; ++click) {
      ASSERT_EQ(cycleOptionButton(c.id), 0) << c.id;
      EXPECT_EQ(*c.word, click % c.count) << c.id << " after " << click << " clicks";
    }
  }
  // A word left out of range by a saved game starts again at 0.
  choice(0, 1) = -4;
  // Stepping from -4 must give 0, not -3.
  cycleOptionButton(182);
  EXPECT_EQ(choice(0, 1), 0);
}

TEST_F(OptionButtonsTest, ClicksReachTheFrontEndInstalledAtTheTime) {
  HeadlessFrontEnd later;
  installFrontEnd(&later);
  // Only the front end installed at the moment of the click changes; the fixture's word stays 0.
  // Texts follow the installation too.
  cycleOptionButton(147);
  EXPECT_EQ(later.choices[0][0], 1);
  EXPECT_EQ(choice(0, 0), 0);
  EXPECT_EQ(textOf(147), "Random Weather");
  // The local front end ends with this test, so the fixture's one has to be installed again before
  // that.
  installFrontEnd(&frontEnd_);
  EXPECT_EQ(textOf(147), "Normal Weather");
}

TEST_F(OptionButtonsTest, SingleActionButtonsKeepTheirOneText) {
  // With just one text, a click succeeds but leaves the value at 0.
  for (const int16_t id : {158, 354, 357, 359}) {
    EXPECT_EQ(cycleOptionButton(id), 0) << id;
    int16_t value = -1;
    textOf(id, &value);
    EXPECT_EQ(value, 0) << id;
  }
  EXPECT_EQ(textOf(354), "Create New Battle for Edit");
}

TEST_F(OptionButtonsTest, IdsOutsideTheTableAreRefused) {
  // 117 and 125 lie between ids that are in use, so a range check alone would not refuse them. The
  // 5 put in beforehand shows that the value is reset to 0.
  for (const int16_t id : {0, -1, 117, 125, 348, 999}) {
    EXPECT_EQ(cycleOptionButton(id), -1) << id;
    int16_t value = 5;
    EXPECT_EQ(textOf(id, &value), "String not Found") << id;
    EXPECT_EQ(value, 0) << id;
  }
}

TEST_F(OptionButtonsTest, AreaButtonStepsOverTheSidesExistingVariantsOnly) {
  addFormationAreas(kSideAllied, 40, {1, 3});
  // From word 1 the clicks pass through 2, 4, 12, 0 and 1. Words 3 and 5 to 11 are skipped because
  // variants 2 and 4 to 10 do not exist for this side.
  choice(kAlliedBlock, kAreasWord) = 1;
  EXPECT_EQ(textOf(kAlliedAreas), "Mystery Areas of Ops");
  for (const char* expected : {"Variant 1 Areas of Ops", "Variant 3 Areas of Ops", "No Areas of Ops",
                               "Historic Areas of Ops", "Mystery Areas of Ops"}) {
    ASSERT_EQ(cycleOptionButton(kAlliedAreas), 0);
    EXPECT_EQ(textOf(kAlliedAreas), expected);
  }
}

TEST_F(OptionButtonsTest, SideWithoutAreasShowsNoAreasAfterEveryClick) {
  // Areas of the other side only, which must not count for the Axis button.
  addFormationAreas(kSideAllied, 40, {0, 2});
  for (const int16_t start : {0, 1, 5, 12}) {
    choice(kAxisBlock, kAreasWord) = start;
    ASSERT_EQ(cycleOptionButton(kAxisAreas), 0);
    EXPECT_EQ(textOf(kAxisAreas), "No Areas of Ops") << "from " << start;
  }
  // Historic areas alone give the side areas but no variant to step to.
  addFormationAreas(kSideAxis, 41, {0});
  // With an area of option 0 the side does have areas, so the click after "No Areas of Ops" wraps
  // to the historic ones instead of staying put.
  choice(kAxisBlock, kAreasWord) = 1;
  cycleOptionButton(kAxisAreas);
  EXPECT_EQ(textOf(kAxisAreas), "No Areas of Ops");
  cycleOptionButton(kAxisAreas);
  EXPECT_EQ(textOf(kAxisAreas), "Historic Areas of Ops");
}

TEST_F(OptionButtonsTest, AvailabilityCountsOnlyAreasWithAFormationAndHeadquarters) {
  // Variant 19 is the last of the 20 that the table holds.
  addFormationAreas(kSideAxis, 40, {4, 19});
  // An area of a formation that does not exist.
  FormationAreaRecord orphan;
  orphan.formationId = 77;
  orphan.forceOption = 6;
  gameGlobals().formationAreas.push_back(orphan);
  // Formations without a headquarters unit, with one outside the unit list,
  // with one of a side outside the table, and a variant beyond the table.
  addFormationAreas(kSideAllied, 50, {7});
  // Changes the formation added on the line above, so each of these assignments must directly
  // follow its call.
  gameDatabase().formations.back().hqUnit = -1;
  addFormationAreas(kSideAllied, 51, {8});
  gameDatabase().formations.back().hqUnit = 500;
  addFormationAreas(9, 52, {9});
  addFormationAreas(kSideAllied, 53, {20, 255});

  refreshAreaVariantAvailability();
  const AreaVariantAvailability& availability = areaVariantAvailability();
  EXPECT_EQ(availability.hasVariants[kSideAxis], 1);
  // Set by formation 53: its headquarters is valid, so the side has areas, although variants 20
  // and 255 have no entry in the table. That is why the loop below finds no Allied variant.
  EXPECT_EQ(availability.hasVariants[kSideAllied], 1);
  EXPECT_EQ(availability.hasVariants[0], 0);
  for (size_t variant = 0; variant < 20; ++variant) {
    const bool axisHas = variant == 4 || variant == 19;
    EXPECT_EQ(availability.variantExists[kSideAxis][variant], axisHas ? 1 : 0) << variant;
    EXPECT_EQ(availability.variantExists[kSideAllied][variant], 0) << variant;
  }

  // The refresh starts from nothing.
  gameGlobals().formationAreas.clear();
  refreshAreaVariantAvailability();
  EXPECT_EQ(areaVariantAvailability().hasVariants[kSideAxis], 0);
  EXPECT_EQ(areaVariantAvailability().variantExists[kSideAxis][4], 0);
}

}  // namespace
}  // namespace vostrel
