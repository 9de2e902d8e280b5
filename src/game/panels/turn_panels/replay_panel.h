#pragma once

#include <cstdint>

namespace vostrel {

// The replay panel: while the opponent's last turn is replayed, run buttons
// beside the overview map stand in for the main screen's controls. They set
// the replay's mode, restart it or end it.

// Opens the panel; nothing opens when its buttons picture cannot be loaded.
void openReplayPanel();
bool isReplayPanelCurrent();

// The main screen's replay button: the computer's attack overlay goes, and
// the replay of the opponent's turn starts.
void replayOpponentTurn();

// The screen's callbacks; it draws nothing of its own.
int16_t replayPanelEvent(int16_t id, int16_t modifier);
int16_t replayControlState(int16_t id);

}  // namespace vostrel
