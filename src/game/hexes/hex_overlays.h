#pragma once

#include <cstdint>

namespace vostrel {

// Which hex-information overlay the function keys switched on. At most one
// is on; it paints the hexes that carry its mark (word 22 bit 1, and bit 15
// as a second mark) whenever the map is redrawn.
struct HexOverlayState {
  int16_t mode = 0;  // 0 none, 1-5 and 9-11 the overlay kinds
  int16_t on = 0;
};

HexOverlayState& hexOverlayState();

bool isHexOverlayOn();
// Switches an open overlay off before an order, its marks cleared and the
// whole map window asked for.
void closeHexOverlay();
// Clears both overlay marks on every hex of the battle map; the overlay's
// mode and on flag stay as they are.
void clearOverlayHexMarks();

}  // namespace vostrel
