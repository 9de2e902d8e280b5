/*
 * Holds the one state object shared by the operation area page's code, created on first use and
 * reset in place so that pointers to its plain fields stay valid.
 */
#include "editor/plans/ai_operations/operation_area/operation_area_state.h"

namespace vostrel {

OperationAreaState& operationAreaState() {
  static OperationAreaState state;
  return state;
}

void resetOperationAreaState() { operationAreaState() = OperationAreaState{}; }

void setOperationAreaSource(std::vector<AiAreaHex>* hexes, int16_t formation, uint8_t variant, uint8_t region) {
  OperationAreaState& state = operationAreaState();
  // The list is borrowed, not copied, so it must stay alive and in place until the page is left.
  state.source = hexes;
  state.formation = formation;
  state.variant = variant;
  state.region = region;
}

}  // namespace vostrel
