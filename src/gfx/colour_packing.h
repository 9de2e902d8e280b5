#pragma once

#include <cstdint>

namespace vostrel {

// The display runs at 16 bits per pixel, 5-5-5 (red in bits 10-14, green 5-9,
// blue 0-4) or 5-6-5 (red 11-15, green 5-10, blue 0-4). Every colour written
// into a picture is packed into the current layout by one of these functions.

// Five-bit red, green and blue: the colour-key and pen representation.
struct ColourTriple {
  uint8_t red = 0;
  uint8_t green = 0;
  uint8_t blue = 0;
};

// Magenta, the colour key of every keyed picture.
inline constexpr ColourTriple kColourKeyTriple{31, 0, 31};

// From 8-bit channels; each channel is cut to its top bits first. The 5-5-5
// packers from 8-bit channels and from triples set bit 15.
uint16_t packColour555(uint8_t red, uint8_t green, uint8_t blue);
uint16_t packColour565(uint8_t red, uint8_t green, uint8_t blue);

// From a triple. In 5-6-5 the five green bits become the upper five of six,
// so the lowest green bit is always 0.
uint16_t packColourTriple555(const ColourTriple& colour);
uint16_t packColourTriple565(const ColourTriple& colour);

// The same in the layout `rgb555` names.
uint16_t packColour(bool rgb555, uint8_t red, uint8_t green, uint8_t blue);
uint16_t packColourTriple(bool rgb555, const ColourTriple& colour);

// From 5-bit components 0 to 31, placed as they are without masking.
uint16_t packRgb555(uint16_t red, uint16_t green, uint16_t blue);
uint16_t packRgb565(uint16_t red, uint16_t green, uint16_t blue);

// Layout conversions: 5-6-5 to 5-5-5 drops green's lowest bit; 5-5-5 to 5-6-5
// drops bit 15 and leaves green's lowest bit 0.
uint16_t rgb565To555(uint16_t pixel);
uint16_t rgb555To565(uint16_t pixel);

// 8-bit channels of a pixel; the low bits come out zero, not replicated.
uint8_t red565To8(uint16_t pixel);
uint8_t green565To8(uint16_t pixel);
uint8_t blue16To8(uint16_t pixel);
uint8_t red555To8(uint16_t pixel);
uint8_t green555To8(uint16_t pixel);

// A pixel's 5-bit red, green and blue in bytes 0, 1 and 2 of the result, and
// byte 3 of `value` in byte 3.
uint32_t pixel555ToTriple(uint32_t value, uint16_t pixel);
uint32_t pixel565ToTriple(uint32_t value, uint16_t pixel);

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
