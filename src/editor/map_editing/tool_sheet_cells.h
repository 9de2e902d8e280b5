#pragma once

#include <cstdint>

namespace vostrel {

// The cells of the editor's tool sheet (picture 31) the map editing page
// and the build map page draw from, each a hex one pixel in from its 40 x 35
// cell.
inline constexpr int32_t kToolSheetPicture = 31;
inline constexpr int32_t kToolSheetBlankHexX = 921;
inline constexpr int32_t kToolSheetBlankHexY = 351;

// The hexside pieces, a row of six by direction (north first, clockwise) for
// each feature, at a 40-pixel pitch.
inline constexpr int32_t kToolSheetPiecePitch = 40;
inline constexpr int32_t kToolSheetHexsidePiecesY = 281;
inline constexpr int32_t kMinorRiverPiecesX = 1;
inline constexpr int32_t kMajorRiverPiecesX = 241;
inline constexpr int32_t kCliffPiecesX = 481;

// The overlay of sea lane 1-6.
constexpr int32_t toolSheetLaneX(int32_t lane) { return 601 + 40 * lane; }
inline constexpr int32_t kToolSheetLaneY = 386;

}  // namespace vostrel
