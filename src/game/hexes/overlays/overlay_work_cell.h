#pragma once

#include <cstdint>

#include "data/records/map/hex_cell.h"
#include "game/mark_colours.h"

namespace vostrel {

class GraphicsSystem;

// The network and bridge overlays compose a hex in a 40 x 34 work cell, a
// pixel wider than the hex on each side so that the outlines drawn around
// its shapes fit, and then put the whole cell over the hex.

// Clears the work cell to the colour key.
void clearOverlayWorkCell(GraphicsSystem& graphics);
// The network sheet's pattern of the `mask` of directions, from the sheet
// block at `base`, copied hex-shaped into the work cell.
void copyNetworkPattern(GraphicsSystem& graphics, int32_t base, int mask, bool keyed);
// The bit of each direction whose hexside word has any of `bits`.
int hexsideMask(const HexCell& cell, uint16_t bits);
// For each direction, 5 down to 0, whose hexside has any of `bits`: its
// blown or its intact bridge cell over the work cell.
void addNetworkBridges(GraphicsSystem& graphics, const HexCell& cell, uint16_t bits);
// The marker sheet's intact bridge over the hexside in `direction`.
void addIntactBridge(GraphicsSystem& graphics, int direction);
// The hex-sized area at (0, 0) of `source` blended over the shapes of the
// work cell at `level`, its key pixels left as they are.
void blendOverOverlayWorkCell(GraphicsSystem& graphics, int32_t source, int32_t level);
// A one-pixel ring in the colour around the shapes of the work cell.
void outlineOverlayWorkCell(GraphicsSystem& graphics, MarkColour colour);
// The networks' outlines: yellow, red on a hex the other side holds, then black.
void outlineNetwork(GraphicsSystem& graphics, const HexCell& cell);
// The work cell over the hex drawn at (x, y) of `picture`, colour-keyed.
void copyOverlayWorkCell(GraphicsSystem& graphics, int32_t picture, int32_t x, int32_t y);
// The same, blended over the hex at `level`.
void blendOverlayWorkCell(GraphicsSystem& graphics, int32_t picture, int32_t x, int32_t y, int32_t level);

}  // namespace vostrel
