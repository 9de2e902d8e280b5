/*
 * Runs computeBattlePanelValues on a hand-built map and checks the hexside marks, the hexside
 * count and the tactical shift it leaves in the current battle record. The fixture places the
 * units, and the test enters them as attackers by index, so the order of the units in the layout
 * matters. Battle state and database are global, so they are reset after the test.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "data/game_database.h"
#include "game/battle/battle_panel.h"
#include "rules/battles/battle_odds.h"
#include "rules/map/geometry/hex_geometry.h"
#include "rules/map/hex_state/unit_states.h"
#include "rules/records/battle_record.h"
#include "support/games/small_map_builder.h"

namespace vostrel {
namespace {

// A hex of side 2 at (2, 2) with side 1's units around it; the south-east
// hexside is a major river without a bridge.
class BattlePanelValuesTest : public ::testing::Test {
protected:
  void SetUp() override {
    test::SmallMapLayout layout;
    layout.columns = 6;
    layout.rows = 6;
    layout.playArea = {0, 6, 0, 6};
    layout.controlRows = {"111111", "111111", "112111", "111111", "111111", "111111"};
    layout.hexsides = {{2, 2, kDirectionSouthEast, test::SmallMapSide::kMajorRiver}};
    layout.units = {
        {.column = 2, .row = 1},  // 0: north
        {.column = 3, .row = 2},  // 1: north-east, sub-standard
        {.column = 3, .row = 2},  // 2: north-east
        {.column = 3, .row = 3},  // 3: south-east, across the river
        {.column = 2, .row = 3},  // 4: south, sub-standard
        {.column = 1, .row = 2},  // 5: north-west, not committed
    };
    test::buildSmallMap(layout);
    resetBattleState();
    // The quality is set once the map is built, because the layout itself gives the units only
    // their hexes.
    gameDatabase().units[1].troopQuality = kTroopSubStandard;
    gameDatabase().units[4].troopQuality = kTroopSubStandard;
  }
  void TearDown() override {
    resetBattleState();
    resetGameGlobals();
  }
};

TEST_F(BattlePanelValuesTest, MarksHowEachHexsideIsAttackedAcross) {
  BattleRecord& record = battleState().currentBattle;
  record.targetCol = 2;
  record.targetRow = 2;
  setBits(record.sidesWord, kAttackerCountry, 0);
  struct Entry {
    int16_t unit;
    HexDirection hexside;
    bool committed;
  };
  // The north-east hexside has a sub-standard and a standard unit together, to show that one
  // standard unit is enough there. Unit 5 is entered but not committed, so its hexside must count
  // as unattacked.
  const std::vector<Entry> entries = {{0, kDirectionNorth, true},     {1, kDirectionNorthEast, true},
                                      {2, kDirectionNorthEast, true}, {3, kDirectionSouthEast, true},
                                      {4, kDirectionSouth, true},     {5, kDirectionNorthWest, false}};
  for (size_t slot = 0; slot < entries.size(); ++slot) {
    BattleAttackerEntry& entry = record.attackers[slot];
    entry.unit = entries[slot].unit;
    setBits(entry.flags, kAttackerHexside, entries[slot].hexside);
    setBits(entry.flags, kAttackerCommitted, entries[slot].committed ? 1 : 0);
  }
  record.hexsideAttackAllowed = {1, 2, 1, 1, 1, 1};
  record.panelHexsideClass = {7, 7, 7, 7, 7, 7};  // left over from before: cleared first
  gameDatabase().countries[0].tacticalShifts = {7, 8, 9, 10, 11, 12, 13};  // a shift per hexside count

  BattleRecord& answered = computeBattlePanelValues();
  // The answer is the current battle record itself, not a copy, so the values are read through
  // record below.
  EXPECT_EQ(&answered, &record);
  // Clockwise from north: 2 for a standard attacker, which north-east gets through unit 2 despite
  // unit 1; 3 across the unbridged major river; 1 for south, held by a sub-standard unit alone; 0
  // for south-west with nobody and for north-west with an uncommitted unit.
  const std::array<int16_t, 6> marks = {2, 2, 3, 1, 0, 0};
  EXPECT_EQ(record.panelHexsideClass, marks);
  EXPECT_EQ(record.panelZero, 0);
  // The terms 1 and 2 match the entries of hexsideAttackAllowed for those two sides. The river
  // side and the sub-standard side add nothing.
  EXPECT_EQ(record.panelHexsideCount, 1 + 2);  // north and north-east, attacked at full strength
  EXPECT_EQ(record.panelTacticalShift, computeTacticalShift(3, record, 0));
  // Shows that the shift belongs to a count of 3: had north-east counted once, the total of 2
  // would give a different shift.
  EXPECT_NE(record.panelTacticalShift, computeTacticalShift(2, record, 0));
  EXPECT_EQ(record.panelShiftA, 0);
  EXPECT_EQ(record.panelShiftB, record.panelTacticalShift);
}

}  // namespace
}  // namespace vostrel
