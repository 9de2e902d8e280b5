#pragma once

namespace vostrel {

// The finder's area over the left of the placement panel, and its line of
// counts under the type buttons. Each clear fills with the colour key under
// the display lock, so that the screen background shows through.
void clearFinderArea();
void clearFinderCountLine();
void invalidateFinderArea();

}  // namespace vostrel
