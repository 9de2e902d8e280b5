#pragma once

#include <cstdint>

namespace vostrel {

// Rebuilds the bridge and pontoon bits of every hexside, and `pontoonHex`,
// over the whole map: each bridge marks the side at both its ends with its
// state and rules; each laid pontoon marks its side as seen from both hexes.
void recomputeBridgeHexsides(bool clearOnly);

// The bridge with an end at (column, row) facing `direction`; -1 when none.
int16_t findBridgeAtHexside(int column, int row, int direction);

// As findBridgeAtHexside, passing by bridges whose first end lacks a column
// or a row (not placed on this map).
int16_t bridgeIndexAtHexside(int column, int row, int direction);

}  // namespace vostrel
