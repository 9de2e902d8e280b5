#pragma once

#include <cstdint>

namespace vostrel::kit::art {

// Colours (0xRRGGBB) that several pictures share, so that their parts match.
// The dark lines round panels, boxes and labels.
inline constexpr uint32_t kFrame = 0x202020;
// The metal of button frames and battle panel parts.
inline constexpr uint32_t kBrass = 0xB89A58;
// The red and yellow of the map's marks.
inline constexpr uint32_t kMarkRed = 0xD02818;
inline constexpr uint32_t kMarkYellow = 0xF0D020;

}  // namespace vostrel::kit::art
