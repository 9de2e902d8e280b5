#include "gfx/colour_packing.h"

namespace vostrel {

namespace {

constexpr uint16_t kRgb555Top = 0x8000;

// Red, green and blue in bytes 0 to 2, byte 3 of `value` kept.
uint32_t tripleWord(uint32_t value, uint32_t red, uint32_t green, uint32_t blue) {
  return (value & 0xFF000000u) | blue << 16 | green << 8 | red;
}

}  // namespace

int32_t displayRedShift = 0;
int32_t displayGreenShift = 0;
int32_t displayBlueShift = 0;
uint16_t colourKeyPixel = 0;

uint16_t packColour555(uint8_t red, uint8_t green, uint8_t blue) {
  return static_cast<uint16_t>(kRgb555Top | (red >> 3) << 10 | (green >> 3) << 5 | (blue >> 3));
}

uint16_t packColour565(uint8_t red, uint8_t green, uint8_t blue) {
  return static_cast<uint16_t>((red >> 3) << 11 | (green >> 2) << 5 | (blue >> 3));
}

uint16_t packColourTriple555(const ColourTriple& colour) {
  return static_cast<uint16_t>(kRgb555Top | colour.red << 10 | colour.green << 5 | colour.blue);
}

uint16_t packColourTriple565(const ColourTriple& colour) {
  return static_cast<uint16_t>(colour.red << 11 | colour.green << 6 | colour.blue);
}

uint16_t packColour(bool rgb555, uint8_t red, uint8_t green, uint8_t blue) {
  return rgb555 ? packColour555(red, green, blue) : packColour565(red, green, blue);
}

uint16_t packColourTriple(bool rgb555, const ColourTriple& colour) {
  return rgb555 ? packColourTriple555(colour) : packColourTriple565(colour);
}

uint16_t packRgb555(uint16_t red, uint16_t green, uint16_t blue) {
  return static_cast<uint16_t>(red << 10 | green << 5 | blue);
}

uint16_t packRgb565(uint16_t red, uint16_t green, uint16_t blue) {
  return static_cast<uint16_t>(red << 11 | green << 6 | blue);
}

uint16_t rgb565To555(uint16_t pixel) { return static_cast<uint16_t>((((pixel >> 6) << 5) & 0x7FFF) | (pixel & 0x1F)); }

uint16_t rgb555To565(uint16_t pixel) { return static_cast<uint16_t>((pixel & 0x7FFF) + (pixel & 0x7FE0)); }

uint8_t red565To8(uint16_t pixel) { return static_cast<uint8_t>((pixel >> 11) << 3); }

uint8_t green565To8(uint16_t pixel) { return static_cast<uint8_t>(((pixel >> 5) & 0x3F) << 2); }

uint8_t blue16To8(uint16_t pixel) { return static_cast<uint8_t>((pixel & 0x1F) << 3); }

uint8_t red555To8(uint16_t pixel) { return static_cast<uint8_t>(((pixel >> 10) & 0x1F) << 3); }

uint8_t green555To8(uint16_t pixel) { return static_cast<uint8_t>(((pixel >> 5) & 0x1F) << 3); }

uint32_t pixel555ToTriple(uint32_t value, uint16_t pixel) {
  return tripleWord(value, (pixel >> 10) & 0x1F, (pixel >> 5) & 0x1F, pixel & 0x1F);
}

uint32_t pixel565ToTriple(uint32_t value, uint16_t pixel) {
  return tripleWord(value, pixel >> 11, (pixel >> 6) & 0x1F, pixel & 0x1F);
}

void setDisplayFormat(bool rgb555) {
  displayRedShift = rgb555 ? 10 : 11;
  displayGreenShift = rgb555 ? 5 : 6;
  displayBlueShift = 0;
  colourKeyPixel = rgb555 ? packColour555(255, 0, 255) : packColour565(255, 0, 255);
}

uint16_t packPixelColour(uint16_t red, uint16_t green, uint16_t blue) {
  return static_cast<uint16_t>(red << displayRedShift | green << displayGreenShift | blue);
}

}  // namespace vostrel
