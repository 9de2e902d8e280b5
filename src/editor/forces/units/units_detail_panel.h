#pragma once

namespace vostrel {

// The current unit's information panel at (820, 620) with its formation and
// its class and movement below, then the grid's changed cells.
void drawUnitsDetailPanel();

}  // namespace vostrel
