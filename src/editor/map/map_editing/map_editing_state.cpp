/*
 * Holds the one map editing state, created on first use and shared by reference.
 */
#include "editor/map/map_editing/map_editing_state.h"

namespace vostrel {

MapEditingState& mapEditingState() {
  static MapEditingState state;
  return state;
}

void resetMapEditingState() { mapEditingState() = MapEditingState{}; }

}  // namespace vostrel
