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

// The marks of an operation's area hexes, in the row below the lanes: hex
// symbols blended over the hex (primary, secondary, tertiary, no-go, key
// defensive, vital defensive, main line of resistance), 40 pixels apart from
// x 1, and beside them 11 x 8 marks of the parks and deployments (flags
// 0x10 to 0x800 in order), 12 pixels apart.
inline constexpr int32_t kToolSheetAreaSymbolsY = 421;
enum class AreaSymbol : int32_t { primary, secondary, tertiary, noGo, keyDefensive, vitalDefensive, mainLine };
constexpr int32_t toolSheetAreaSymbolX(AreaSymbol symbol) { return 1 + 40 * static_cast<int32_t>(symbol); }
inline constexpr int32_t kToolSheetAreaMarkWidth = 11;
inline constexpr int32_t kToolSheetAreaMarkHeight = 8;
constexpr int32_t toolSheetAreaMarkX(int32_t mark) { return 281 + 12 * mark; }

}  // namespace vostrel
