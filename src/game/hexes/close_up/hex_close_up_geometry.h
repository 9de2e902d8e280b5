#pragma once

#include <array>
#include <cstdint>

#include "game/counters/counter_sheet_cells.h"

namespace vostrel {

// Where the close-up's pieces stand in its 104 x 104 box and where their
// cells lie in the battle-parts sheet (picture 30), the cliff sheet
// (picture 31) and the panel-parts sheet (picture 48). The artists draw the
// sheets to these numbers, so they are fixed.

struct BoxSize {
  int32_t width = 0;
  int32_t height = 0;
};

// Everything that differs from one hexside direction to the next; points
// named "source" lie in a sheet, the others in the box.
struct CloseUpHexside {
  SheetPoint strip;
  BoxSize stripSize;
  SheetPoint cliffSource;  // picture 31
  SheetPoint stripSource;  // picture 30; rows below it hold the other strip kinds
  SheetPoint bridgeSetting;
  SheetPoint mark;
  int32_t arrowSourceX = 0;
  BoxSize arrowSize;
  SheetPoint arrow;
  int32_t roadSourceX = 0;  // also the intact bridge's
  int32_t railwaySourceX = 0;
  int32_t pieceWidth = 0;
  SheetPoint piece;
  int32_t blownBridgeSourceX = 0;
  SheetPoint blownBridge;
};

// By direction 0 N, 1 NE, 2 SE, 3 S, 4 SW, 5 NW, in the order of the fields.
// clang-format off
inline constexpr std::array<CloseUpHexside, 6> kCloseUpHexsides{{
    {{24, 1},  {56, 17}, {1000, 300}, {161, 1},  {42, 0},  {45, 2},  155, {21, 12}, {42, 21}, 155, 316, 9,  {47, 20}, 155, {42, 18}},
    {{80, 1},  {23, 51}, {1057, 300}, {218, 1},  {82, 17}, {88, 23}, 177, {15, 16}, {70, 29}, 165, 326, 25, {66, 29}, 176, {68, 27}},
    {{80, 52}, {23, 51}, {1081, 300}, {242, 1},  {82, 68}, {88, 65}, 193, {15, 16}, {70, 59}, 191, 352, 25, {66, 57}, 197, {68, 55}},
    {{24, 86}, {56, 17}, {1000, 318}, {161, 19}, {42, 85}, {45, 86}, 209, {21, 12}, {42, 72}, 217, 378, 9,  {47, 69}, 155, {42, 67}},
    {{1, 52},  {23, 51}, {1105, 300}, {266, 1},  {2, 68},  {2, 65},  231, {15, 16}, {19, 59}, 227, 388, 25, {13, 57}, 176, {16, 55}},
    {{1, 1},   {23, 51}, {1129, 300}, {290, 1},  {2, 17},  {2, 23},  247, {15, 16}, {19, 29}, 253, 414, 25, {13, 29}, 197, {16, 27}},
}};
// clang-format on

// The box is composed in the work picture (17) at this corner, then copied out.
inline constexpr SheetPoint kCloseUpWorkArea{203, 422};
inline constexpr int32_t kCloseUpSide = 104;

// The hex itself, and the centre's own minefield or detachment.
inline constexpr SheetPoint kCloseUpHexPlace{33, 36};
inline constexpr SheetPoint kCloseUpCentreMarkPlace{45, 43};

// Strip rows below the direction's strip source, by what lies on the hexside.
inline constexpr int32_t kMajorRiverStripRow = 0;
inline constexpr int32_t kMinorRiverStripRow = 52;
inline constexpr int32_t kUncontrolledStripRow = 263;

// The bridge-setting symbol of picture 48.
inline constexpr SheetPoint kBridgeSettingCell{81, 515};
inline constexpr SheetPoint kBlownBridgeSettingCell{81, 535};
inline constexpr BoxSize kBridgeSettingSize{20, 19};

// Minefield and detachment marks, 14 x 16. The plain view shows their level:
// column by level 1-3, row by kind.
inline constexpr BoxSize kCloseUpMarkSize{14, 16};
inline constexpr std::array<int32_t, 3> kMarkerLevelColumns{268, 283, 298};
inline constexpr int32_t kMinefieldLevelRow = 110;
inline constexpr int32_t kDetachmentLevelRow = 127;
// The attack views show only the kind, and the enemy stacks that outweigh the neighbour.
inline constexpr SheetPoint kAttackDetachmentCell{133, 139};
inline constexpr SheetPoint kAttackMinefieldCell{128, 51};
inline constexpr SheetPoint kOutweighedCell{145, 51};

// Arrow rows by style 1-3; the unshifted row is the committed attackers' arrow.
inline constexpr std::array<int32_t, 3> kArrowStyleRows{110, 144, 178};
inline constexpr int32_t kUncommittedArrowShift = 17;

// The direct-attack symbol stands 2 pixels up and left of the mark.
inline constexpr int32_t kDirectAttackSymbolInset = 2;

// Digit columns of the direct-attack symbol: the number needed by whether
// attackers are committed, the die by whether it reached the number.
inline constexpr int32_t kEligibleNumberColumn = 389;
inline constexpr int32_t kCommittedNumberColumn = 372;
inline constexpr int32_t kNoTargetNumberColumn = 338;
inline constexpr int32_t kDieHitColumn = 372;
inline constexpr int32_t kDieMissColumn = 440;
inline constexpr int32_t kDieHitOffset = 100;

// Road, railway and bridge pieces, 15 rows high.
inline constexpr int32_t kPieceHeight = 15;
inline constexpr int32_t kMajorRoadPieceRow = 230;
inline constexpr int32_t kMinorRoadPieceRow = 214;
inline constexpr int32_t kRailwayPieceRow = 306;
inline constexpr int32_t kIntactBridgePieceRow = 246;
inline constexpr int32_t kBlownBridgePieceRow = 89;
inline constexpr BoxSize kBlownBridgePieceSize{20, 19};

}  // namespace vostrel
