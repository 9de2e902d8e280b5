#pragma once

#include <cstdint>

namespace vostrel {

// The two text systems number their alignments differently. Any other value
// draws from x as the left edge.

inline constexpr int32_t kBitmapAlignLeft = 0;
inline constexpr int32_t kBitmapAlignRightEdge = 1;
inline constexpr int32_t kBitmapAlignCentre = 2;

inline constexpr int32_t kTextAlignLeft = 0;
inline constexpr int32_t kTextAlignCentre = 1;
inline constexpr int32_t kTextAlignRightEdge = 2;

}  // namespace vostrel
