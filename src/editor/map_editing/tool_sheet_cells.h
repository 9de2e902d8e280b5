#pragma once

#include <cstdint>

namespace vostrel {

// The cells of the editor's tool sheet (picture 31) the map editing page
// and the build map page draw from, each a hex one pixel in from its 40 x 35
// cell.
inline constexpr int32_t kToolSheetPicture = 31;
inline constexpr int32_t kToolSheetBlankHexX = 921;
inline constexpr int32_t kToolSheetBlankHexY = 351;

// The overlay of sea lane 1-6.
constexpr int32_t toolSheetLaneX(int32_t lane) { return 601 + 40 * lane; }
inline constexpr int32_t kToolSheetLaneY = 386;

}  // namespace vostrel
