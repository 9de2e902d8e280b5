#pragma once

#include <array>
#include <cstdint>

namespace vostrel {

// Sums of victory points are kept below this so that they never wrap in 16 bits.
inline constexpr int32_t kScoreSumCap = 61000;
// A margin is shown as "over" this value once it reaches it.
inline constexpr int32_t kScoreMarginCap = 31000;

// Points handicap by the `pointsHandicap` choice 0..9 of a side.
inline constexpr std::array<int16_t, 10> kPointsHandicapTable{0, 50, 100, 200, 300, 400, 500, 600, 750, 1000};

// The points handicap of a side (1 Axis, 2 Allied) by its choice in the game
// state; a choice outside the table (a damaged save) gives none.
int16_t handicapPoints(int side);

// The score of both sides in parts. Arrays of three are indexed by side:
// slot 0 stays 0, 1 Axis, 2 Allied. Point sums are unsigned so that they can
// reach 61000; the margins favour the Allied side when positive.
struct ScoreRecord {
  int16_t axisUnitsLost = 0;
  int16_t axisLossPoints = 0;
  int16_t alliedUnitsLost = 0;
  int16_t alliedLossPoints = 0;
  std::array<uint16_t, 3> strongPointPoints{};  // by the owner of the destroyed strong points
  std::array<int16_t, 3> strongPointsLost{};
  std::array<int16_t, 3> exitSteps{};
  std::array<uint16_t, 3> exitPoints{};
  std::array<int16_t, 3> objectivesHeld{};
  std::array<uint16_t, 3> objectivePointsProjected{};
  std::array<uint16_t, 3> objectivePointsActual{};
  std::array<uint16_t, 3> totalActual{};
  int16_t actualMargin = 0;
  std::array<uint16_t, 3> totalProjected{};
  int16_t projectedMargin = 0;

  bool operator==(const ScoreRecord&) const = default;
};

// Rebuilds the one score record from the units, strong points, objectives,
// exit OMAs and handicaps of the game in play, and returns it.
const ScoreRecord& computeScore();

// The record as the last `computeScore` left it.
const ScoreRecord& scoreRecord();

// Eliminated units of each side (side 2 is Allied, any other the Axis) and
// the sum of their victory points.
void tallyEliminatedUnits(int16_t& axisUnitsLost, int16_t& axisLossPoints, int16_t& alliedUnitsLost,
                          int16_t& alliedLossPoints);

// The objective's points for `side` (1 or 2): the kept capture bonus, the
// turns held in each scoring period and, when `projected` and the side holds
// the hex, the turns of its periods still to come from `turn` on. 0 for an
// index that names no objective.
int32_t objectiveScoreForSide(int16_t objective, int16_t side, int16_t turn, bool projected);

}  // namespace vostrel
