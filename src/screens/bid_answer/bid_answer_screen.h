#pragma once

#include <cstdint>

#include "ui/control_table/control_record.h"

namespace vostrel {

// The bid answer screen (screen 24): a received bid shows the options it
// proposes for both sides, none of them changeable, and the player accepts
// it, and the game begins, or rejects it, and the bid goes back to its
// sender.

inline constexpr int16_t kBidAnswerScreenId = 24;
inline constexpr int16_t kBidAnswerAccept = 407;
inline constexpr int16_t kBidAnswerReject = 408;

struct BidAnswerState {
  int16_t labelsDrawn = 0;
};

BidAnswerState& bidAnswerState();
ControlRecord* bidAnswerControls();

// The screen's opener; the screen number is not needed.
void openBidAnswerScreen(int16_t screen);
void drawBidAnswerScreen();
int16_t handleBidAnswerCommand(int16_t id, int16_t modifier);
int16_t queryBidAnswerControlState(int16_t id);

}  // namespace vostrel
