#pragma once

#include <cstdint>

#include "gfx/system/graphics_system.h"
#include "ui/text_fit/text_fit.h"

namespace vostrel {

// The bar's first line as it is drawn: the heading as it fits the bar's
// strip, in the font that draws it, with the top-left corner of its text.
struct TopBarHeading {
  FittedText shown;
  int32_t x = 0;
  int32_t y = 0;
};
TopBarHeading topBarHeading(GraphicsSystem& graphics);

// The block at the top of the right column: the scenario's name, the turn's
// ground and weather, "turn of last turn" and the current country's
// condition; "Finished" once the game is over; in the editor the page's title
// (setTopBarText, top_bar_text.h).
void drawTopBar();

}  // namespace vostrel
