#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace vostrel {

// The game-flow screens share one opener: the kind says which of them.
inline constexpr int16_t kGameFlowHandover = 0;
inline constexpr int16_t kGameFlowSaveDialog = 1;
inline constexpr int16_t kGameFlowEmailFileDialog = 2;
inline constexpr int16_t kGameFlowEmailTurnEnd = 3;
inline constexpr int16_t kGameFlowEmailTurnEndNoResume = 4;
inline constexpr int16_t kGameFlowDisplayOptions = 5;
inline constexpr int16_t kGameFlowEndOfGame = 6;

inline constexpr size_t kGameFlowCaptionBytes = 24;

// The words and texts the game-flow screens keep while one of them is open.
struct GameFlowState {
  int16_t kind = kGameFlowHandover;
  // 1: the dialog was reached from the title screen.
  int16_t flag = 0;
  int16_t labelsDrawn = 0;
  // A player has just ended a turn; cleared after every opening.
  int16_t handover = 0;
  // Set by the end of an e-mail game: sending also marks the game finished.
  int16_t emailEnd = 0;
  int16_t savedGeographicalNames = 0;
  std::string typedName;
  std::string committedName;
  std::array<char, kGameFlowCaptionBytes> startTurnCaption{};
  std::array<char, kGameFlowCaptionBytes> loadCaption{};
  std::string opponentName;
  std::string opponentAddress;
  // The ladder logon's answer, drawn at the top left when not empty.
  std::string ladderText;
  // What the dialog's name check makes of buttons 199, 200 and 203.
  int16_t saveState = 0;
  int16_t replaceState = 0;
  int16_t loadState = 0;
};

GameFlowState& gameFlowState();
// As at program start: for tests.
void resetGameFlowState();

}  // namespace vostrel
