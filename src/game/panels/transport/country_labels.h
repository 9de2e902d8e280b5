#pragma once

#include <cstdint>
#include <string>

namespace vostrel {

// Labels drawn from the current country's data picture (36 + country); both
// draw nothing when that country has no picture. The caller holds the
// display lock.

// The country's label with `text` on it (empty: the label alone); small is
// the flag-sized form the side bar uses.
void drawCountryLabel(int32_t picture, int32_t x, int32_t y, const std::string& text, bool small);
// The current country's condition for `turn` (0: the current turn), 0-100%;
// nothing for a turn outside the turn table or a level above 4.
void drawTurnConditionLabel(int32_t picture, int32_t x, int32_t y, int16_t turn);

}  // namespace vostrel
