#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "rules/victory/score.h"

namespace vostrel {

// The victory points each side was awarded, row by row, as the end of the
// game's results list them.

inline constexpr int16_t kScoreCellPlain = 0;
inline constexpr int16_t kScoreCellPoints = 1;
inline constexpr int16_t kScoreCellUnits = 2;
inline constexpr int16_t kScoreCellSteps = 3;

// "-" for 0, else the value with the suffix of its kind.
std::string formatScoreCell(int32_t value, int16_t suffix);

inline constexpr int kScoreRowCount = 8;

struct ScoreRow {
  const char* label = "";
  std::string count;   // right-aligned on the count column; empty for none
  std::string points;  // right-aligned on the points column; empty for none
};

// The rows of the side's panel (1 Axis, 2 Allied) from the final score, the
// game state's handicap options and the countries' alert replacements.
std::array<ScoreRow, kScoreRowCount> endOfGameScoreRows(int16_t side, const ScoreRecord& score);

}  // namespace vostrel
