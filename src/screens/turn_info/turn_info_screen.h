#pragma once

#include <cstdint>

namespace vostrel {

// The turn information screen (105): one turn's briefing picture over the
// whole screen, opened from the turn status screen, which it returns to as
// screen 133 with the same turn selected.

inline constexpr int16_t kTurnInformationScreen = 105;
inline constexpr int16_t kTurnInfoReturn = 302;

// The turn the title names; kept until set again.
void setTurnInfoTurn(int16_t turn);
int16_t turnInfoTurn();

// Nothing opens when the buttons picture cannot be loaded.
void openTurnInformationScreen();
void drawTurnInformationScreen();
int16_t handleTurnInformationCommand(int16_t id, int16_t modifier);
int16_t queryTurnInformationControlState(int16_t id);

}  // namespace vostrel
