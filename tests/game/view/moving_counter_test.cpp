#include "game/view/moving_counter.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "data/game_database.h"
#include "game/counters/unit_counters.h"
#include "game/view/map_view_state.h"
#include "gfx/system/ready_graphics.h"
#include "rules/map/hex_state/country_sides.h"
#include "rules/map/movement/move_animation.h"
#include "rules/orders/replay/replay_state.h"
#include "support/games/demo_view_fixture.h"

namespace vostrel::test {
namespace {

constexpr uint8_t kNorthStep = 1;
constexpr uint32_t kClearRgb = 0x305070;

// A unit of the demo battle on the map with two hexes of map north of it.
std::optional<int16_t> findUnitWithRoomNorth() {
  const std::vector<UnitRecord>& units = gameDatabase().units;
  for (size_t index = 0; index < units.size(); ++index) {
    const UnitRecord& unit = units[index];
    if (unit.onMap == 0 || unit.row < 3) continue;
    if (hexAt(gameDatabase().hexMap, unit.column, unit.row - 2) != nullptr) return static_cast<int16_t>(index);
  }
  return std::nullopt;
}

// The counter of a stack walking north on the demo battle's map surface.
class MovingCounterTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(view_.ready()) << view_.failure();
    const std::optional<int16_t> found = findUnitWithRoomNorth();
    ASSERT_TRUE(found) << "no unit of the demo battle can walk north";
    mover_ = *found;
    start_ = {unit().column, unit().row};
  }

  void TearDown() override {
    replayState().replayActive = 0;
    moveAnimation() = MoveAnimation{};
  }

  UnitRecord& unit() { return gameDatabase().units[static_cast<size_t>(mover_)]; }
  int16_t side() { return countrySide(unit().country); }
  void setAlwaysSee(int16_t on) { gameState().sideOptions[static_cast<size_t>(side())][kOptionAlwaysVisible] = on; }

  // Starts the unit's walk two hexes north and makes `calls` picture steps.
  void walkNorth(int16_t mode, int calls) {
    StackMoveRecord record;
    record.units = {mover_, -1, -1, -1};
    record.movingUnits = {mover_, -1, -1, -1};
    record.startCol = start_.column;
    record.startRow = start_.row;
    record.country = unit().country;
    record.route[0] = kNorthStep;
    record.route[1] = kNorthStep;
    record.routeStepsUsable = 2;
    record.remainingOps = 20;
    startMoveAnimation(record, mode);
    for (int call = 0; call < calls; ++call) stepMoveAnimation();
  }

  // Puts the hex the stack is leaving at block position (blockColumn, blockRow).
  static void viewHexAt(int blockColumn, int blockRow) {
    const MoveAnimation& anim = moveAnimation();
    mapViewState().originColumn = static_cast<int16_t>(anim.column - blockColumn + 1);
    mapViewState().originRow = static_cast<int16_t>(anim.row - blockRow + 1);
  }

  std::vector<uint16_t> surfacePixels() {
    const PictureSurface& surface = *view_.graphics().qvgsGetPictureSurface(kMapSurfacePicture);
    return {surface.pixels.begin(), surface.pixels.end()};
  }

  void clearSurface() {
    view_.graphics().qvgsFillRectRgb(kMapSurfacePicture, 0, 0, 880, 660, kClearRgb >> 16, (kClearRgb >> 8) & 0xFF,
                                     kClearRgb & 0xFF);
  }

  // The surface after drawMovingCounter on a cleared one.
  std::vector<uint16_t> drawnMovingCounter() {
    const DisplayLock lock(&view_.graphics());
    clearSurface();
    drawMovingCounter(kMapSurfacePicture);
    return surfacePixels();
  }

  // The surface with the unit's plain counter, without a number, at (x, y) of a cleared one.
  std::vector<uint16_t> counterDrawnAt(int32_t x, int32_t y, uint8_t generic = 0) {
    const DisplayLock lock(&view_.graphics());
    clearSurface();
    unit().genericCounter = generic;
    EXPECT_TRUE(drawUnitCounter(unit(), kMapSurfacePicture, x, y, -1, false));
    unit().genericCounter = 0;
    return surfacePixels();
  }

  std::vector<uint16_t> clearedSurface() {
    const DisplayLock lock(&view_.graphics());
    clearSurface();
    return surfacePixels();
  }

  // Even columns start 16 pixels lower; the walk north keeps its column.
  int32_t evenColumnDrop() const { return moveAnimation().column % 2 == 0 ? 16 : 0; }

  DemoView view_;
  int16_t mover_ = -1;
  struct {
    int16_t column = 0;
    int16_t row = 0;
  } start_;
};

// Three calls into a walk north the counter stands 8 pixels up from its
// hex; on the twelfth call it enters the next hex and is drawn from there,
// 2 pixels up.
TEST_F(MovingCounterTest, TheCounterIsDrawnAtItsHexMovedByTheStepOffset) {
  walkNorth(kAnimShown, 3);
  ASSERT_EQ(moveAnimation().dy, -8);
  viewHexAt(5, 4);
  const int32_t x = 5 * 30;
  const int32_t y = 4 * 32 + evenColumnDrop();
  EXPECT_EQ(drawnMovingCounter(), counterDrawnAt(x + 6, y + 4 - 8));

  for (int call = 4; call <= 12; ++call) stepMoveAnimation();
  ASSERT_EQ(moveAnimation().row, start_.row - 1);
  ASSERT_EQ(moveAnimation().dy, -2);
  // The view stays: the stack's new hex is one block row up.
  EXPECT_EQ(drawnMovingCounter(), counterDrawnAt(x + 6, y - 32 + 4 - 2));
}

struct PlacementCase {
  const char* name;
  int blockColumn;
  int blockRow;
  bool drawn;
};

// The 880 x 660 surface of layout 0 holds block columns 0-28 and rows 0-19;
// a counter that would reach past an edge is not drawn at all.
TEST_F(MovingCounterTest, ACounterPastTheSurfaceEdgeIsNotDrawn) {
  walkNorth(kAnimShown, 1);
  ASSERT_EQ(moveAnimation().dy, -2);
  const std::vector<uint16_t> cleared = clearedSurface();
  const PlacementCase cases[] = {
      {"last block column", 28, 5, true},        // 840 + 6 + 26 = 872
      {"right of the block", 29, 5, false},      // 870 + 6 + 26 = 902
      {"left of the block", -1, 5, false},       // -30 + 6
      {"last block row", 10, 19, true},          // 608 (+ 16) + 4 - 2 + 26 < 660
      {"below the block", 10, 20, false},        // 640 + 4 - 2 + 26 = 668
      {"above the block", 10, -1, false},        // -32 (+ 16) + 4 - 2
  };
  for (const PlacementCase& test : cases) {
    SCOPED_TRACE(test.name);
    viewHexAt(test.blockColumn, test.blockRow);
    const int32_t x = test.blockColumn * 30 + 6;
    const int32_t y = test.blockRow * 32 + evenColumnDrop() + 4 - 2;
    if (test.drawn) {
      EXPECT_EQ(drawnMovingCounter(), counterDrawnAt(x, y));
    } else {
      EXPECT_EQ(drawnMovingCounter(), cleared);
    }
  }
}

// A move hidden from the watcher all along draws nothing; so does a stack
// whose hex the watcher cannot see during a replay, unless its side always
// sees everything, and a move that has ended.
TEST_F(MovingCounterTest, NothingIsDrawnOfAMoveTheWatcherMayNotSee) {
  walkNorth(kAnimAllHidden, 0);
  viewHexAt(5, 4);
  const std::vector<uint16_t> cleared = clearedSurface();
  EXPECT_EQ(drawnMovingCounter(), cleared) << "mode 2";

  walkNorth(kAnimShown, 3);
  viewHexAt(5, 4);
  const std::vector<uint16_t> shown = counterDrawnAt(5 * 30 + 6, 4 * 32 + evenColumnDrop() + 4 - 8);
  HexCell& hex = *hexAt(gameDatabase().hexMap, moveAnimation().column, moveAnimation().row);
  setHexField(hex, kRouteSightingMark, 2);
  EXPECT_EQ(drawnMovingCounter(), shown) << "the moving player sees the move";
  replayState().replayActive = 1;
  setAlwaysSee(0);
  EXPECT_EQ(drawnMovingCounter(), cleared) << "band 2 in a replay";
  setAlwaysSee(1);
  EXPECT_EQ(drawnMovingCounter(), shown) << "band 2 in a replay, always seen";
  setAlwaysSee(0);
  setHexField(hex, kRouteSightingMark, 0);
  EXPECT_EQ(drawnMovingCounter(), shown) << "band 0 in a replay";

  replayState().replayActive = 0;
  while (stepMoveAnimation() != kAnimIdle) {
  }
  EXPECT_EQ(drawnMovingCounter(), cleared) << "the move has ended";
}

// Band 1 tells the watcher that something moves, not what: the generic
// counter, and the unit's own flag is clear again afterwards.
TEST_F(MovingCounterTest, APartlySeenMoveInAReplayShowsTheGenericCounter) {
  walkNorth(kAnimShown, 3);
  viewHexAt(5, 4);
  const int32_t x = 5 * 30 + 6;
  const int32_t y = 4 * 32 + evenColumnDrop() + 4 - 8;
  const std::vector<uint16_t> generic = counterDrawnAt(x, y, 1);
  ASSERT_NE(generic, counterDrawnAt(x, y, 0)) << "the demo's counter looks like the generic one";
  setHexField(*hexAt(gameDatabase().hexMap, moveAnimation().column, moveAnimation().row), kRouteSightingMark, 1);
  replayState().replayActive = 1;
  setAlwaysSee(0);

  EXPECT_EQ(drawnMovingCounter(), generic);
  EXPECT_EQ(unit().genericCounter, 0);
}

}  // namespace
}  // namespace vostrel::test
