#pragma once

namespace vostrel {

// Scrolls the map view so that the selected hex stands in its middle;
// nothing while no hex is selected.
void centreViewOnSelection();

}  // namespace vostrel
