#pragma once

#include <cstdint>

#include "editor/places/reinforcements/reinforcement_page_state.h"

namespace vostrel {

// The two panels right of the card's fields while its dialog is shown: the
// chain of cards that fall back, level by level, onto the current card's hex
// (at most 11 lines), and the units of the card's country still to arrive on
// the hex, soonest first, at most 64. Drawn for the hex when it differs from
// the one last shown.
void drawReinforcementChain(ReinforcementPageState& state, int16_t column, int16_t row);

}  // namespace vostrel
