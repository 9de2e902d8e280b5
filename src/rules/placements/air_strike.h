#pragma once

#include <cstdint>

namespace vostrel {

// Rolls an air strike of the current country (kind 4: its first strike set,
// 5: its second) at the hex, with the struck side's anti-aircraft raising the
// to-hit number and a chance to scatter onto a neighbour, and sends it as a
// fire order.
void executeAirStrike(int16_t col, int16_t row, int16_t kind);

}  // namespace vostrel
