#pragma once

#include "kit/picture_files.h"

namespace vostrel::kit::art {

// The editor's own cells of the terrain-feature sheet (picture 31), each a
// 38 x 32 hex on the colour key in a 40 x 35 cell:
// - the sea lane overlays, lane n (1 to 6) at (601 + 40 n, 386): water of the
//   lane's own hue with its number, laid blended over the hexes in the lane;
// - the blank hex at (921, 351), the face of an empty list row;
// - the terrain page's picker hexes: the plain ground hex at (40, 316) that
//   the page lays a road or railway pattern over in the free cell at
//   (641, 316), the cliff at (161, 316), the minor river at (241, 316), the
//   major river at (281, 316), and sea lane n (1 to 6) at (80 (n - 1) + 1, 351).
void drawSeaLaneOverlays(BmpImage& sheet);
void drawBlankListHex(BmpImage& sheet);
void drawTerrainPickerHexes(BmpImage& sheet);
// The marks of an operation's area hexes in the row at y 421: hex symbols at
// (1 + 40 i, 421) for primary, secondary, tertiary, no-go, key defensive,
// vital defensive and main line of resistance, laid blended over a hex; and
// at (281 + 12 j, 421) the 11 x 8 marks of the parks and deployments (HQ,
// sub-standard, artillery, AA, bridge action, pontoon, anti-partisan, exit).
void drawOperationAreaMarks(BmpImage& sheet);

// The sheet rows these cells need.
inline constexpr int kToolSheetCellsBottom = 421 + 35;

}  // namespace vostrel::kit::art
