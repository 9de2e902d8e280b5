#include "game/view/moving_counter.h"

#include "data/game_database.h"
#include "game/counters/counter_sheet_cells.h"
#include "game/counters/unit_counters.h"
#include "game/view/map_view_state.h"
#include "gfx/system/ready_graphics.h"
#include "rules/map/movement/move_animation.h"
#include "rules/map/movement/stack_move_order.h"
#include "rules/map/hex_state/unit_states.h"
#include "rules/orders/replay/replay_state.h"

namespace vostrel {

namespace {

// The counter sits in its hex picture as on a standing stack.
constexpr int32_t kCounterOffsetX = 6;
constexpr int32_t kCounterOffsetY = 4;
constexpr int32_t kNoNumber = -1;

struct SurfacePoint {
  int32_t x;
  int32_t y;
};

// Where the picture of the hex the stack is leaving lies on the map surface.
SurfacePoint hexOnSurface(const MoveAnimation& anim) {
  const MapView& view = mapViewState();
  const int32_t x = (anim.column - view.originColumn + 1) * kHexColumnPitch;
  const int32_t y = (anim.row - view.originRow + 1) * kHexRowPitch + ((anim.column & 1) == 0 ? kEvenColumnDrop : 0);
  return {x, y};
}

// How much of the moving stack the watcher may see: the moving player sees
// it all; during a computer turn or a replay the watcher sees what the
// sighting of the hex allows, unless that side always sees everything.
uint16_t watcherSighting(const MoveAnimation& anim) {
  if (playbackState() == kNormalPlay || movingSideAlwaysVisible(anim.record)) return kSightingSeen;
  const HexCell* cell = hexAt(gameDatabase().hexMap, anim.column, anim.row);
  return cell != nullptr ? hexField(*cell, kRouteSightingMark) : kSightingSeen;
}

// A counter that would reach past the surface is left out rather than cut.
bool fitsOnSurface(const SurfacePoint& counter, int32_t width, int32_t height) {
  return counter.x >= 0 && counter.y >= 0 && counter.x + kCounterSide <= width && counter.y + kCounterSide < height;
}

}  // namespace

void drawMovingCounter(int32_t picture) {
  const MoveAnimation& anim = moveAnimation();
  if (anim.animRunning == 0 || anim.animMode == kAnimAllHidden) return;
  UnitRecord* unit = recordAt(gameDatabase().units, anim.animShownUnit);
  if (unit == nullptr) return;
  const uint16_t sighting = watcherSighting(anim);
  if (sighting == kSightingHidden) return;
  GraphicsSystem* graphics = readyGraphicsSystem();
  int32_t width = 0;
  int32_t height = 0;
  if (graphics == nullptr || !graphics->qvgsGetPictureDims(picture, width, height)) return;
  const SurfacePoint hex = hexOnSurface(anim);
  const SurfacePoint counter{hex.x + kCounterOffsetX + anim.dx, hex.y + kCounterOffsetY + anim.dy};
  if (!fitsOnSurface(counter, width, height)) return;
  // A partly seen stack shows only that something moves, not what.
  if (sighting == kSightingPartlySeen) unit->genericCounter = 1;
  drawUnitCounter(*unit, picture, counter.x, counter.y, kNoNumber, false);
  if (sighting == kSightingPartlySeen) unit->genericCounter = 0;
}

}  // namespace vostrel
