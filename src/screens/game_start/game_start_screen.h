#pragma once

#include <cstdint>

namespace vostrel {

// The game-start screen (screen 101): who plays each side, the rule options
// of the loaded scenario, the weather, the animation speed and hot seat, and
// the button that starts the game. The choices live in the scenario's play
// options (the front end's game-start choices); the screen changes them in
// memory only.

inline constexpr int16_t kGameStartScreenId = 101;

struct GameStartState {
  int16_t labelsDrawn = 0;
  int16_t hotSeatChosen = 0;
  int16_t hotSeatAllowed = 0;
  // The areas-of-operation prompt is up: every control is hidden under it.
  uint8_t promptShown = 0;
  // A secure e-mail game is under way; no other e-mail game may be set up.
  int16_t secureGameDataPresent = 0;
};

GameStartState& gameStartState();

// The screen's opener; the screen number is not needed.
void openGameStartScreen(int16_t screen);
void drawGameStartScreen();
// `modifier` carries Ctrl as kCommandModifierCtrl.
int16_t handleGameStartCommand(int16_t id, int16_t modifier);
int16_t queryGameStartControlState(int16_t id);
// A game option's state: disabled when the scenario locks it, or in an
// e-mail game for the options both players must agree on; else normal.
int16_t optionLockState(int16_t id);
// The start button's caption follows the play mode and the hot-seat choice.
void updateStartButtonCaption();

// Hot seat is chosen and still allowed; the start of the turns reads it once.
bool isHotSeatChosen();
// Not an e-mail game, and people play both sides.
bool isHotSeatAllowed();
// Play started from the areas-of-operation prompt: the controls show again.
void clearGameStartPending();

}  // namespace vostrel
