#pragma once

#include <cstdint>

namespace vostrel {

// The panels that open at the start of a phase over the foot of the map
// window: the drop zones to place and the captures that make a country
// surrender. While one is open the map and the main screen's buttons wait.
struct PhasePanelState {
  int16_t dropZonePanelOpen = 0;
  int16_t capturePanelOpen = 0;
};

PhasePanelState& phasePanelState();
int16_t isDropZonePanelOpen();
int16_t isCapturePanelOpen();

}  // namespace vostrel
