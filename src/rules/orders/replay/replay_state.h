#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vostrel {

// The replay of the opponent's last turn.
struct ReplayState {
  int16_t replayActive = 0;  // from loading the replay start until the replay ends
  int16_t mode = 0;          // 0 paused, 1 run, 2 single step, 3 to the next fire or battle, 4 to the next battle
  int16_t idle = 0;
  int32_t fileOffset = 0;
  // "ReplayScript.dat" as read when it was counted: each record is read from
  // here, once, however many ticks the replay takes.
  std::vector<uint8_t> script;
  int16_t played = 0;
  int16_t total = 0;
  int16_t firesAndBattlesTotal = 0;
  int16_t firesAndBattlesPlayed = 0;
  int16_t battlesTotal = 0;
  int16_t battlesPlayed = 0;
  int16_t lastReplayedCode = 0;
  int16_t combatHexMarked = 0;
  int16_t stepsLost = 0;
  int16_t unitsEliminated = 0;
  int16_t strongPointsDestroyed = 0;
  std::string statusText;
};

ReplayState& replayState();

inline constexpr int16_t kNormalPlay = 0;
inline constexpr int16_t kReplayPlaying = 1;
inline constexpr int16_t kComputerTurnOpen = 2;

// 2 while a computer turn is open, else 1 while a replay is active, else 0:
// rule and drawing code asks it to skip interactive work.
int16_t playbackState();

}  // namespace vostrel
