/*
 * Hands the stored selected hex to centreViewOn as a real move, not a test, without forcing a full
 * redraw.
 */
#include "game/view/selection_centring.h"

#include "game/hexes/contents/hex_contents_state.h"
#include "game/view/map_viewport.h"

namespace vostrel {

void centreViewOnSelection() {
  const HexContentsState& state = hexContentsState();
  if (state.hexSelected == 0) return;
  centreViewOn(state.selectedColumn, state.selectedRow, false, false);
}

}  // namespace vostrel
