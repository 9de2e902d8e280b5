#pragma once

#include <cstddef>
#include <cstdint>

#include "ui/control_table/control_record.h"

namespace vostrel {

// The game-start screen's control table and what its ids stand for.

inline constexpr int16_t kGameStartStartButton = 175;
inline constexpr int16_t kGameStartEmailButton = 151;
inline constexpr int16_t kGameStartHotSeatButton = 153;
inline constexpr int16_t kGameStartGoBackButton = 154;
inline constexpr int16_t kGameStartAnimationButton = 343;
inline constexpr int16_t kGameStartAlliedPlayer = 115;
inline constexpr int16_t kGameStartAxisPlayer = 123;

inline constexpr size_t kGameStartCaptionBytes = 24;

// An option button of the screen and the choice word it steps; the word's
// lock byte sits at the same place among the scenario's locks.
struct GameStartOption {
  int16_t id = 0;
  int16_t x = 0;
  int16_t y = 0;
  uint8_t block = 0;
  uint8_t word = 0;
  // Both players of an e-mail game must agree on it, so neither may change it.
  bool fixedByEmail = false;
};

// Null for an id that is not a choice word of the screen (the animation
// speed is a display switch).
const GameStartOption* findGameStartOption(int16_t id);

// An option button framed as the game-start screen frames its choices; the
// e-mail bidding screens show the same choices the same way.
ControlRecord gameStartOptionControl(int16_t id, int16_t x, int16_t y);

ControlRecord* gameStartControls();
// The start button's caption, kGameStartCaptionBytes long.
char* gameStartButtonCaption();

}  // namespace vostrel
