#pragma once

#include <cstdint>

namespace vostrel {

class GraphicsSystem;

// A plain panel framed in black that a page draws into the screen's
// background, so that its texts stand on one ground and not across the
// edges and hexes of the picture it shares with the title.
struct PagePanel {
  int16_t x = 0;
  int16_t y = 0;
  int16_t w = 0;
  int16_t h = 0;
  uint8_t red = 0;
  uint8_t green = 0;
  uint8_t blue = 0;
};

void drawPagePanel(GraphicsSystem& graphics, const PagePanel& panel);

}  // namespace vostrel
