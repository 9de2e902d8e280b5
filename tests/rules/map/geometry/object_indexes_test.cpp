/*
 * Checks how strong points and supply sources are entered in the hexes as indexes into their
 * lists. Each test changes the records or the control of a hex, runs one of the two recompute
 * functions and reads the index back from the cell, where kNoIndex means that nothing is entered.
 * The strong point pass also writes to its records: in play it can set the destroyed flag, so one
 * run influences the next.
 */
#include "rules/map/geometry/object_indexes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/map/derived_state_fixture.h"

using namespace vostrel;
using vostrel::test::DerivedStateTest;

namespace {

using ObjectIndexesTest = DerivedStateTest;

// The scenario's bunker belongs to side 2 and stands on (8, 4).
constexpr int kBunkerColumn = 8;
constexpr int kBunkerRow = 4;

// Looks the record up on each call, so it still finds the right one after a test has replaced the
// list; the list must not be empty.
StrongPointRecord& bunker() { return gameDatabase().strongPoints[0]; }

}  // namespace

TEST_F(ObjectIndexesTest, AStrongPointLosesItsHexOnlyInPlay) {
  struct Case {
    std::string name;
    bool inPlay;
    uint16_t control;
    bool destroyed;
  };
  // In play only a plain hold by side 2 keeps the bunker. The control value for a hex taken back
  // this turn by side 2 costs it as well.
  const std::vector<Case> cases = {
      {"held by its side", true, kControlSide2, false},
      {"held by the other side", true, kControlSide1, true},
      {"taken this turn by the other side", true, kControlTakenBySide1, true},
      {"taken back this turn by its own side", true, kControlTakenBySide2, true},
      {"held by nobody", true, kControlNone, true},
      {"held by the other side, out of play", false, kControlSide1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A flag set by the previous case would keep the bunker out of the index here.
    bunker().destroyed = 0;
    setGameInPlay(c.inPlay);
    setControl(kBunkerColumn, kBunkerRow, c.control);
    recomputeHexStrongPointIndex(false);
    EXPECT_EQ(bunker().destroyed, c.destroyed ? 1 : 0);
    EXPECT_EQ(strongPoint(cell(kBunkerColumn, kBunkerRow)), c.destroyed ? kNoIndex : 0);
  }
}

TEST_F(ObjectIndexesTest, ADestroyedOrUnplacedStrongPointIsNotIndexed) {
  bunker().destroyed = 1;
  recomputeHexStrongPointIndex(false);
  EXPECT_EQ(strongPoint(cell(kBunkerColumn, kBunkerRow)), kNoIndex);

  setGameInPlay(true);
  // This record never gets a position. In play it must be neither declared destroyed nor entered
  // on (0, 0).
  StrongPointRecord unplaced;
  unplaced.side = kSideAllied;
  gameDatabase().strongPoints = {unplaced};
  recomputeHexStrongPointIndex(false);
  EXPECT_EQ(gameDatabase().strongPoints[0].destroyed, 0);
  EXPECT_EQ(strongPoint(cell(0, 0)), kNoIndex);
}

TEST_F(ObjectIndexesTest, ASupplySourceIsMarkedWhereItsPictureIs) {
  struct Case {
    std::string name;
    uint8_t kind;
    uint8_t activated;
    uint8_t destroyed;
    bool includeAll;
    bool marked;
  };
  const std::vector<Case> cases = {
      {"a source", kSupplyKindSource, 0, 0, false, true},
      {"a destroyed source", kSupplyKindSource, 0, 1, true, false},
      {"a drop zone not activated", kSupplyKindDropZone, 0, 0, false, false},
      {"an activated drop zone", kSupplyKindDropZone, 1, 0, false, true},
      {"a drop zone not activated, all included", kSupplyKindDropZone, 0, 0, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SupplySourceRecord& source = gameDatabase().supplySources[0];  // at (1, 3), picture at (1, 2)
    source.kind = c.kind;
    source.activated = c.activated;
    source.destroyed = c.destroyed;
    recomputeHexSupplySourceIndex(c.includeAll, false);
    EXPECT_EQ(supplySource(cell(1, 2)), c.marked ? 0 : kNoIndex);
    EXPECT_EQ(supplySource(cell(1, 3)), kNoIndex);
  }
}

TEST_F(ObjectIndexesTest, ASupplySourceWithoutAPictureLocationIsNotMarked) {
  // With all sources included, activation cannot be the reason why the second one is missing.
  recomputeHexSupplySourceIndex(true, false);
  const SupplySourceRecord& dump = gameDatabase().supplySources[1];
  EXPECT_EQ(supplySource(cell(dump.column, dump.row)), kNoIndex);
  EXPECT_EQ(supplySource(cell(0, 0)), kNoIndex);
}

TEST_F(ObjectIndexesTest, ClearOnlyLeavesNoIndexAnywhere) {
  setStrongPoint(cell(3, 3), 900);
  setSupplySource(cell(3, 3), 900);
  // True asks for clearing only, so the scenario's own bunker is not entered again either.
  recomputeHexStrongPointIndex(true);
  recomputeHexSupplySourceIndex(true, true);
  EXPECT_EQ(
      countHexes([](const HexCell& hex) { return strongPoint(hex) != kNoIndex || supplySource(hex) != kNoIndex; }), 0);
}
