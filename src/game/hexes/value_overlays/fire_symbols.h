#pragma once

#include <cstdint>

namespace vostrel {

class GraphicsSystem;

// How a hex shows the to-hit symbol of a fire: twice for a fire of two dice,
// once large for naval fire, else once in the middle.
enum class FireSymbolLayout { TwoDice, Large, Single };

// The to-hit symbol of fire number `fireNumber` (1..7) laid out in the hex
// whose top-left is (x, y) of `surface`, colour-keyed. `known` picks the
// symbols of a target the firing side knows.
void drawFireSymbols(GraphicsSystem& graphics, int32_t surface, int32_t x, int32_t y, int32_t fireNumber, bool known,
                     FireSymbolLayout layout);

}  // namespace vostrel
