#pragma once

#include "screens/info_popup/info_page.h"

namespace vostrel {

class GraphicsSystem;

// Draws every item of a composed page into picture 22, in order, over what
// is there. The caller holds the display lock.
void drawInfoPage(GraphicsSystem& graphics, const InfoPage& page);

}  // namespace vostrel
