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
// The labels whose texts are black letters edged in white (the title, the
// country's name): the white edge is most of those letters' pixels, so the
// label is dark enough for it to read at 3 to 1 or better, and the black at
// more than 6 to 1.
inline constexpr uint32_t kLabelTan = 0xA08C64;
// The editor pages' title strip, for the same letters.
inline constexpr uint32_t kLabelSlate = 0x647896;

}  // namespace vostrel::kit::art
