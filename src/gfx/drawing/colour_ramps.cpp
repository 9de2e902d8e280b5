/*
 * Builds the table of shaded colour ramps that recoloured pictures draw with. Each ramp is
 * interpolated between its two end colours once, and its eight shades are then derived from those
 * 8-bit steps and packed to 16 bits last, so rounding to the display format does not add up.
 */
#include "gfx/drawing/colour_ramps.h"

#include <cstddef>

#include "gfx/colour_packing.h"

namespace vostrel {

namespace {

// An input of 0 to 255 stays in that range, so the narrowing to uint8_t loses nothing. For x =
// 200, shade 0 gives 25, shade 3 gives 150, shade 5 gives 213 and shade 7 gives 241.
int32_t shadeChannel(int32_t x, int32_t shade) {
  switch (shade) {
    case 0:
      return x >> 3;
    case 1:
      return x >> 2;
    case 2:
      return x >> 1;
    case 3:
      return 3 * x / 4;
    case 5:
      return x + (255 - x) / 4;
    case 6:
      return x + (255 - x) / 2;
    case 7:
      return x + (765 - 3 * x) / 4;
    default:
      return x;
  }
}

}  // namespace

RampSteps interpolateRampSteps(const RgbColour& start, const RgbColour& end) {
  RampSteps steps{};
  const int32_t last = kRampStepCount - 1;
  for (int32_t k = 0; k < kRampStepCount; ++k) {
    // Multiplying before dividing makes step 15 land exactly on the end colour. From 64 to 255,
    // step 5 is 64 + 955 / 15 = 127; dividing first would end at 244.
    steps[static_cast<size_t>(k)] = {start.red + k * (end.red - start.red) / last,
                                     start.green + k * (end.green - start.green) / last,
                                     start.blue + k * (end.blue - start.blue) / last};
  }
  return steps;
}

RampPixels shadeRampSteps(const RampSteps& steps, int32_t shade, bool rgb555) {
  RampPixels pixels{};
  for (size_t k = 0; k < steps.size(); ++k) {
    const auto red = static_cast<uint8_t>(shadeChannel(steps[k].red, shade));
    const auto green = static_cast<uint8_t>(shadeChannel(steps[k].green, shade));
    const auto blue = static_cast<uint8_t>(shadeChannel(steps[k].blue, shade));
    pixels[k] = packColour(rgb555, red, green, blue);
  }
  return pixels;
}

ColourRampTable buildColourRampTable(bool rgb555) {
  ColourRampTable table{};
  for (size_t ramp = 0; ramp < kColourRampEnds.size(); ++ramp) {
    const RampSteps steps = interpolateRampSteps(kColourRampEnds[ramp].start, kColourRampEnds[ramp].end);
    for (int32_t shade = 0; shade < kRampShadeCount; ++shade) {
      table[ramp][static_cast<size_t>(shade)] = shadeRampSteps(steps, shade, rgb555);
    }
  }
  return table;
}

}  // namespace vostrel
