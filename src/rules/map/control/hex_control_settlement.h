#pragma once

#include <cstdint>

namespace vostrel {

// The plain holder of a control value: a hex taken this turn (3, 4) belongs
// to the side that took it (2, 1); other values are returned as they are.
uint16_t settledControl(uint16_t control);

// At the change of side, with the side to move already the new side S: hexes
// taken this turn become plain 1 or 2; then up to two enclosure passes give S
// each hex of another side without an enemy unit or strong point on it and
// without an enemy unit next to it, whose neighbours are four or more of S's,
// or only S's. Ends with a request to redraw the whole map.
void settleHexControl();

}  // namespace vostrel
