/*
 * Checks how resetHexTurnMarks ages the marks on the map: minefields and delay detachments lose
 * levels, residue and congestion fade, and the marks and counts of battles are cleared. The
 * fixture builds a 7 by 7 map with side 1 to move, the helpers write markers and units straight
 * into it, and each test makes one call and reads the hex fields back. The outcome depends on who
 * holds the ground, who owns the marker and, for minefields on enemy ground, on what stands in or
 * beside the hex.
 */
#include <gtest/gtest.h>

#include "data/game_database.h"
#include "rules/map/derived_state_fixture.h"
#include "rules/turns/side_turn/hex_turn_marks.h"
#include "support/games/small_map_builder.h"

namespace vostrel::test {
namespace {

// Side 1 moves. Side 1 holds columns 0-2, side 2 columns 3-6. A minefield of
// side 1 lies at (4, 3), two hexes from side 1's ground.
class HexTurnMarksTest : public DerivedStateTest {
protected:
  static constexpr int kMineColumn = 4;
  static constexpr int kMineRow = 3;

  void SetUp() override {
    DerivedStateTest::SetUp();
    SmallMapLayout layout;
    layout.columns = 7;
    layout.rows = 7;
    layout.playArea = {0, 7, 0, 7};
    layout.controlRows = std::vector<std::string>(7, "1112222");
    buildSmallMap(layout);
    gameState().sideToMove = 1;
  }

  static HexCell& mine() { return cell(kMineColumn, kMineRow); }

  // The level and side fields serve both minefields and detachments; kMarkerIsDetachment tells
  // them apart. The side is stored one lower than its number, so side 1 is 0 and side 2 is 1.
  // kDroppedDetachmentMark is set for either kind, which lets the tests see it go with the last
  // level.
  static void layMarker(HexCell& hex, uint16_t ownerSide, uint16_t level, bool detachment) {
    setHexField(hex, kMarkerLevel, level);
    setHexField(hex, kMarkerSide, ownerSide - 1);
    setHexField(hex, kMarkerIsDetachment, detachment ? 1 : 0);
    setHexField(hex, kDroppedDetachmentMark, 1);
  }

  static void placeUnit(uint8_t side, int column, int row, bool clearsMines) {
    UnitRecord record;
    record.side = side;
    record.column = static_cast<uint8_t>(column);
    record.row = static_cast<uint8_t>(row);
    record.onMap = 1;
    record.canRepairBridge = clearsMines ? 1 : 0;
    // The record goes in first because the hex refers to a unit by its index in this list. Both
    // the slot and the top unit are set, so that the hex and the record agree.
    gameDatabase().units.push_back(record);
    const auto index = static_cast<int16_t>(gameDatabase().units.size() - 1);
    setUnitSlot(cell(column, row), 0, index);
    setTopUnit(cell(column, row), index);
  }
};

enum class Beside { Nothing, OwnUnit, OwnStrongPoint, EnemyUnit };

struct MinefieldCase {
  const char* name;
  Beside beside;
  bool clearerInHex;
  uint16_t level;
  uint16_t expectedLevel;
};

class MinefieldWearTest : public HexTurnMarksTest, public ::testing::WithParamInterface<MinefieldCase> {};

TEST_P(MinefieldWearTest, AMinefieldOnEnemyGroundWearsDown) {
  const MinefieldCase& c = GetParam();
  layMarker(mine(), 1, c.level, false);
  // (4, 2) is the mine's northern neighbour.
  if (c.beside == Beside::OwnUnit) placeUnit(1, 4, 2, false);
  if (c.beside == Beside::EnemyUnit) placeUnit(2, 4, 2, false);
  if (c.beside == Beside::OwnStrongPoint) {
    StrongPointRecord fort;
    fort.side = 1;
    gameDatabase().strongPoints.push_back(fort);
    setStrongPoint(cell(4, 2), 0);
  }
  // The clearer belongs to side 2, the opponent of the minefield's owner, and stands in the mined
  // hex itself, not beside it.
  if (c.clearerInHex) placeUnit(2, kMineColumn, kMineRow, true);

  resetHexTurnMarks();

  EXPECT_EQ(hexField(mine(), kMarkerLevel), c.expectedLevel);
  EXPECT_EQ(hexField(mine(), kDroppedDetachmentMark), c.expectedLevel == 0 ? 0 : 1);
}

// An unwatched minefield loses two levels, 3 to 1, and stops at 0 when it had only one. A unit or
// strong point of the owner in the neighbouring hex cuts the loss to one, 3 to 2. A clearer takes
// all three levels, but not when the owner is watching: then the result is again 2.
INSTANTIATE_TEST_SUITE_P(
    Neighbours, MinefieldWearTest,
    ::testing::Values(MinefieldCase{"Unwatched", Beside::Nothing, false, 3, 1},
                      MinefieldCase{"UnwatchedNeverBelowZero", Beside::Nothing, false, 1, 0},
                      MinefieldCase{"EnemyNeighbourDoesNotWatch", Beside::EnemyUnit, false, 3, 1},
                      MinefieldCase{"WatchedByAUnit", Beside::OwnUnit, false, 3, 2},
                      MinefieldCase{"WatchedByAStrongPoint", Beside::OwnStrongPoint, false, 3, 2},
                      MinefieldCase{"WatchedEvenWithAClearer", Beside::OwnUnit, true, 3, 2},
                      MinefieldCase{"ClearedAtOnce", Beside::Nothing, true, 3, 0}),
    [](const ::testing::TestParamInfo<MinefieldCase>& info) { return std::string(info.param.name); });

TEST_F(HexTurnMarksTest, MinefieldsOnOwnGroundAndOfTheOtherSideStay) {
  layMarker(cell(1, 3), 1, 3, false);  // side 1's own ground
  layMarker(mine(), 2, 3, false);      // the other side's minefield
  resetHexTurnMarks();
  EXPECT_EQ(hexField(cell(1, 3), kMarkerLevel), 3);
  EXPECT_EQ(hexField(mine(), kMarkerLevel), 3);
}

// These lie on the moving side's own ground, where a minefield would keep its level; a detachment
// wears down there all the same.
TEST_F(HexTurnMarksTest, ADelayDetachmentLosesALevelAndGoesAtZero) {
  layMarker(cell(1, 1), 1, 2, true);
  layMarker(cell(1, 2), 1, 1, true);
  resetHexTurnMarks();
  EXPECT_EQ(hexField(cell(1, 1), kMarkerLevel), 1);
  EXPECT_EQ(hexField(cell(1, 1), kMarkerIsDetachment), 1);
  EXPECT_EQ(hexField(cell(1, 2), kMarkerLevel), 0);
  EXPECT_EQ(hexField(cell(1, 2), kMarkerIsDetachment), 0);
  EXPECT_EQ(hexField(cell(1, 2), kDroppedDetachmentMark), 0);
}

TEST_F(HexTurnMarksTest, ResidueAndCongestionFadeOnlyOnTheMovingSidesGround) {
  // The first hex is held by side 1 and the second by side 2. Heavy residue is not removed at once
  // on the moving side's ground but turns into light residue.
  for (HexCell* hex : {&cell(1, 1), &cell(5, 1)}) {
    setHexField(*hex, kHeavyResidueMark, 1);
    setHexField(*hex, kLightCongestionMark, 1);
  }
  // Placed on side 2's ground to show that battle marks and counts are cleared there too, unlike
  // residue and congestion.
  setHexField(cell(5, 5), kBattleFoughtMark, 1);
  setHexField(cell(5, 5), kUnitHitCount, 3);
  setHexField(cell(5, 5), kBombardCount, 2);

  resetHexTurnMarks();

  EXPECT_EQ(hexField(cell(1, 1), kHeavyResidueMark), 0);
  EXPECT_EQ(hexField(cell(1, 1), kLightResidueMark), 1);
  EXPECT_EQ(hexField(cell(1, 1), kLightCongestionMark), 0);
  EXPECT_EQ(hexField(cell(5, 1), kHeavyResidueMark), 1);
  EXPECT_EQ(hexField(cell(5, 1), kLightCongestionMark), 1);
  EXPECT_EQ(hexField(cell(5, 5), kBattleFoughtMark), 0);
  EXPECT_EQ(hexField(cell(5, 5), kUnitHitCount), 0);
  EXPECT_EQ(hexField(cell(5, 5), kBombardCount), 0);
}

}  // namespace
}  // namespace vostrel::test
