#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

#include "data/game_database.h"
#include "data/movement_cost_grid.h"
#include "data/records/game_state.h"
#include "gfx/system/ready_graphics.h"
#include "game/pointer/map_pointer.h"
#include "game/view/map_view_state.h"
#include "kit/demo_battle/demo_battle.h"
#include "rules/map/hex_state/hex_stacks.h"
#include "rules/map/movement/move_animation.h"
#include "rules/map/movement/move_cost_grid.h"
#include "rules/map/movement/move_search.h"
#include "rules/map/selection/selected_stack.h"
#include "rules/orders/undo/undo_snapshot.h"
#include "session/network_session.h"
#include "support/games/demo_view_fixture.h"
#include "support/stand_ins/recording_game_services.h"
#include "ui/screen/screen_state.h"

namespace vostrel::test {

// The demo battle on the map view with the kit's pointer shapes, at the start
// of the Axis turn with every unit's operation points, the view origin at
// (0, 0) and the pointer showing the arrow. Events are made at the centre
// of a hex, as the screen dispatch hands them over.
class PointerTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(view.ready()) << view.failure();
    constructNetworkSession({});
    resetMoveState();
    GameState& state = gameState();
    state.turn = 1;
    state.sideToMove = 1;
    setGroundCondition(state, kConditionGood);
    resizeMoveGrid(kit::kDemoMapColumns, kit::kDemoMapRows);
    setMoveGridStale();
    for (UnitRecord& record : gameDatabase().units) record.operationPoints = record.unitOps;
    state.currentCountry = unit(kArmour).country;
    ASSERT_TRUE(graphics().qvgsInitCursor());
    showShape(1);
  }
  void TearDown() override {
    resetMoveState();
    setPointerMode(0, 0);
  }

  static void resetMoveState() {
    moveSearchParams() = MoveSearchParams{};
    moveAnimation() = MoveAnimation{};
    undoSnapshot() = UndoSnapshot{};
    resetSelectedStack();
  }

  GraphicsSystem& graphics() { return view.graphics(); }
  // A shape asked for shows from the next frame on.
  int32_t shownShape() {
    graphics().qvgsFlip(true, false, true);
    return graphics().qvgsGetCursor();
  }
  void showShape(int32_t shape) {
    graphics().qvgsSetCursor(shape);
    graphics().qvgsFlip(true, false, true);
  }

  static UnitRecord& unit(std::string_view name) {
    for (UnitRecord& record : gameDatabase().units) {
      if (record.name == name) return record;
    }
    ADD_FAILURE() << "no unit " << name;
    return gameDatabase().units.front();
  }
  static int16_t unitIndex(std::string_view name) {
    return static_cast<int16_t>(&unit(name) - gameDatabase().units.data());
  }
  static HexCell& cell(int column, int row) { return *hexAt(gameDatabase().hexMap, column, row); }

  // Puts a unit on another hex and lists the stacks again.
  static void moveUnit(std::string_view name, int column, int row) {
    UnitRecord& record = unit(name);
    record.column = static_cast<uint8_t>(column);
    record.row = static_cast<uint8_t>(row);
    rebuildHexStacks(false, false, false);
  }

  // The centre of the hex's picture on the screen.
  static InputEvent eventAt(int32_t type, int column, int row, int32_t flags = 0) {
    InputEvent event;
    event.type = type;
    event.x = 1 + 30 * column + 19;
    event.y = 1 + 32 * row + 16 + (column % 2 == 0 ? 16 : 0) + 16;
    event.flags = flags;
    return event;
  }

  static void send(int32_t type, int column, int row, int32_t flags = 0, int16_t held = 0) {
    InputEvent event = eventAt(type, column, row, flags);
    mapPointerEvent(event, type, held, 0);
  }
  // A click as the dispatch hands it over: the press, then the release.
  static void click(int column, int row, int32_t flags = 0) {
    send(kEventLeftDown, column, row, flags, 1);
    send(kEventLeftUp, column, row, flags);
  }
  static int16_t kindAt(int column, int row, int32_t flags = 0) {
    return pointerKindAt(eventAt(kEventMove, column, row, flags), kEventMove);
  }

  static constexpr std::string_view kArmour = "6th Armoured Regt";  // at (12, 13)

  DemoView view;
  RecordingScreen screen;
};

}  // namespace vostrel::test
