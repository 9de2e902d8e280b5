/*
 * Holds the one record of open phase panels, built zeroed on first call and shared by reference.
 */
#include "game/panels/phase_panels/phase_panel_state.h"

namespace vostrel {

PhasePanelState& phasePanelState() {
  static PhasePanelState state;
  return state;
}

int16_t isDropZonePanelOpen() { return phasePanelState().dropZonePanelOpen; }

int16_t isCapturePanelOpen() { return phasePanelState().capturePanelOpen; }

}  // namespace vostrel
