#pragma once

#include <cstdint>

namespace vostrel {

// 1 when the objective gives AA defence to the side now: it defends that
// side, is not captured, has an AA range, is active and its hex is held by
// that side. Always 1 while the scenario editor is open.
int16_t isObjectiveHeldBy(int16_t objective, int16_t side);

// Whether the objective gives AA defence to the side and the hex lies within
// its AA range.
bool isObjectiveDefendingHex(int16_t objective, int16_t side, int16_t col, int16_t row);

}  // namespace vostrel
