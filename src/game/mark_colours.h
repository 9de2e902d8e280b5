#pragma once

#include <cstdint>

#include "gfx/colour_packing.h"
#include "gfx/system/graphics_system.h"

namespace vostrel {

// The colours the map's marks, outlines and counter tints are drawn in.
struct MarkColour {
  uint8_t red = 0;
  uint8_t green = 0;
  uint8_t blue = 0;
};

inline constexpr MarkColour kBlack{0, 0, 0};
inline constexpr MarkColour kGrey{128, 128, 128};
inline constexpr MarkColour kLightRed{255, 64, 64};
inline constexpr MarkColour kRed{255, 0, 0};
inline constexpr MarkColour kYellow{255, 255, 0};
inline constexpr MarkColour kGreen{0, 192, 0};
inline constexpr MarkColour kBrightGreen{0, 255, 0};
inline constexpr MarkColour kCyan{0, 255, 255};
inline constexpr MarkColour kBlue{64, 64, 255};
inline constexpr MarkColour kTeal{76, 176, 184};
inline constexpr MarkColour kKhaki{204, 188, 100};
inline constexpr MarkColour kPurple{128, 0, 128};
inline constexpr MarkColour kWhite{255, 255, 255};
inline constexpr MarkColour kOlive{192, 192, 0};
inline constexpr MarkColour kBrown{140, 35, 15};

// The 0xBBGGRR form the tints take.
constexpr uint32_t tintColour(MarkColour colour) {
  return static_cast<uint32_t>(colour.blue) << 16 | static_cast<uint32_t>(colour.green) << 8 | colour.red;
}

// A pixel of the running display, as texts and recolours take it.
inline uint16_t displayColour(const GraphicsSystem& graphics, MarkColour colour) {
  return packColour(graphics.qvgsIsRgb555(), colour.red, colour.green, colour.blue);
}

}  // namespace vostrel
