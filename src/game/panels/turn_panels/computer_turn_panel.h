#pragma once

#include <cstdint>

namespace vostrel {

// The computer-turn panel: while the computer plays its turn, run buttons
// beside the overview map stand in for the main screen's controls. They only
// set the run mode the computer opponent reads on every tick.

// Opens the panel once the game screen is in its computer-turn mode; nothing
// opens when its buttons picture cannot be loaded.
void openComputerTurnPanel();
bool isComputerTurnPanelCurrent();

// The screen's callbacks.
void drawComputerTurnPanel();
int16_t computerTurnPanelEvent(int16_t id, int16_t modifier);
int16_t computerTurnControlState(int16_t id);

}  // namespace vostrel
