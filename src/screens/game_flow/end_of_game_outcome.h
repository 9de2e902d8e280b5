#pragma once

#include <cstdint>
#include <string>

#include "screens/victory/victory_limits.h"

namespace vostrel {

// How a finished game came out, from the final margin (the Allied total less
// the Axis total), the scenario's limits and a surrender.

inline constexpr int16_t kEndOfGameNoLeader = 0;
inline constexpr int16_t kEndOfGameDraw = 0;
inline constexpr int16_t kEndOfGameMarginal = 1;
inline constexpr int16_t kEndOfGameDecisive = 2;
inline constexpr int16_t kEndOfGameOverwhelming = 3;
inline constexpr int16_t kEndOfGameSurrender = 4;

struct EndOfGameOutcome {
  int32_t margin = 0;  // never negative
  int16_t leader = kEndOfGameNoLeader;  // 1 Axis, 2 Allied by the points
  int16_t level = kEndOfGameDraw;
  // The side credited with the game: the side that did not surrender, else
  // the leader.
  int16_t winner = kEndOfGameNoLeader;
  int16_t surrender = 0;  // 0 none, else the side credited
  bool aiWon = false;
};

// `computerSides` is the game state's word naming the computer-played side
// (2 only the Axis, 3 only the Allies).
EndOfGameOutcome judgeEndOfGame(int32_t difference, const VictoryLimits& limits, int16_t surrender,
                                int16_t computerSides);

// The outcome panel's lines below its "End of Game".
struct EndOfGameLines {
  std::string result;
  std::string points;
  std::string greeting;
};

EndOfGameLines endOfGameLines(const EndOfGameOutcome& outcome);

}  // namespace vostrel
