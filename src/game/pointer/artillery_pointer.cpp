#include <cstdio>

#include "data/game_database.h"
#include "data/records/game_state.h"
#include "game/hexes/value_overlays/fire_symbols.h"
#include "game/pointer/map_pointer.h"
#include "gfx/system/ready_graphics.h"
#include "gfx/text/bitmap_font_layout.h"
#include "gfx/text/bitmap_font_state.h"
#include "gfx/text/text_alignment.h"
#include "rules/battles/bombardment/bombardment.h"
#include "rules/map/hex_state/unit_states.h"
#include "rules/map/selection/bombardment_targets.h"
#include "rules/map/geometry/hex_geometry.h"
#include "rules/map/queries/map_queries.h"
#include "rules/map/queries/map_queries_fire.h"
#include "rules/map/selection/selected_stack.h"
#include "ui/interface/ui_colours.h"

namespace vostrel {

namespace {

// The artillery pointers' frames live in the cursor picture, and each set
// has a blank copy there from which it is drawn afresh for every hex.
constexpr int32_t kCursorPicture = 1;
constexpr int32_t kFrameStripHeight = 34;
constexpr int32_t kFramePitch = 33;

struct FrameStrip {
  int32_t blankX;
  int32_t blankY;
  int32_t width;
  int32_t x;
  int32_t y;
};

// Shapes 30 and 31 share their four frames, each set with its own blank.
constexpr FrameStrip kTargetFrames{0, 154, 397, 0, 548};
constexpr FrameStrip kTooCloseFrames{264, 620, 133, 132, 585};
constexpr FrameStrip kOutOfRangeFrames{0, 656, 133, 132, 585};
constexpr int32_t kTargetFrameCount = 12;
constexpr int32_t kNumberFrameCount = 4;

// Where the number stands in the first of the four frames: the distance of
// an out-of-range target top right, that of the nearest own unit lower left.
struct NumberPlace {
  int32_t centreX;
  int32_t top;
};
constexpr NumberPlace kOutOfRangeNumber{155, 588};
constexpr NumberPlace kTooCloseNumber{140, 605};
constexpr int32_t kNumberFont = 1;

void restoreFrames(GraphicsSystem& graphics, const FrameStrip& strip) {
  graphics.qvgsBlit(kCursorPicture, strip.blankX, strip.blankY, strip.width, kFrameStripHeight, kCursorPicture,
                    strip.x, strip.y);
}

void writeFrameNumbers(const FrameStrip& strip, const NumberPlace& place, int value) {
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return;
  DisplayLock lock(graphics);
  restoreFrames(*graphics, strip);
  char text[16];
  std::snprintf(text, sizeof text, "%d", value);
  const UiColourTable& colours = uiColours();
  for (int32_t frame = 0; frame < kNumberFrameCount; ++frame) {
    graphics->qvgsDrawBitmapText(kBitmapFontPicture, kCursorPicture, text, place.centreX + kFramePitch * frame,
                                 place.top, colours.colourBlack.packed, colours.colourWhite.packed, kNumberFont, true,
                                 kBitmapAlignCentre, kNoBackground);
  }
}

// Puts the to-hit symbol of the fire into every frame of the target pointer,
// each frame holding a hex one pixel in from its corner.
void drawTargetSymbols(GraphicsSystem& graphics, const IndirectFireValues& values, bool known) {
  const FireSymbolLayout layout = values.fixedTarget ? FireSymbolLayout::TwoDice
                                  : values.naval     ? FireSymbolLayout::Large
                                                     : FireSymbolLayout::Single;
  for (int32_t frame = 0; frame < kTargetFrameCount; ++frame) {
    drawFireSymbols(graphics, kCursorPicture, kFramePitch * frame + kTargetFrames.x + 1, kTargetFrames.y + 1,
                    values.fireNumber, known, layout);
  }
}

// The target pointer, blank unless the unit can fire at the hex; whether it can.
bool drawTargetFrames(int16_t firer, int16_t column, int16_t row) {
  IndirectFireValues values;
  const bool target = hexCombatValues(firer, column, row, values);
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return target;
  DisplayLock lock(graphics);
  restoreFrames(*graphics, kTargetFrames);
  if (!target) return false;
  int16_t isStrongPoint = 0;
  int16_t visible = 0;
  strongestUnitInHex(column, row, isStrongPoint, visible);
  drawTargetSymbols(*graphics, values, isStrongPoint != 0 || visible != 0);
  return true;
}

}  // namespace

int16_t artilleryPointerKind(int16_t column, int16_t row) {
  const int16_t firer = firstSelectedUnit();
  const UnitRecord* unit = recordAt(gameDatabase().units, firer);
  const HexCell* cell = hexAt(gameDatabase().hexMap, column, row);
  if (unit == nullptr || cell == nullptr) return kPointerNoMoveNoFire;
  if (hexField(*cell, kBombardTarget) == 0 || unit->canAct != kCanActAndAttack || unit->ifAttackRating == 0) {
    return kPointerNoMoveNoFire;
  }
  if (hexField(*cell, kBombardOutOfReach) != 0) {
    const int16_t distance = hexDistance(unit->column, unit->row, column, row);
    if (distance > unit->artilleryRange) {
      writeFrameNumbers(kOutOfRangeFrames, kOutOfRangeNumber, distance);
      return kPointerOutOfRange;
    }
    if (hexField(*cell, kBombardCount) >= artilleryMaximum(*unit)) return kPointerBombardLimit;
    if (unit->friendlySafeZone != 0) {
      const int16_t nearest = distanceToNearestUnitOfSide(column, row, gameState().sideToMove, -1, false, true);
      writeFrameNumbers(kTooCloseFrames, kTooCloseNumber, nearest);
      if (nearest <= unit->friendlySafeZone) return kPointerTooCloseToOwn;
    }
    if (hexField(*cell, kBattleFoughtMark) != 0) return kPointerNoFireMark;
  }
  return drawTargetFrames(firer, column, row) ? kPointerBombard : kPointerNoMoveNoFire;
}

}  // namespace vostrel
