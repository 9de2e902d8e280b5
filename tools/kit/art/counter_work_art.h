#pragma once

#include <array>
#include <cstdint>

#include "kit/picture_files.h"

namespace vostrel::kit::art {

// The counter work picture: the map's hex mask cell, the seven status pips,
// the boxes and end mark of a planned route, the movement icons for sheets
// that have none, and colour-key scratch areas in which counters, flags and
// route boxes are composed.
inline constexpr int kCounterWorkWidth = 560;
inline constexpr int kCounterWorkHeight = 460;
BmpImage drawCounterWorkPicture();

// The hex mask cell, 30 x 32 at (300, 170): each point is coloured by the hex
// that owns it in a 30 x 32 pitch cell whose corner is a hex picture's corner
// - pure green the north-west neighbour, pure red the south-west one, white
// the hex itself.
inline constexpr int kHexMaskCellX = 300;
inline constexpr int kHexMaskCellY = 170;

// Status pip g (6 x 4 at (397 + 7 g, 1)), by the rule that picks it: 0 ready
// to attack and supplied, 1 supplied, 2 ready to attack, 3 plain, 4 out of
// supply, 5 embarked at sea, 6 ready and supplied.
inline constexpr std::array<uint32_t, 7> kStatusPipColours = {0xF08020, 0xF0E020, 0xE02020, 0x30C030,
                                                              0x202020, 0x2060F0, 0xF0F0F0};

}  // namespace vostrel::kit::art
