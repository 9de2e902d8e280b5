#pragma once

#include <cstdint>

namespace vostrel {

// A click at (x, y) on the stack panel. While the battle panel is open and
// its battle not yet resolved, the clicked unit is committed to or withdrawn
// from the battle; otherwise its stack is selected with it as lead.
void handleStackPanelCommand(int32_t x, int32_t y);

}  // namespace vostrel
