#include "game/hexes/ground/hex_edge_patterns.h"

#include <cstddef>

namespace vostrel {

const std::array<uint8_t, 64> kHexEdgePatternTable{
    63, 1,  2,  4,  8,  16, 32, 3,  6,  12, 24, 48, 33, 35, 7,  14, 28, 56, 49, 30, 60, 57,
    51, 39, 15, 62, 61, 59, 55, 47, 31, 54, 45, 27, 25, 50, 37, 11, 22, 44, 13, 26, 52, 41,
    19, 38, 34, 5,  10, 20, 40, 17, 42, 21, 29, 58, 53, 43, 23, 46, 9,  18, 36, 0,
};

namespace {

// The table read backwards, so a redraw of every hex on the screen looks each
// mask up at once instead of scanning. Since every mask occurs once, this is
// the offset a scan from 63 down would find.
std::array<int16_t, 64> offsetsByMask() {
  std::array<int16_t, 64> offsets{};
  for (size_t offset = 0; offset < kHexEdgePatternTable.size(); ++offset) {
    offsets[kHexEdgePatternTable[offset]] = static_cast<int16_t>(offset);
  }
  return offsets;
}

constexpr int16_t kNoEdgesOffset = 63;

}  // namespace

int16_t edgePatternOffset(uint8_t mask) {
  static const std::array<int16_t, 64> offsets = offsetsByMask();
  return mask < offsets.size() ? offsets[mask] : kNoEdgesOffset;
}

}  // namespace vostrel
