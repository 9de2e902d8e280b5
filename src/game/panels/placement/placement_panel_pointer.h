#pragma once

#include <cstdint>

#include "ui/input/input_event.h"

namespace vostrel {

// The placement panel's top-left corner on the screen in the current layout.
void placementPanelOrigin(int32_t& x, int32_t& y);
// Whether the pointer lies on the panel's buttons, which keep their own
// pointer shape: only on the main screen and while no move is animated.
bool isInPlacementPanel(const InputEvent& event);

}  // namespace vostrel
