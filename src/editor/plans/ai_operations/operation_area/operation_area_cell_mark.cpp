/*
 * Answers whether a hex lies outside the edited operation's region and, given a picture, darkens
 * it there in place.
 */
#include "editor/plans/ai_operations/operation_area/operation_area_cell_mark.h"

#include "editor/plans/ai_operations/operation_area/operation_area_hexes.h"
#include "editor/plans/ai_operations/operation_area/operation_area_state.h"
#include "gfx/system/ready_graphics.h"

namespace vostrel {

namespace {

constexpr int32_t kOperationAreaCellMarkLevel = 8;
constexpr uint32_t kOperationAreaCellMarkColour = 0x000000;  // a darkening

}  // namespace

bool drawOperationAreaCellMark(int16_t column, int16_t row, int32_t x, int32_t y, int32_t picture) {
  const OperationAreaState& state = operationAreaState();
  if (state.variant == 0 || state.formation == kOperationAreaNoFormation) return false;
  if (!isHexOutsideOperationRegion(column, row)) return false;
  // A query ends here, so it gets its answer even while the graphics system is not ready; a real
  // draw in that state returns false.
  if (picture == 0) return true;
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return false;
  graphics->qvgsTintHex(picture, x, y, picture, x, y, kOperationAreaCellMarkLevel, kOperationAreaCellMarkColour);
  return true;
}

}  // namespace vostrel
