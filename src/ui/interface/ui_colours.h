#pragma once

#include <cstdint>

namespace vostrel {

// A colour as the screens name it, with its pixel in the display's format.
struct UiColour {
  uint8_t red = 0;
  uint8_t green = 0;
  uint8_t blue = 0;
  uint16_t packed = 0;
};

// The named colours of texts, frames and markers. The packed pixels are
// valid once initUiColours has run after the display mode was set.
struct UiColourTable {
  UiColour colourWhite;
  UiColour colourRed;
  UiColour colourYellow;
  UiColour colourGreen;
  UiColour colourMidGreen;
  UiColour colourDarkGreen;
  UiColour colourCyan;
  UiColour colourBlue;
  UiColour colourPurple;
  UiColour colourOlive;
  UiColour colourAxisSide;  // objective names of the Axis side
  UiColour colourAlliedSide;
  UiColour colourBlack;
  UiColour colourDarkGrey;
  UiColour colourGrey;
  UiColour colourLightGrey;
  UiColour colourKey;  // the transparent colour: filling with it clears a work picture
  UiColour colourLightRed;
  UiColour colourBrown;
};

UiColourTable& uiColours();

// Sets the colours and packs them for the graphics system's display format
// (5-6-5 when there is no graphics system).
void initUiColours();

}  // namespace vostrel
