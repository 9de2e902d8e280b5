/*
 * Gives the holding and scoring code one shared reading of an objective: whose schedule applies,
 * which periods contain a turn, who holds the hex and what the held turns are worth. A side other
 * than the Allied one reads the Axis data, so callers must reject invalid sides first.
 */
#include "rules/victory/scoring_periods.h"

#include "data/game_database.h"
#include "rules/map/control/hex_control_settlement.h"

namespace vostrel {

const ScoringSchedule& scheduleOfSide(const ObjectiveRecord& objective, int side) {
  return side == kSideAllied ? objective.alliedSchedule : objective.axisSchedule;
}

std::array<uint8_t, kScoringPeriods>& periodTurnsOfSide(ObjectiveRecord& objective, int side) {
  return side == kSideAllied ? objective.alliedPeriodTurns : objective.axisPeriodTurns;
}

const std::array<uint8_t, kScoringPeriods>& periodTurnsOfSide(const ObjectiveRecord& objective, int side) {
  return side == kSideAllied ? objective.alliedPeriodTurns : objective.axisPeriodTurns;
}

bool isScoringPeriod(const ScoringSchedule& schedule, int period) {
  return schedule[kPeriodStartRow][period] != 0 && schedule[kPeriodEndRow][period] != 0;
}

bool periodContainsTurn(const ScoringSchedule& schedule, int period, int turn) {
  // Both ends belong to the period: turns 3 to 5 contain 3 and 5 but not 6.
  return isScoringPeriod(schedule, period) && schedule[kPeriodStartRow][period] <= turn &&
         turn <= schedule[kPeriodEndRow][period];
}

int firstPeriodContaining(const ScoringSchedule& schedule, int turn) {
  for (int period = 0; period < kScoringPeriods; ++period) {
    if (periodContainsTurn(schedule, period, turn)) return period;
  }
  return -1;
}

int objectiveHolder(const ObjectiveRecord& objective) {
  // Column 0, row 0 marks an objective without a hex, so the map is not consulted for it.
  if (objective.column == 0 && objective.row == 0) return 0;
  const HexCell* cell = hexAt(gameDatabase().hexMap, objective.column, objective.row);
  if (cell == nullptr) return 0;
  const uint16_t holder = settledControl(hexField(*cell, kControl));
  // A settled value that is neither side counts as unheld.
  return holder == kSideAxis || holder == kSideAllied ? holder : 0;
}

int32_t heldTurnPoints(const ObjectiveRecord& objective, int side) {
  const ScoringSchedule& schedule = scheduleOfSide(objective, side);
  const auto& periodTurns = periodTurnsOfSide(objective, side);
  int32_t points = 0;
  for (int period = 0; period < kScoringPeriods; ++period) {
    // Three turns at 10 points and four at 5 give 50. A period with no counted turns adds 0, so no
    // test of its dates is needed.
    points += schedule[kPeriodPointsRow][period] * periodTurns[static_cast<size_t>(period)];
  }
  return points;
}

void countHeldTurn(uint8_t& counter) {
  if (counter < UINT8_MAX) ++counter;
}

}  // namespace vostrel
