#pragma once

#include <cstdint>

namespace vostrel {

// The sheet of hex-sized marks (grid, bridges, front-line edges...): 38 x 32
// hex cells, 16 to a row.
inline constexpr int32_t kMarkerSheetPicture = 19;
inline constexpr int32_t kMarkerSheetColumns = 16;
// The network sheet: the patterns of roads, railways and rivers, and the cliffs.
inline constexpr int32_t kNetworkSheetPicture = 31;

}  // namespace vostrel
