#pragma once

#include <cstdint>

namespace vostrel {

// The scenario's preset game options on the scenario page: each option
// button shows and steps one of the scenario's default option words, and its
// lock button fixes that option for the player on the game-start screen.
struct GameOptionButton {
  int16_t optionId;
  int16_t lockId;
  int16_t slot;  // 0 the game, 1 Axis, 2 Allied
  int16_t word;
};

// The option button or lock button with the id; null for any other id.
const GameOptionButton* findGameOptionButton(int16_t id);
bool isGameOptionButton(int16_t id);
bool isGameOptionLockButton(int16_t id);

// 1 while the option's lock is set, else 0.
int16_t queryOptionLockState(int16_t optionId);
// Sets a clear lock and clears a set one.
void toggleOptionLock(int16_t slot, int16_t word);

}  // namespace vostrel
