/*
 * Holds the finder's one shared state, created on first use and kept until the program ends.
 */
#include "game/panels/unit_finder/unit_finder_state.h"

namespace vostrel {

UnitFinderState& unitFinderState() {
  static UnitFinderState state;
  return state;
}

int16_t isUnitFinderOpen() { return unitFinderState().unitFinderOpen; }

void setUnitFinderOpen(int16_t flag) { unitFinderState().unitFinderOpen = flag; }

}  // namespace vostrel
