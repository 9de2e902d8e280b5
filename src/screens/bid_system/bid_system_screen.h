#pragma once

#include <cstdint>

#include "ui/control_table/control_record.h"

namespace vostrel {

// The bid system screen (screen 23): the player who sets up an e-mail game
// changes the options the opponent is offered (replacements, combats,
// combat advisor and points handicap of both sides) and makes the game a
// bidding game, or leaves it. The scenario's own options are the saved
// game-option block, so every change can be undone.

inline constexpr int16_t kBidSystemScreenId = 23;
inline constexpr int16_t kBidSystemAccept = 404;
inline constexpr int16_t kBidSystemCancel = 405;
inline constexpr int16_t kBidSystemReset = 406;
inline constexpr int16_t kBidSystemGoBack = 154;

struct BidSystemState {
  int16_t labelsDrawn = 0;
};

BidSystemState& bidSystemState();
ControlRecord* bidSystemControls();

// The screen's opener; the screen number is not needed.
void openBidSystemScreen(int16_t screen);
void drawBidSystemScreen();
int16_t handleBidSystemCommand(int16_t id, int16_t modifier);
int16_t queryBidSystemControlState(int16_t id);

}  // namespace vostrel
