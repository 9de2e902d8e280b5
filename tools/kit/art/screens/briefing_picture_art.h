#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "kit/picture_files.h"

namespace vostrel::kit::art {

// The screen-size pictures behind the turn-start screen: a side's turn
// picture (no turn named) and its briefing for one turn.
inline constexpr int kBriefingPictureWidth = 1024;
inline constexpr int kBriefingPictureHeight = 768;

struct BriefingPictureText {
  std::string side;                // the side's name, the heading
  std::string turn;                // "Turn 2", or empty on the side's picture for every turn
  std::vector<std::string> lines;  // the briefing, a few short lines
  uint32_t sideColour = 0;         // 0xRRGGBB
};

// 1024 x 768 at 8 bits: the side's colour over a hex grid, the heading
// and turn at the top, the briefing on a panel at the left. The lower right,
// where the turn-start screen puts its buttons and turn message, stays plain.
BmpImage drawBriefingPicture(const BriefingPictureText& text);

}  // namespace vostrel::kit::art
