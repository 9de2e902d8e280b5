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

// The function keys on the main screen: F1 / Ctrl+Z undo, F2 dig in, F4 a
// delay detachment, F5-F12 an overlay on or off (key codes 26, 266-277).
void handleOverlayKey(int32_t key);
// Marks the hexes with terrain and a side within `radius` of the hex; with
// `second` also the second mark.
void markHexesInRange(int16_t column, int16_t row, int16_t radius, bool second);
// Paints the active overlay on a marked hex drawn at (x, y) of `picture`.
void drawActiveOverlay(int16_t column, int16_t row, int32_t x, int32_t y, int32_t picture);
// The map redraw's overlay pass: a marked hex inside the scenario area.
void drawHexOverlay(int16_t column, int16_t row, int32_t x, int32_t y, int32_t picture);

}  // namespace vostrel
