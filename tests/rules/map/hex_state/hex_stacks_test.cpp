/*
 * Checks how units are stacked into the hexes and whether one more would fit. rebuildHexStacks
 * empties the hexes, enters unit indexes in their slots in list order and picks a top unit for
 * each hex by rank. Its arguments ask for all units, for clearing only, and for units not marked
 * as on the map; many tests set the last, since the scenario's units carry no such mark.
 * checkStackingInHex goes by the slots as they stand, so its test writes them directly.
 */
#include "rules/map/hex_state/hex_stacks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/map/derived_state_fixture.h"
#include "support/stand_ins/recording_map_view.h"

using namespace vostrel;
using vostrel::test::DerivedStateTest;

namespace {

using HexStacksTest = DerivedStateTest;

// Column and row of an empty woods hex of the test scenario.
constexpr int kEmptyColumn = 2;
constexpr int kEmptyRow = 7;

// Changes the record only; the hexes still show the old position until the stacks are rebuilt.
void moveUnit(int index, int column, int row) {
  UnitRecord& moved = gameDatabase().units[static_cast<size_t>(index)];
  moved.column = static_cast<uint8_t>(column);
  moved.row = static_cast<uint8_t>(row);
}

std::vector<int16_t> listedUnits(const HexCell& cell) {
  std::vector<int16_t> listed;
  for (int slot = 0; slot < kUnitSlotCount; ++slot) listed.push_back(unitSlot(cell, slot));
  return listed;
}

}  // namespace

TEST_F(HexStacksTest, AFifthUnitIsNotListedButCanBeTheTopUnit) {
  // Five units go to a hex with four slots. The artillery comes last in the list and is the one
  // left without a slot.
  for (int index = kit::kSmallUnitCorpsHq; index <= kit::kSmallUnitArtillery; ++index) {
    moveUnit(index, kEmptyColumn, kEmptyRow);
  }
  // The unit without a slot becomes the strongest, so the top must be picked from all units on the
  // hex and not from the listed ones.
  unit(kit::kSmallUnitArtillery).stepAttack = {20, 20, 20, 20};

  rebuildHexStacks(false, false, true);

  const HexCell& stack = cell(kEmptyColumn, kEmptyRow);
  EXPECT_EQ(listedUnits(stack), (std::vector<int16_t>{0, 1, 2, 3}));
  EXPECT_EQ(topUnit(stack), kit::kSmallUnitArtillery);
}

TEST_F(HexStacksTest, WhileAFormationIsHighlightedHeadquartersTakeTheTop) {
  // The headquarters comes later in the list than the stronger unit.
  constexpr int kHq = kit::kSmallAlliedUnitOffset + kit::kSmallUnitCorpsHq;
  moveUnit(kit::kSmallUnitCorpsCombat, kEmptyColumn, kEmptyRow);
  moveUnit(kHq, kEmptyColumn, kEmptyRow);
  unit(kit::kSmallUnitCorpsCombat).stepAttack = {40, 40, 40, 40};
  ASSERT_EQ(unit(kHq).unitType, kUnitTypeHeadquarters);

  rebuildHexStacks(false, false, true);
  EXPECT_EQ(topUnit(cell(kEmptyColumn, kEmptyRow)), kit::kSmallUnitCorpsCombat);

  test::RecordingMapView view;
  // Formation 0 counts as highlighted, so the headquarters now takes the top from a unit with
  // attack steps of 40.
  view.currentFormation = 0;
  rebuildHexStacks(false, false, true);
  EXPECT_EQ(topUnit(cell(kEmptyColumn, kEmptyRow)), kHq);
}

TEST_F(HexStacksTest, TheStrongerUnitTakesTheTopAndATieKeepsTheEarlierUnit) {
  moveUnit(kit::kSmallUnitCorpsHq, kEmptyColumn, kEmptyRow);
  moveUnit(kit::kSmallUnitCorpsCombat, kEmptyColumn, kEmptyRow);
  rebuildHexStacks(false, false, true);
  EXPECT_EQ(topUnit(cell(kEmptyColumn, kEmptyRow)), kit::kSmallUnitCorpsCombat);

  // The rank adds attack and defence steps, so both have to be copied for a tie. The headquarters
  // then keeps the top because it comes first in the list.
  unit(kit::kSmallUnitCorpsHq).stepAttack = unit(kit::kSmallUnitCorpsCombat).stepAttack;
  unit(kit::kSmallUnitCorpsHq).stepDefence = unit(kit::kSmallUnitCorpsCombat).stepDefence;
  rebuildHexStacks(false, false, true);
  EXPECT_EQ(topUnit(cell(kEmptyColumn, kEmptyRow)), kit::kSmallUnitCorpsHq);
}

TEST_F(HexStacksTest, StackPriorityRanksFormationSightingAndSteps) {
  struct Case {
    std::string name;
    uint8_t formationKey;
    uint8_t side;
    uint8_t sighting;
    bool inPlay;
    int16_t sideToMove;
    int16_t expected;
  };
  // The unit's steps add 1 + 2 + 3 + 4 = 10.
  const std::vector<Case> cases = {
      {"lone unit", 0, kSideAllied, 0, false, kSideAxis, 10},
      {"formation unit", 7, kSideAllied, 0, false, kSideAxis, 110},
      {"seen enemy in play", 0, kSideAllied, 0, true, kSideAxis, 510},
      {"partly seen enemy in play", 0, kSideAllied, 1, true, kSideAxis, 410},
      {"hidden enemy in play", 0, kSideAllied, 2, true, kSideAxis, 10},
      {"own unit in play", 0, kSideAxis, 0, true, kSideAxis, 10},
      {"side 1 unit while side 2 moves", 7, kSideAxis, 0, true, kSideAllied, 610},
      {"no side to move yet", 0, kSideAllied, 0, true, 0, 10},
  };
  // The rank is a sum. The steps give 10, a formation key adds 100, and in play a unit of the side
  // not moving adds 500 when fully seen, 400 when partly seen and nothing when hidden. A side 1
  // unit with a key thus ranks 10 + 100 + 500 = 610 while side 2 moves. Out of play, or with no
  // side to move, sighting adds nothing.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UnitRecord ranked;
    ranked.formationKey = c.formationKey;
    ranked.side = c.side;
    ranked.sighting = c.sighting;
    ranked.stepAttack = {1, 2, 0, 0};
    ranked.stepDefence = {3, 4, 0, 0};
    gameDatabase().units = {ranked};
    setGameInPlay(c.inPlay);
    gameState().sideToMove = c.sideToMove;
    EXPECT_EQ(unitStackPriority(0), c.expected);
  }
  // The list now holds a single unit, so 1 lies just past its end; an index that names no unit
  // ranks 0.
  EXPECT_EQ(unitStackPriority(1), 0);
  EXPECT_EQ(unitStackPriority(-1), 0);
}

TEST_F(HexStacksTest, TheRebuildListsOnlyTheUnitsItIsAskedFor) {
  struct Case {
    std::string name;
    uint8_t onMap;
    uint8_t arrivalTurn;
    uint8_t alertStatus;
    bool allUnits;
    bool includeNotOnMap;
    bool listed;
  };
  // The two switches lift different bars: allUnits lets in units with an arrival turn or alert
  // status 2, includeNotOnMap those without the map flag. Alert status 1 does not keep a unit out
  // in the first place.
  const std::vector<Case> cases = {
      {"on the map", 1, 0, 0, false, false, true},
      {"not on the map", 0, 0, 0, false, false, false},
      {"not on the map, included", 0, 0, 0, false, true, true},
      {"still to arrive", 1, 3, 0, false, false, false},
      {"still to arrive, all units", 1, 3, 0, true, false, true},
      {"deactivated", 1, 0, 1, false, false, true},
      {"held for an OMA", 1, 0, 2, false, false, false},
      {"held for an OMA, all units", 1, 0, 2, true, false, true},
  };
  const UnitRecord& combat = unit(kit::kSmallUnitCorpsCombat);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UnitRecord& listed = unit(kit::kSmallUnitCorpsCombat);
    listed.onMap = c.onMap;
    listed.arrivalTurn = c.arrivalTurn;
    listed.alertStatus = c.alertStatus;
    rebuildHexStacks(c.allUnits, false, c.includeNotOnMap);
    const HexCell& hex = cell(combat.column, combat.row);
    EXPECT_EQ(unitSlot(hex, 0), c.listed ? kit::kSmallUnitCorpsCombat : kNoIndex);
    EXPECT_EQ(topUnit(hex), c.listed ? kit::kSmallUnitCorpsCombat : kNoIndex);
  }
}

TEST_F(HexStacksTest, AWithdrawnUnitLeavesTheMap) {
  UnitRecord& withdrawn = unit(kit::kSmallUnitCorpsCombat);
  withdrawn.onMap = 1;
  withdrawn.withdrawn = 1;
  // Even with both switches on the unit is left out, and the rebuild takes the map flag off its
  // record.
  rebuildHexStacks(true, false, true);
  EXPECT_EQ(withdrawn.onMap, 0);
  EXPECT_EQ(topUnit(cell(withdrawn.column, withdrawn.row)), kNoIndex);
}

TEST_F(HexStacksTest, ClearOnlyEmptiesEveryHexOfTheMap) {
  // (0, 0) lies outside the play area and is cleared all the same. The index sits in the third
  // slot with the first two empty, so clearing must not stop at the first empty slot.
  setUnitSlot(cell(0, 0), 2, 5);
  setTopUnit(cell(11, 9), 5);
  rebuildHexStacks(true, true, true);
  EXPECT_EQ(countHexes([](const HexCell& hex) { return listedUnitCount(hex) != 0 || topUnit(hex) != kNoIndex; }), 0);
}

TEST_F(HexStacksTest, SideStackLimitIsTheSideRecordsLimit) {
  EXPECT_EQ(sideStackLimit(kSideAxis), 3);
  EXPECT_EQ(sideStackLimit(kSideAllied), 4);
  // 0 and 3 name no side, so there is no record to take a limit from.
  EXPECT_EQ(sideStackLimit(0), 0);
  EXPECT_EQ(sideStackLimit(3), 0);
}

TEST_F(HexStacksTest, StackingTestCountsTheHexAndRefusesMinorCountriesMixing) {
  constexpr int kOwnHex = -1;
  struct Case {
    std::string name;
    std::vector<int16_t> listed;  // written into the hex's slots
    int unit;
    int column;
    int row;
    std::vector<int> majorCountries;
    bool fits;
    int limit;
  };
  const int combat = kit::kSmallUnitCorpsCombat;   // country 0, at (4, 4)
  const int pioneers = kit::kSmallUnitSupport;     // country 1, side 1
  const int alliedTanks = kit::kSmallAlliedUnitOffset + kit::kSmallUnitCorpsCombat;  // side 2, limit 4
  // Slot indexes that name no unit are not counted, so {900, -7, 0} leaves room. Two countries may
  // share a hex as soon as one of them is major, whether it is the listed unit's or the
  // newcomer's. A refusal still reports the side's limit, even for a hex off the map; only an
  // unknown unit reports 0.
  const std::vector<Case> cases = {
      {"empty hex", {}, combat, kEmptyColumn, kEmptyRow, {}, true, 3},
      {"room for a third", {0, 1}, combat, kEmptyColumn, kEmptyRow, {}, true, 3},
      {"full at the side's limit", {0, 1, 3}, combat, kEmptyColumn, kEmptyRow, {}, false, 3},
      {"the other side's limit", {7, 8, 10}, alliedTanks, kEmptyColumn, kEmptyRow, {}, true, 4},
      {"two minor countries", {0}, pioneers, kEmptyColumn, kEmptyRow, {}, false, 3},
      {"the listed unit's country is major", {0}, pioneers, kEmptyColumn, kEmptyRow, {0}, true, 3},
      {"the unit's country is major", {0}, pioneers, kEmptyColumn, kEmptyRow, {1}, true, 3},
      {"the unit's own hex", {2, 0, 1}, combat, kOwnHex, kOwnHex, {}, true, 3},
      {"slot indexes naming no unit", {900, -7, 0}, combat, kEmptyColumn, kEmptyRow, {}, true, 3},
      {"a hex off the map", {}, combat, 250, kEmptyRow, {}, false, 3},
      {"no such unit", {}, 900, kEmptyColumn, kEmptyRow, {}, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Slots and major country marks from the previous case must not carry over.
    kit::buildSmallScenario();
    for (const int country : c.majorCountries) gameDatabase().countries[static_cast<size_t>(country)].majorCountry = 1;
    // The slots have to be written to the unit's actual hex, (4, 4), while the check below gets
    // the pair of -1 and must find that hex through the unit.
    const int column = c.column == kOwnHex ? 4 : c.column;
    const int row = c.row == kOwnHex ? 4 : c.row;
    // The case off the map has no hex, so there are no slots to fill.
    if (HexCell* hex = hexAt(gameDatabase().hexMap, column, row)) {
      for (size_t slot = 0; slot < c.listed.size(); ++slot) setUnitSlot(*hex, static_cast<int>(slot), c.listed[slot]);
    }
    const StackingCheck check = checkStackingInHex(c.unit, c.column, c.row);
    EXPECT_EQ(check.fits, c.fits);
    EXPECT_EQ(check.limit, c.limit);
  }
}

TEST_F(HexStacksTest, ALimitOfZeroAdmitsNoUnit) {
  // Zero is a limit like any other and does not mean unlimited: even an empty hex refuses the
  // unit.
  gameDatabase().sideRules.axisRules.stackLimit = 0;
  const StackingCheck check = checkStackingInHex(kit::kSmallUnitCorpsCombat, kEmptyColumn, kEmptyRow);
  EXPECT_FALSE(check.fits);
  EXPECT_EQ(check.limit, 0);
}
