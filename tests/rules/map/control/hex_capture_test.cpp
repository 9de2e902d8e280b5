/*
 * Checks which hexes change control when a unit enters one: the entered hex first, then the ring
 * of six neighbours. Each test builds a map on which unit 0 is the mover, adjusts single hexes or
 * terrain records, calls captureHexForUnit and reads the control field back. The field holds 1 or
 * 2 for a plain side, 4 for a hex side 1 took this turn, 3 for one side 2 took, and 0 for no side.
 * The undo snapshot is shared global state that a capture may invalidate, so the tests that use it
 * clear it themselves.
 */
#include "rules/map/control/hex_capture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/game_database.h"
#include "rules/orders/undo/undo_snapshot.h"
#include "support/games/small_map_builder.h"

using namespace vostrel;
using namespace vostrel::test;

namespace {

// The mover, a 3-step unit of side 1, stands on (3, 3). Its neighbours,
// direction 0 to 5: (3, 2), (4, 2), (4, 3), (3, 4), (2, 3), (2, 2).
constexpr int kColumn = 3;
constexpr int kRow = 3;

class HexCaptureTest : public ::testing::Test {
protected:
  void TearDown() override { resetGameGlobals(); }

  // Side 2 holds every hex unless `control` says otherwise.
  static SmallMapLayout enemyMap(std::vector<SmallMapUnit> others = {}) {
    // The mover is put in first and so is unit 0, the index the tests pass; the others follow from
    // index 1.
    SmallMapLayout layout;
    layout.defaultControl = 2;
    layout.units = {{.side = 1, .column = kColumn, .row = kRow, .steps = 3}};
    layout.units.insert(layout.units.end(), others.begin(), others.end());
    return layout;
  }

  // Dereferences the hex pointer directly, so the coordinates must lie on the map.
  static uint16_t control(int column, int row) { return hexField(*hexAt(gameDatabase().hexMap, column, row), kControl); }
  static void setControl(int column, int row, uint16_t value) {
    setHexField(*hexAt(gameDatabase().hexMap, column, row), kControl, value);
  }
};

TEST_F(HexCaptureTest, ANeighbourFallsOnlyWithThreeTimesTheEnemyStepsAroundIt) {
  // The mover has 3 steps. Against 1 enemy step it needs 3 x 1 = 3 and the hex falls to 4; against
  // 2 it needs 6 and the hex stays at 2.
  struct Case {
    int enemySteps;
    uint16_t northControl;
  };
  // The enemy on (3, 1) is next to (3, 2) but not to the mover's hex.
  for (const Case& test : {Case{1, 4}, Case{2, 2}}) {
    buildSmallMap(enemyMap({{.side = 2, .column = 3, .row = 1, .steps = test.enemySteps}}));

    captureHexForUnit(0, kColumn, kRow, false);

    EXPECT_EQ(control(3, 2), test.northControl) << test.enemySteps << " enemy steps";
    EXPECT_EQ(control(kColumn, kRow), 4);
    // The other neighbours have no enemy around them.
    for (const auto& [column, row] : {std::pair{4, 2}, {4, 3}, {3, 4}, {2, 3}, {2, 2}}) {
      EXPECT_EQ(control(column, row), 4) << column << "," << row;
    }
    // Capture spreads one ring only.
    EXPECT_EQ(control(3, 1), 2);
    EXPECT_EQ(control(3, 5), 2);
  }
}

TEST_F(HexCaptureTest, ATakenNeighbourAndTheHexesAroundItAreRedrawn) {
  buildSmallMap(enemyMap());

  captureHexForUnit(0, kColumn, kRow, false);

  const auto redrawn = [](int column, int row) { return hexField(*hexAt(gameDatabase().hexMap, column, row), kRedraw); };
  EXPECT_EQ(redrawn(3, 2), 1);
  EXPECT_EQ(redrawn(3, 1), 1);  // next to (3, 2) only
  EXPECT_EQ(redrawn(6, 6), 0);
}

// The hexside feature picks a terrain record and the ground condition picks the flag in it: 1
// reads noZocGood, 2 reads noZocBad, and 3 reads neither. With ground 2, a set noZocGood therefore
// does not stop the spread.
TEST_F(HexCaptureTest, ARiverOrCliffStopsTheSpreadWhenItsTerrainHasNoControlForTheGround) {
  struct Case {
    std::string name;
    SmallMapSide feature;
    uint8_t terrainType;
    int ground;
    uint8_t noZocGood;
    uint8_t noZocBad;
    uint16_t northControl;
  };
  const std::vector<Case> cases = {
      {"major river, good ground, blocks on good", SmallMapSide::kMajorRiver, 17, 1, 1, 0, 2},
      {"major river, good ground, blocks on bad only", SmallMapSide::kMajorRiver, 17, 1, 0, 1, 4},
      {"major river, bad ground, blocks on bad", SmallMapSide::kMajorRiver, 17, 2, 0, 1, 2},
      {"major river, bad ground, blocks on good only", SmallMapSide::kMajorRiver, 17, 2, 1, 0, 4},
      {"major river, ground 3 blocks nothing", SmallMapSide::kMajorRiver, 17, 3, 1, 1, 4},
      {"minor river reads type 16", SmallMapSide::kMinorRiver, 16, 1, 1, 0, 2},
      {"cliff reads type 28", SmallMapSide::kCliff, 28, 1, 1, 0, 2},
  };
  for (const Case& test : cases) {
    SmallMapLayout layout = enemyMap();
    layout.groundCondition = test.ground;
    layout.hexsides = {{kColumn, kRow, kDirectionNorth, test.feature}};
    buildSmallMap(layout);
    // Changed after the build, on the record that belongs to the feature under test, so the result
    // depends on that type's two flags.
    TerrainTypeRecord& terrain = gameDatabase().terrainTypes[test.terrainType];
    terrain.noZocGood = test.noZocGood;
    terrain.noZocBad = test.noZocBad;

    captureHexForUnit(0, kColumn, kRow, false);

    EXPECT_EQ(control(3, 2), test.northControl) << test.name;
    EXPECT_EQ(control(kColumn, kRow), 4) << test.name;  // the entered hex falls whatever its sides
    EXPECT_EQ(control(4, 2), 4) << test.name;
  }
}

// Type 17 lets the spread pass and type 16 would stop it. The hex falls, so once a major river is
// found the minor river is no longer asked.
TEST_F(HexCaptureTest, AMajorRiverDecidesBeforeAMinorRiverOnTheSameSide) {
  SmallMapLayout layout = enemyMap();
  layout.hexsides = {{kColumn, kRow, kDirectionNorth, SmallMapSide::kMajorRiver},
                     {kColumn, kRow, kDirectionNorth, SmallMapSide::kMinorRiver}};
  buildSmallMap(layout);
  gameDatabase().terrainTypes[17].noZocGood = 0;
  gameDatabase().terrainTypes[16].noZocGood = 1;

  captureHexForUnit(0, kColumn, kRow, false);

  EXPECT_EQ(control(3, 2), 4);
}

// Control 1 is already the mover's, so it does not turn into 4, the mark of a hex taken this turn.
// The spread does not depend on the entered hex changing hands.
TEST_F(HexCaptureTest, EnteringAnOwnHexKeepsItsControlButStillSpreads) {
  buildSmallMap(enemyMap());
  setControl(kColumn, kRow, 1);

  captureHexForUnit(0, kColumn, kRow, false);

  EXPECT_EQ(control(kColumn, kRow), 1);
  EXPECT_EQ(control(3, 2), 4);
  EXPECT_EQ(control(2, 2), 4);
}

// The last two rows are the counterparts that do fall: a strong point of the mover's own side is
// no obstacle, and a hex the enemy took this turn (3) can be taken back and becomes 4.
TEST_F(HexCaptureTest, NeighboursThatCannotFall) {
  struct Case {
    std::string name;
    SmallMapUnit other;
    uint16_t northControl;
    uint16_t northTerrain;
    int strongPointSide;  // 0 none
    uint16_t expected;
  };
  const std::vector<Case> cases = {
      {"an enemy unit on it", {.side = 2, .column = 3, .row = 2}, 2, 1, 0, 2},
      {"held by the mover's side", {.side = 1, .column = 7, .row = 7}, 1, 1, 0, 1},
      {"no side", {.side = 1, .column = 7, .row = 7}, 0, 1, 0, 0},
      {"no terrain", {.side = 1, .column = 7, .row = 7}, 2, 0, 0, 2},
      {"an enemy strong point", {.side = 1, .column = 7, .row = 7}, 2, 1, 2, 2},
      {"an own strong point", {.side = 1, .column = 7, .row = 7}, 2, 1, 1, 4},
      {"taken this turn by the enemy", {.side = 1, .column = 7, .row = 7}, 3, 1, 0, 4},
  };
  for (const Case& test : cases) {
    buildSmallMap(enemyMap({test.other}));
    HexCell& north = *hexAt(gameDatabase().hexMap, 3, 2);
    // Overrides the default control of 2 on this one hex, so its five neighbours in the ring do
    // not affect the row.
    setHexField(north, kControl, test.northControl);
    setHexField(north, kTerrain, test.northTerrain);
    if (test.strongPointSide != 0) {
      StrongPointRecord point;
      point.side = static_cast<uint8_t>(test.strongPointSide);
      gameDatabase().strongPoints.push_back(point);
      // Index 0 names the record just pushed, which relies on the strong point list being empty
      // after the build.
      setStrongPoint(north, 0);
    }

    captureHexForUnit(0, kColumn, kRow, false);

    EXPECT_EQ(control(3, 2), test.expected) << test.name;
  }
}

// Only a plain enemy hex, control 2, costs the undo, and only when the call is interactive. A hex
// at 3 still changes to 4, yet the snapshot stays available.
TEST_F(HexCaptureTest, TakingAHexTheEnemyHeldDropsTheUndoSnapshotWhenInteractive) {
  struct Case {
    std::string name;
    uint16_t enteredControl;
    bool interactive;
    int16_t available;
  };
  const std::vector<Case> cases = {
      {"enemy hex, interactive", 2, true, 0},
      {"enemy hex, not interactive", 2, false, 1},
      {"taken this turn by the enemy", 3, true, 1},
      {"taken this turn by the mover's side", 4, true, 1},
      {"own hex", 1, true, 1},
  };
  for (const Case& test : cases) {
    SmallMapLayout layout = enemyMap();
    // Neighbours of side 1 give the spread nothing to take, so a dropped snapshot can only come
    // from the entered hex.
    layout.defaultControl = 1;  // no neighbour to take
    buildSmallMap(layout);
    setControl(kColumn, kRow, test.enteredControl);
    undoSnapshot() = {.kind = kUndoStackMove, .available = 1};

    captureHexForUnit(0, kColumn, kRow, test.interactive);

    EXPECT_EQ(undoSnapshot().available, test.available) << test.name;
    EXPECT_EQ(control(kColumn, kRow), test.enteredControl == 1 ? 1 : 4) << test.name;
  }
  // The snapshot is cleared here because TearDown names only the game globals.
  undoSnapshot() = {};
}

// The reverse of the test above: the entered hex is already the mover's, so the loss of the undo
// must come from the ring.
TEST_F(HexCaptureTest, ANeighbourTheEnemyHeldDropsTheUndoSnapshotWhenInteractive) {
  buildSmallMap(enemyMap());
  setControl(kColumn, kRow, 1);
  undoSnapshot() = {.kind = kUndoStackMove, .available = 1};

  captureHexForUnit(0, kColumn, kRow, true);

  EXPECT_EQ(undoSnapshot().available, 0);
  undoSnapshot() = {};
}

// Mirrors the setup, with the mover on side 2 and the map held by side 1, to show that the value
// written follows the mover's side.
TEST_F(HexCaptureTest, SideTwoTakesWithThree) {
  SmallMapLayout layout = enemyMap();
  layout.defaultControl = 1;
  layout.units[0].side = 2;
  buildSmallMap(layout);

  captureHexForUnit(0, kColumn, kRow, false);

  EXPECT_EQ(control(kColumn, kRow), 3);
  EXPECT_EQ(control(3, 4), 3);
}

TEST_F(HexCaptureTest, AUnitAtSeaTakesNothing) {
  buildSmallMap(enemyMap());
  gameDatabase().units[0].atSea = 1;
  // A copy of the whole map is compared, so a changed redraw flag would fail the test as well as
  // changed control.
  const HexMap before = gameDatabase().hexMap;

  captureHexForUnit(0, kColumn, kRow, true);

  EXPECT_EQ(gameDatabase().hexMap, before);
}

// The map has a single unit, index 0, so -1 lies below the list and 5 beyond its end.
TEST_F(HexCaptureTest, AnIndexThatNamesNoUnitTakesNothing) {
  buildSmallMap(enemyMap());
  const HexMap before = gameDatabase().hexMap;

  captureHexForUnit(-1, kColumn, kRow, true);
  captureHexForUnit(5, kColumn, kRow, true);

  EXPECT_EQ(gameDatabase().hexMap, before);
}

}  // namespace
