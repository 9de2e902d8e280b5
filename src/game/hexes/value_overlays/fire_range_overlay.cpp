#include "data/game_database.h"
#include "game/hexes/value_overlays/fire_overlay_unit.h"
#include "game/hexes/value_overlays/hex_value_overlay_kinds.h"
#include "rules/computer_opponent_services.h"
#include "rules/map/selection/bombardment_targets.h"
#include "rules/map/queries/map_queries_fire.h"
#include "rules/map/selection/selected_stack.h"

namespace vostrel {

namespace {

constexpr int32_t kUnitTargetCell = 72;
constexpr int32_t kStrongPointTargetCell = 73;
constexpr int32_t kTargetBlend = 10;
// A target bombarded as often as the country may this turn is drawn faintly.
constexpr int32_t kSpentTargetCell = 40;
constexpr int32_t kSpentTargetBlend = 2;

// The pips, 4 x 4 in the small-marks picture: hits on units, other
// bombardments, bombardments still open.
constexpr int32_t kPipPicture = 17;
constexpr int32_t kPipSize = 4;
constexpr int32_t kPipRow = 232;
constexpr int32_t kHitPipX = 422;
constexpr int32_t kBombardedPipX = 427;
constexpr int32_t kOpenPipX = 432;
constexpr int32_t kFirstPipX = 8;
constexpr int32_t kPipPitch = 6;
constexpr int32_t kPipY = 1;

void drawBombardmentPips(const HexInDrawing& hex, int limit) {
  const uint16_t hits = hexField(hex.cell, kUnitHitCount);
  const uint16_t bombardments = hexField(hex.cell, kBombardCount);
  for (int pip = 0; pip < limit; ++pip) {
    const int32_t sourceX = pip < hits ? kHitPipX : pip < bombardments ? kBombardedPipX : kOpenPipX;
    hex.graphics.qvgsTrans(kPipPicture, sourceX, kPipRow, kPipSize, kPipSize, hex.picture,
                           hex.x + kFirstPipX + kPipPitch * pip, hex.y + kPipY);
  }
}

}  // namespace

void drawFireRangeOverlayHex(const HexInDrawing& hex) {
  const bool holdsStrongPoint = strongPoint(hex.cell) != kNoIndex;
  if (topUnit(hex.cell) == kNoIndex && !holdsStrongPoint) return;
  if (hexField(hex.cell, kBombardTarget) == 0 || computerOpponent().isComputerMoving() != 0) return;
  IndirectFireValues values;
  if (!hexCombatValues(firstSelectedUnit(), hex.column, hex.row, values)) return;

  const int limit = countryArtilleryMaximum(fireOverlayUnit().country);
  // Recolouring black as black leaves a plain blend.
  if (hexField(hex.cell, kBombardCount) >= limit) {
    blendMarkerCell(hex, kSpentTargetCell, kSpentTargetBlend, kBlack);
  } else {
    blendMarkerCell(hex, holdsStrongPoint ? kStrongPointTargetCell : kUnitTargetCell, kTargetBlend, kBlack);
  }
  // No pips where the target pointer shows the large symbol (a gun on a naval lane).
  if (limit != 0 && !values.naval) drawBombardmentPips(hex, limit);
}

}  // namespace vostrel
