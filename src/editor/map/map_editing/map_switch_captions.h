#pragma once

namespace vostrel {

// The captions of the page's fifteen switch buttons, each right-aligned 4
// pixels left of its button and 18 pixels below its top, lit while what the
// button switches is on (a layer, its palette on show, the swatch mode).
// With `invalidate` the grid's area is repainted.
void drawMapToggleButtons(bool invalidate);

}  // namespace vostrel
