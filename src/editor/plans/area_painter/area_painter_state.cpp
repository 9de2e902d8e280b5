/*
 * Holds the painter's single shared state, created on first use, and lets another page leave hexes
 * and a callback for the next opening.
 */
#include "editor/plans/area_painter/area_painter_state.h"

#include <utility>

namespace vostrel {

AreaPainterState& areaPainterState() {
  static AreaPainterState state;
  return state;
}

// Assigns into the existing object, so references and field addresses taken earlier still point at
// the live state.
void resetAreaPainterState() { areaPainterState() = AreaPainterState{}; }

void handAreaToPainter(const std::vector<AreaHex>& hexes, AreaHexStore store) {
  AreaPainterState& state = areaPainterState();
  state.handed = hexes;
  state.store = std::move(store);
}

}  // namespace vostrel
