#pragma once

#include <array>
#include <cstdint>

namespace vostrel {

// The shape of one map hex in its 38 x 32 box: row r skips `skip` pixels,
// covers `run` pixels and skips `skip` again, pointed at the left and right.
inline constexpr int32_t kHexBoxWidth = 38;
inline constexpr int32_t kHexBoxHeight = 32;

struct HexMaskRow {
  uint8_t skip = 0;
  uint8_t run = 0;
};

inline constexpr std::array<HexMaskRow, kHexBoxHeight> hexMask = {{
    {8, 22}, {7, 24}, {7, 24}, {6, 26}, {6, 26}, {5, 28}, {5, 28}, {4, 30}, {4, 30}, {3, 32}, {3, 32},
    {2, 34}, {2, 34}, {1, 36}, {1, 36}, {0, 38}, {0, 38}, {1, 36}, {1, 36}, {2, 34}, {2, 34}, {3, 32},
    {3, 32}, {4, 30}, {4, 30}, {5, 28}, {5, 28}, {6, 26}, {6, 26}, {7, 24}, {7, 24}, {8, 22},
}};

static_assert(sizeof(hexMask) == 64);

}  // namespace vostrel
