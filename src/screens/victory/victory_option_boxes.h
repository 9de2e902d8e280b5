#pragma once

#include <cstdint>
#include <vector>

namespace vostrel {

// The boxes of the victory conditions screen that show the options each
// side plays under, as the game-start option buttons name them.
struct VictoryOptionBox {
  int16_t id = 0;
  // The box's corner in the 1024 x 768 layout.
  int32_t x = 0;
  int32_t y = 0;
  // Options that help a side show in light red while they are set.
  bool redWhenSet = false;
};

// The boxes the game in play shows: the internet play and security boxes
// belong to e-mail games only.
std::vector<VictoryOptionBox> victoryOptionBoxes();

// The option buttons show the game state's option blocks, the values in
// force, rather than the game-start choices.
void copyGameOptionsToOptionButtons();

// Composes each box from the screen's background, the option frame and the
// option's text, into the work picture; the caller holds the display lock.
void drawVictoryOptionBoxes(int32_t offsetX, int32_t offsetY);

}  // namespace vostrel
