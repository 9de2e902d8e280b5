#pragma once

#include <cstdint>

namespace vostrel {

// The display runs at 16 bits per pixel, 5-5-5 (red in bits 10-14, green 5-9,
// blue 0-4) or 5-6-5 (red 11-15, green 5-10, blue 0-4). Every colour written
// into a picture is packed into the current layout by one of these functions,
// inline so that whole-picture conversions make no call per pixel.

// Five-bit red, green and blue: the colour-key and pen representation.
struct ColourTriple {
  uint8_t red = 0;
  uint8_t green = 0;
  uint8_t blue = 0;
};

// Magenta, the colour key of every keyed picture.
inline constexpr ColourTriple kColourKeyTriple{31, 0, 31};

// Bit 15, which the 5-5-5 packers set.
inline constexpr uint16_t kRgb555Top = 0x8000;

// Red, green and blue in bytes 0 to 2, byte 3 of `value` kept.
inline uint32_t colourTripleWord(uint32_t value, uint32_t red, uint32_t green, uint32_t blue) {
  return (value & 0xFF000000u) | blue << 16 | green << 8 | red;
}

// From 8-bit channels; each channel is cut to its top bits first. The 5-5-5
// packers from 8-bit channels and from triples set bit 15.
inline uint16_t packColour555(uint8_t red, uint8_t green, uint8_t blue) {
  return static_cast<uint16_t>(kRgb555Top | (red >> 3) << 10 | (green >> 3) << 5 | (blue >> 3));
}
inline uint16_t packColour565(uint8_t red, uint8_t green, uint8_t blue) {
  return static_cast<uint16_t>((red >> 3) << 11 | (green >> 2) << 5 | (blue >> 3));
}

// From a triple. In 5-6-5 the five green bits become the upper five of six,
// so the lowest green bit is always 0.
inline uint16_t packColourTriple555(const ColourTriple& colour) {
  return static_cast<uint16_t>(kRgb555Top | colour.red << 10 | colour.green << 5 | colour.blue);
}
inline uint16_t packColourTriple565(const ColourTriple& colour) {
  return static_cast<uint16_t>(colour.red << 11 | colour.green << 6 | colour.blue);
}

// The same in the layout `rgb555` names.
inline uint16_t packColour(bool rgb555, uint8_t red, uint8_t green, uint8_t blue) {
  return rgb555 ? packColour555(red, green, blue) : packColour565(red, green, blue);
}
inline uint16_t packColourTriple(bool rgb555, const ColourTriple& colour) {
  return rgb555 ? packColourTriple555(colour) : packColourTriple565(colour);
}

// From 5-bit components 0 to 31, placed as they are without masking.
inline uint16_t packRgb555(uint16_t red, uint16_t green, uint16_t blue) {
  return static_cast<uint16_t>(red << 10 | green << 5 | blue);
}
inline uint16_t packRgb565(uint16_t red, uint16_t green, uint16_t blue) {
  return static_cast<uint16_t>(red << 11 | green << 6 | blue);
}

// Layout conversions: 5-6-5 to 5-5-5 drops green's lowest bit; 5-5-5 to 5-6-5
// drops bit 15 and leaves green's lowest bit 0.
inline uint16_t rgb565To555(uint16_t pixel) {
  return static_cast<uint16_t>((((pixel >> 6) << 5) & 0x7FFF) | (pixel & 0x1F));
}
inline uint16_t rgb555To565(uint16_t pixel) { return static_cast<uint16_t>((pixel & 0x7FFF) + (pixel & 0x7FE0)); }

// 8-bit channels of a pixel; the low bits come out zero, not replicated.
inline uint8_t red565To8(uint16_t pixel) { return static_cast<uint8_t>((pixel >> 11) << 3); }
inline uint8_t green565To8(uint16_t pixel) { return static_cast<uint8_t>(((pixel >> 5) & 0x3F) << 2); }
inline uint8_t blue16To8(uint16_t pixel) { return static_cast<uint8_t>((pixel & 0x1F) << 3); }
inline uint8_t red555To8(uint16_t pixel) { return static_cast<uint8_t>(((pixel >> 10) & 0x1F) << 3); }
inline uint8_t green555To8(uint16_t pixel) { return static_cast<uint8_t>(((pixel >> 5) & 0x1F) << 3); }

// A pixel's 5-bit red, green and blue in bytes 0, 1 and 2 of the result, and
// byte 3 of `value` in byte 3.
inline uint32_t pixel555ToTriple(uint32_t value, uint16_t pixel) {
  return colourTripleWord(value, (pixel >> 10) & 0x1F, (pixel >> 5) & 0x1F, pixel & 0x1F);
}
inline uint32_t pixel565ToTriple(uint32_t value, uint16_t pixel) {
  return colourTripleWord(value, pixel >> 11, (pixel >> 6) & 0x1F, pixel & 0x1F);
}

// The display format as the display set-up read it. Pixel code unpacks and
// packs channels by these shifts instead of testing the format per pixel.
// All are 0 until the display is first set up.
extern int32_t displayRedShift;
extern int32_t displayGreenShift;
extern int32_t displayBlueShift;
extern uint16_t colourKeyPixel;

// Sets the four display format values for a 5-5-5 or a 5-6-5 display. The
// display set-up calls it before any drawing can run.
void setDisplayFormat(bool rgb555);

// Packs 5-bit components by the display format's shifts: packRgb555 of them on
// a 5-5-5 display, packRgb565 on a 5-6-5 one. No masking, no test of the
// format, no lock: it runs once per pixel in the pixel effects.
uint16_t packPixelColour(uint16_t red, uint16_t green, uint16_t blue);

}  // namespace vostrel
