#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace vostrel {

// The turn-start screen (103): between the set-up or loading of a game and
// the first move of a person's turn it shows the side's turn message, the
// button that starts the turn (or, past the last turn, lets the player look
// at the final position) and, in ladder games, the reporter's answer.

inline constexpr int16_t kTurnStartScreen = 103;
inline constexpr int16_t kTurnStartButton = 300;
inline constexpr int16_t kTurnStartResume = 301;
inline constexpr int16_t kTurnStartReturnToStart = 302;

inline constexpr size_t kTurnStartCaptionBytes = 24;

struct TurnStartScreenState {
  // The reporter's answer to the game's opening report; empty when nothing
  // was reported.
  std::string statusText;
  std::array<char, kTurnStartCaptionBytes> turnCaption{};
  // 1 once a turn was handed off since the screen last opened.
  int16_t handover = 0;
  // Set once the screen's own drawing is done for this opening.
  int16_t drawn = 0;
};

TurnStartScreenState& turnStartScreenState();
// As at program start, for tests.
void resetTurnStartScreen();

// The end of a person's turn passes 0 (a hand-over happened), the start
// menu 1 (a new game, nothing handed over).
void setTurnStartHandover(int16_t flag);
int16_t turnStartHandover();

// Opens the screen; nothing opens when its buttons picture cannot be loaded.
void openButMainGame();
void drawTurnStartScreen();
int16_t handleTurnStartCommand(int16_t id, int16_t modifier);
int16_t queryTurnStartControlState(int16_t id);

}  // namespace vostrel
