/*
 * Tests the unit finder's lists, button states and selection on a small map, without looking at
 * pixels. Units are placed first, then single record fields are changed, and then the finder is
 * opened, because opening is what builds the lists from the records. Later changes to the country
 * or to a unit take effect through a redraw or refresh call. Button ids go in, and the shared
 * finder state and the selected stack are read back.
 */
#include "game/panels/unit_finder/unit_finder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/screen/main_screen_events_fixture.h"
#include "data/game_database.h"
#include "rules/map/selection/selected_stack.h"

namespace vostrel::test {
namespace {

constexpr uint8_t kSupply = kUnitTypeSupply;
constexpr uint8_t kSupport = kUnitTypeSupport;
constexpr uint8_t kArtillery = kUnitTypeArtillery;
constexpr uint8_t kHq = kUnitTypeHeadquarters;
constexpr uint8_t kCombat = kUnitTypeCombat;

constexpr int16_t kCombatButton = 239;
constexpr int16_t kArtilleryButton = 241;
constexpr int16_t kDisabled = 1;
constexpr int16_t kSelected = 3;

// The small map with the main screen's table current and the finder closed;
// the units stand one to a hex along the diagonal, of country 0 unless said.
class UnitFinderTest : public MainScreenCommandsTest {
protected:
  struct Unit {
    uint8_t type;
    uint8_t country = 0;
  };

  static void placeUnits(const std::vector<Unit>& units) {
    std::vector<SmallMapUnit> placed;
    for (size_t index = 0; index < units.size(); ++index) {
      // Hexes count from 1 because a unit in column 0 is out of play and would not be listed.
      const int hex = static_cast<int>(index) + 1;
      placed.push_back({.side = 1, .country = units[index].country, .unitType = units[index].type, .column = hex,
                        .row = hex});
    }
    buildMap(placed);
    // Both countries are put on the same side, so country alone decides which units the finder
    // lists.
    setCountrySides({1, 1});
    closeScreen();
    openMainScreenTable();
  }

  static UnitRecord& unit(int index) { return gameDatabase().units[static_cast<size_t>(index)]; }
  static const UnitFinderState& finder() { return unitFinderState(); }

  // Which unit each press of the type button selects.
  static std::vector<int16_t> press(int16_t button, int times, int16_t shift) {
    std::vector<int16_t> selected;
    for (int time = 0; time < times; ++time) {
      selectNextFinderUnit(button, shift);
      selected.push_back(firstSelectedUnit());
    }
    return selected;
  }
};

TEST_F(UnitFinderTest, OpeningAlwaysStartsOnEveryUnit) {
  placeUnits({{kCombat}, {kSupport}});
  openUnitFinder(1);
  EXPECT_EQ(finder().finderCategory, 12);
  // Category buttons map to their id less 226: 233 gives category 7 and 238 gives 12, the category
  // of every unit.
  selectFinderCategory(233);
  EXPECT_EQ(finder().finderCategory, 7);
  EXPECT_EQ(unitFinderButtonState(233), kSelected);
  openUnitFinder(0);
  // With the finder closed its buttons all report 2, category and type buttons alike.
  for (const int16_t id : {227, 238, 239, 243}) EXPECT_EQ(unitFinderButtonState(id), 2) << id;
  openUnitFinder(1);
  EXPECT_EQ(finder().finderCategory, 12);
  EXPECT_EQ(unitFinderButtonState(238), kSelected);
}

TEST_F(UnitFinderTest, OpensOnlyOnTheMainScreen) {
  placeUnits({{kCombat}});
  // With the screen closed the call to open must be ignored.
  closeScreen();
  openUnitFinder(1);
  EXPECT_EQ(isUnitFinderOpen(), 0);
}

TEST_F(UnitFinderTest, ACountryWithoutArtilleryNeverEnablesTheArtilleryButton) {
  // The one artillery unit belongs to country 1, so a finder that ignored country would enable the
  // button.
  placeUnits({{kCombat}, {kSupport}, {kHq}, {kSupply}, {kArtillery, 1}});
  unit(1).supportAction = 1;
  unit(0).reconBonus = 1;
  openUnitFinder(1);
  for (int16_t category = 227; category <= 238; ++category) {
    selectFinderCategory(category);
    EXPECT_EQ(unitFinderButtonState(kArtilleryButton), kDisabled) << category;
  }
  selectFinderCategory(238);
  EXPECT_EQ(unitFinderButtonState(kCombatButton), 0);
}

// Only supply units repair bridges here: the category is open, but no type
// button has a unit to show, and supply units are never shown at all.
TEST_F(UnitFinderTest, ACategoryOfSupplyUnitsOnlyEnablesNoTypeButton) {
  placeUnits({{kSupply}, {kCombat}, {kSupply}});
  unit(0).canRepairBridge = 1;
  unit(2).canRepairBridge = 1;
  openUnitFinder(1);
  EXPECT_EQ(unitFinderButtonState(229), 0);
  selectFinderCategory(229);
  EXPECT_EQ(unitFinderButtonState(229), kSelected);
  for (const int16_t id : {239, 240, 241, 243}) EXPECT_EQ(unitFinderButtonState(id), kDisabled) << id;
  // The list is empty for these four types; supply is left out of the loop because the category
  // does match supply units.
  for (const uint8_t type : {kSupport, kArtillery, kHq, kCombat}) EXPECT_EQ(finder().finderFirstUnit[type], -1);
  selectFinderCategory(238);
  EXPECT_EQ(finder().finderFirstUnit[kSupply], 0) << "listed, though no button shows it";
  EXPECT_EQ(finder().finderFirstUnit[kCombat], 1);
}

TEST_F(UnitFinderTest, TheTypeButtonWalksItsMatchesInListOrderAndRoundAgain) {
  struct Case {
    std::string name;
    int16_t shift;
    std::vector<int16_t> selected;
  };
  const std::vector<Case> cases = {
      {"forwards", 0, {0, 2, 4, 0}},
      {"backwards from the last", 1, {4, 2, 0, 4}},
  };
  for (const Case& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    placeUnits({{kCombat}, {kSupport}, {kCombat}, {kCombat, 1}, {kCombat}});
    // The last pick is part of this state, so it is cleared to let the backwards case start from
    // the last match.
    unitFinderState() = {};
    openUnitFinder(1);
    EXPECT_EQ(finder().finderTypeCount[kCombat], 3);
    EXPECT_EQ(press(kCombatButton, 4, testCase.shift), testCase.selected);
  }
}

TEST_F(UnitFinderTest, AButtonWithoutMatchesSelectsNothing) {
  placeUnits({{kCombat}});
  openUnitFinder(1);
  selectNextFinderUnit(kArtilleryButton, 0);
  EXPECT_EQ(selectedStack().selected, 0);
  // The failed press must not record a pick either.
  EXPECT_EQ(finder().finderLastPicked[kArtillery], -1);
}

TEST_F(UnitFinderTest, ListsAgainForTheNewCurrentCountry) {
  placeUnits({{kCombat}, {kCombat, 1}, {kHq, 1}, {kCombat}});
  openUnitFinder(1);
  EXPECT_EQ(finder().finderTypeCount[kCombat], 2);
  EXPECT_EQ(rebuildUnitFinder(0, 0), 0) << "the same country is not listed again";
  gameState().currentCountry = 1;
  // The redraw has to notice the changed country and list again; no explicit rebuild is asked for.
  redrawUnitFinder(0);
  EXPECT_EQ(finder().finderBuiltForCountry, 1);
  EXPECT_EQ(finder().finderTypeCount[kCombat], 1);
  EXPECT_EQ(finder().finderFirstUnit[kCombat], 1);
  EXPECT_EQ(unitFinderButtonState(243), 0);
  // With a single match the walk comes back to the same unit on each press.
  EXPECT_EQ(press(kCombatButton, 2, 0), (std::vector<int16_t>{1, 1}));
}

TEST_F(UnitFinderTest, UnitsOutOfPlayAreNotListed) {
  placeUnits({{kCombat}, {kCombat}, {kCombat}, {kCombat}, {kCombat}});
  // Four units are each put out of play by one different field, so unit 4 is the only one left to
  // list.
  unit(0).withdrawn = 1;
  unit(1).arrivalTurn = 3;
  unit(2).onMap = 0;
  unit(3).column = 0;
  openUnitFinder(1);
  EXPECT_EQ(finder().finderTypeCount[kCombat], 1);
  EXPECT_EQ(finder().finderFirstUnit[kCombat], 4);
}

TEST_F(UnitFinderTest, TheArtilleryCategoryFallsBackToEveryUnitOnceItsLastGunHasFired) {
  placeUnits({{kArtillery}, {kCombat}});
  unit(0).ifAttackRating = 4;
  // The gun counts as ready at 2. Lowering it to 1 below empties the category, and the next
  // refresh moves the finder to category 12.
  unit(0).canAct = 2;
  openUnitFinder(1);
  selectFinderCategory(237);
  refreshUnitFinderAfterUnitChange();
  EXPECT_EQ(finder().finderCategory, 11) << "the gun is still ready";
  unit(0).canAct = 1;
  refreshUnitFinderAfterUnitChange();
  EXPECT_EQ(finder().finderCategory, 12);
  EXPECT_EQ(unitFinderButtonState(238), kSelected);
  EXPECT_EQ(unitFinderButtonState(237), kDisabled);
}

}  // namespace
}  // namespace vostrel::test
