#pragma once

#include <array>
#include <cstdint>

#include "kit/picture_files.h"

namespace vostrel::kit::art {

// The counter work picture: the map's hex mask and hexside mask cells, the
// seven status pips, the boxes and end mark of a planned route, the movement
// icons for sheets that have none, the overview's battle marker and arrows,
// colour-key scratch areas in which counters, flags and route boxes are
// composed, the side panels' cells (counter_work_panel_art.h) and the
// information pop-up's cells (info_popup_icons_art.h), whose supply icons at
// x 611 set the width.
inline constexpr int kCounterWorkWidth = 648;
inline constexpr int kCounterWorkHeight = 528;
BmpImage drawCounterWorkPicture();

// The hex mask cell, 30 x 32 at (300, 170): each point is coloured by the hex
// that owns it in a 30 x 32 pitch cell whose corner is a hex picture's corner
// - pure green the north-west neighbour, pure red the south-west one, white
// the hex itself.
inline constexpr int kHexMaskCellX = 300;
inline constexpr int kHexMaskCellY = 170;

// The hexside mask cell, 30 x 32 at (340, 170), over the same pitch cell:
// each point is coloured by the nearest hexside of the hex that owns it (the
// hex mask's owner), hexside d (0 north, clockwise) in kHexsideMaskColours[d].
// Read as 5-bit components they are (0, 31, 0), (31, 31, 31), (31, 31, 0),
// (0, 0, 31), (0, 31, 31) and (31, 0, 0): the editor's hexside pointer
// shapes 18, 19, 20, 22, 23 and 24.
inline constexpr int kHexsideMaskCellX = 340;
inline constexpr int kHexsideMaskCellY = 170;
inline constexpr std::array<uint32_t, 6> kHexsideMaskColours = {0x00FF00, 0xFFFFFF, 0xFFFF00,
                                                                0x0000FF, 0x00FFFF, 0xFF0000};

// The overview's battle marker, 23 x 18 at (282, 1), and its four 18 x 14
// arrows at x 536 / 555 and y 1 / 16, the tip in the left / right and top /
// bottom corner.
inline constexpr int kBattleMarkerX = 282;
inline constexpr int kBattleMarkerY = 1;
inline constexpr int kOverviewArrowLeftX = 536;
inline constexpr int kOverviewArrowRightX = 555;
inline constexpr int kOverviewArrowTopY = 1;
inline constexpr int kOverviewArrowBottomY = 16;

// The withdrawn mark, 26 x 26 at (82, 1): a red cross on the colour key, laid
// over the counter of a unit lost from play.
inline constexpr int kWithdrawnMarkX = 82;
inline constexpr int kWithdrawnMarkY = 1;

// Status pip g (6 x 4 at (397 + 7 g, 1)), by the rule that picks it: 0 ready
// to attack and supplied, 1 supplied, 2 ready to attack, 3 plain, 4 out of
// supply, 5 embarked at sea, 6 ready and supplied.
inline constexpr std::array<uint32_t, 7> kStatusPipColours = {0xF08020, 0xF0E020, 0xE02020, 0x30C030,
                                                              0x202020, 0x2060F0, 0xF0F0F0};

}  // namespace vostrel::kit::art
