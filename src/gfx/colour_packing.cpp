/*
 * Holds the display's 16-bit layout as shared shifts and a key pixel, which setDisplayFormat sets
 * together and packPixelColour reads.
 */
#include "gfx/colour_packing.h"

namespace vostrel {

int32_t displayRedShift = 0;
int32_t displayGreenShift = 0;
int32_t displayBlueShift = 0;
uint16_t colourKeyPixel = 0;

void setDisplayFormat(bool rgb555) {
  displayRedShift = rgb555 ? 10 : 11;
  displayGreenShift = rgb555 ? 5 : 6;
  displayBlueShift = 0;
  // Gives 0xFC1F in 5-5-5, bit 15 included, and 0xF81F in 5-6-5.
  colourKeyPixel = rgb555 ? packColour555(255, 0, 255) : packColour565(255, 0, 255);
}

uint16_t packPixelColour(uint16_t red, uint16_t green, uint16_t blue) {
  return static_cast<uint16_t>(red << displayRedShift | green << displayGreenShift | blue);
}

}  // namespace vostrel
