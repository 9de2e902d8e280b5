#pragma once

#include <cstdint>

namespace vostrel {

class GraphicsSystem;
struct BombardRecord;

// What each hex the fire found held, four to a row from (x, y) of the screen
// work picture: the strong point or unit hit with its steps (a lone unit; of
// several only the counters, a cross over each that lost its last step), and
// beside it the dice, in the colour of a die that reached the number or
// missed it, and the number they needed. A hex whose dice hit nothing shows
// only its dice. The caller holds the display lock.
void drawFireTargets(GraphicsSystem& graphics, const BombardRecord& record, int32_t x, int32_t y);

}  // namespace vostrel
