#pragma once

#include <array>
#include <cstdint>

#include "data/records/map/objective_record.h"

namespace vostrel {

// Rows of a scoring schedule.
inline constexpr int kPeriodStartRow = 0;
inline constexpr int kPeriodEndRow = 1;
inline constexpr int kPeriodPointsRow = 2;

// The schedule and the held-turn counters of side 1 (Axis) or 2 (Allied).
const ScoringSchedule& scheduleOfSide(const ObjectiveRecord& objective, int side);
std::array<uint8_t, kScoringPeriods>& periodTurnsOfSide(ObjectiveRecord& objective, int side);
const std::array<uint8_t, kScoringPeriods>& periodTurnsOfSide(const ObjectiveRecord& objective, int side);

// A period whose start or end is 0 scores nothing and contains no turn.
bool isScoringPeriod(const ScoringSchedule& schedule, int period);
bool periodContainsTurn(const ScoringSchedule& schedule, int period, int turn);
// The first period containing the turn, -1 none.
int firstPeriodContaining(const ScoringSchedule& schedule, int turn);

// The side holding the objective's hex: 1 or 2, a hex taken this turn
// counting for its taker; 0 when nobody holds it, the objective is not
// placed or its hex is off the map.
int objectiveHolder(const ObjectiveRecord& objective);

// The points a side has earned by the turns it held the objective in each period.
int32_t heldTurnPoints(const ObjectiveRecord& objective, int side);

// The held counters are bytes that only grow: they stop at 255 rather than wrap.
void countHeldTurn(uint8_t& counter);

}  // namespace vostrel
