#pragma once

#include <array>
#include <cstdint>

namespace vostrel {

// Ramps of 16 colours that the 8-bit picture drawer puts in place of a
// picture's recolourable index range, each in 8 shades from dark to pale.

inline constexpr int32_t kColourRampCount = 12;
inline constexpr int32_t kRampShadeCount = 8;
inline constexpr int32_t kRampStepCount = 16;

// 8-bit channels.
struct RgbColour {
  int32_t red = 0;
  int32_t green = 0;
  int32_t blue = 0;
};

using RampSteps = std::array<RgbColour, kRampStepCount>;
using RampPixels = std::array<uint16_t, kRampStepCount>;
// [ramp][shade][step], pixels in the display format.
using ColourRampTable = std::array<std::array<RampPixels, kRampShadeCount>, kColourRampCount>;

struct ColourRampEnds {
  RgbColour start;
  RgbColour end;
};

inline constexpr std::array<ColourRampEnds, kColourRampCount> kColourRampEnds = {{
    {{150, 150, 150}, {255, 255, 255}},
    {{64, 64, 0}, {255, 255, 0}},
    {{200, 40, 0}, {255, 180, 0}},
    {{64, 0, 0}, {255, 0, 0}},
    {{0, 64, 0}, {0, 255, 0}},
    {{0, 0, 64}, {0, 100, 255}},
    {{0, 64, 64}, {0, 255, 255}},
    {{0, 0, 0}, {50, 50, 50}},
    {{50, 50, 50}, {150, 150, 150}},
    {{45, 0, 64}, {200, 0, 240}},
    {{50, 40, 15}, {180, 120, 75}},
    {{0, 0, 0}, {255, 255, 255}},
}};

// Step k = start + k x (end - start) / 15 per channel, truncated toward zero.
RampSteps interpolateRampSteps(const RgbColour& start, const RgbColour& end);

// The steps as pixels of one shade: 0 to 3 darken (x / 8, x / 4, x / 2,
// 3x / 4), 4 keeps them, 5 to 7 lighten toward white.
RampPixels shadeRampSteps(const RampSteps& steps, int32_t shade, bool rgb555);

ColourRampTable buildColourRampTable(bool rgb555);

}  // namespace vostrel
