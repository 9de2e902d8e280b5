#pragma once

#include <cstdint>

namespace vostrel {

// The bottom strip's close-up of the shown stack's hex and its neighbours,
// with the name of the objective or terrain there; while a battle is set up,
// the battle's hex with the name of its combat table. Redrawn when the hex
// changed since the last draw, or always with `force`.
void drawHexViewPanel(int16_t force);

// Forgets the hex last drawn, so that the next draw happens whatever the hex.
void forgetHexViewPanelHex();

}  // namespace vostrel
