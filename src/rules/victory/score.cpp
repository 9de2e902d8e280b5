/*
 * Builds the score of both sides in one shared record. Each computation clears the record, tallies
 * lost units, strong points, objectives and exits into it, and only then adds up totals and
 * margins, which read those tallies. Objective points are kept twice, as earned so far and as
 * projected to the end of the schedules, and this alone separates the actual from the projected
 * totals. Callers get a reference to the shared record, so the next computation changes what they
 * see.
 */
#include "rules/victory/score.h"

#include <algorithm>

#include "data/game_database.h"
#include "rules/victory/scoring_periods.h"

namespace vostrel {

namespace {

inline constexpr uint8_t kExitOnlyOma = 3;

// The record is created zeroed on first use, so reading it before any computation gives an empty
// score.
ScoreRecord& theScoreRecord() {
  static ScoreRecord record;
  return record;
}

// Only the upper end is limited: 40000 becomes 32767, while a negative value passes unchanged.
int16_t cappedCount(int32_t value) { return static_cast<int16_t>(std::min<int32_t>(value, INT16_MAX)); }

// Every sum of points stops at the cap instead of wrapping.
void addCapped(uint16_t& sum, int32_t points) {
  // The addition is done in 32 bits before the clamp: 60900 plus 200 gives 61000, and 100 minus
  // 300 gives 0.
  sum = static_cast<uint16_t>(std::clamp<int32_t>(sum + points, 0, kScoreSumCap));
}

// Totals reach 61000, so their difference may not fit in 16 bits until it is clamped.
int16_t clampedMargin(int32_t margin) {
  return static_cast<int16_t>(std::clamp<int32_t>(margin, -kScoreMarginCap, kScoreMarginCap));
}

void tallyDestroyedStrongPoints(ScoreRecord& score) {
  for (const StrongPointRecord& strongPoint : gameDatabase().strongPoints) {
    // The side is used as an array index below, so a number beyond the side slots must be skipped.
    if (strongPoint.destroyed == 0 || strongPoint.side >= kSideSlots) continue;
    addCapped(score.strongPointPoints[strongPoint.side], strongPoint.victoryPoints);
    score.strongPointsLost[strongPoint.side] = cappedCount(score.strongPointsLost[strongPoint.side] + 1);
  }
}

// An objective on a hex that nobody holds adds nothing, not even the points
// already earned on it.
void tallyObjectives(ScoreRecord& score) {
  const int16_t turn = gameState().turn;
  const auto& objectives = gameDatabase().objectives;
  for (size_t index = 0; index < objectives.size(); ++index) {
    const int holder = objectiveHolder(objectives[index]);
    if (holder == 0) continue;
    ++score.objectivesHeld[static_cast<size_t>(holder)];
    // Once either side holds the hex, both are scored, so the side that lost it keeps its earned
    // points.
    for (const int16_t side : {int16_t{kSideAxis}, int16_t{kSideAllied}}) {
      const auto objective = static_cast<int16_t>(index);
      addCapped(score.objectivePointsProjected[side], objectiveScoreForSide(objective, side, turn, true));
      addCapped(score.objectivePointsActual[side], objectiveScoreForSide(objective, side, turn, false));
    }
  }
}

void tallyExits(ScoreRecord& score) {
  for (const int side : {kSideAxis, kSideAllied}) {
    for (const OmaRecord& oma : gameDatabase().omas[static_cast<size_t>(side)]) {
      if (oma.active == 0 || oma.omaType != kExitOnlyOma) continue;
      for (int entry = 0; entry < kOmaPositions; ++entry) {
        const int32_t steps = oma.omaBytes2[static_cast<size_t>(entry)];
        // Points depend on the position: 4 steps at a position worth 10 add 40 exit points and 4
        // exit steps.
        addCapped(score.exitPoints[static_cast<size_t>(side)], steps * oma.schedulePoints[static_cast<size_t>(entry)]);
        score.exitSteps[static_cast<size_t>(side)] = cappedCount(score.exitSteps[static_cast<size_t>(side)] + steps);
      }
    }
  }
}

// A side's total: its exits, its objectives, the enemy's destroyed strong
// points and eliminated units, and its own handicap.
uint16_t sideTotal(const ScoreRecord& score, int side, uint16_t objectivePoints) {
  const int enemy = side == kSideAllied ? kSideAxis : kSideAllied;
  const int16_t enemyLossPoints = side == kSideAllied ? score.axisLossPoints : score.alliedLossPoints;
  uint16_t total = 0;
  addCapped(total, score.exitPoints[static_cast<size_t>(side)]);
  // These two are added as plain integers before the cap, so 60000 plus 5000 cannot wrap on the
  // way to 61000.
  addCapped(total, objectivePoints + score.strongPointPoints[static_cast<size_t>(enemy)]);
  addCapped(total, handicapPoints(side));
  addCapped(total, enemyLossPoints);
  return total;
}

void totalUp(ScoreRecord& score) {
  for (const size_t side : {size_t{kSideAxis}, size_t{kSideAllied}}) {
    score.totalActual[side] = sideTotal(score, static_cast<int>(side), score.objectivePointsActual[side]);
    score.totalProjected[side] = sideTotal(score, static_cast<int>(side), score.objectivePointsProjected[side]);
  }
  // Allied minus Axis: 1200 against 1500 gives -300, an Axis lead.
  score.actualMargin = clampedMargin(score.totalActual[kSideAllied] - score.totalActual[kSideAxis]);
  score.projectedMargin = clampedMargin(score.totalProjected[kSideAllied] - score.totalProjected[kSideAxis]);
}

}  // namespace

// A choice outside the table (a damaged save) gives no handicap.
int16_t handicapPoints(int side) {
  // Choice 3 gives 200 points. The side itself is not checked and must be a valid index.
  const int16_t choice = gameState().sideOptions[static_cast<size_t>(side)][kOptionPointsHandicap];
  if (choice < 0 || static_cast<size_t>(choice) >= kPointsHandicapTable.size()) return 0;
  return kPointsHandicapTable[static_cast<size_t>(choice)];
}

// The four results are overwritten, not added to. A unit counts once however often it was
// eliminated, and the sums run in 32 bits and are capped only at the end.
void tallyEliminatedUnits(int16_t& axisUnitsLost, int16_t& axisLossPoints, int16_t& alliedUnitsLost,
                          int16_t& alliedLossPoints) {
  int32_t axisUnits = 0, axisPoints = 0, alliedUnits = 0, alliedPoints = 0;
  for (const UnitRecord& unit : gameDatabase().units) {
    if (unit.eliminationCount == 0) continue;
    if (unit.side == kSideAllied) {
      ++alliedUnits;
      alliedPoints += unit.victoryPoints;
    } else {
      ++axisUnits;
      axisPoints += unit.victoryPoints;
    }
  }
  axisUnitsLost = cappedCount(axisUnits);
  axisLossPoints = cappedCount(axisPoints);
  alliedUnitsLost = cappedCount(alliedUnits);
  alliedLossPoints = cappedCount(alliedPoints);
}

int32_t objectiveScoreForSide(int16_t objective, int16_t side, int16_t turn, bool projected) {
  const ObjectiveRecord* record = recordAt(gameDatabase().objectives, objective);
  if (record == nullptr || (side != kSideAxis && side != kSideAllied)) return 0;
  // Here a hex that nobody holds counts as the Allied side's.
  const int heldBy = objectiveHolder(*record);
  // This matters to direct callers asking for a projection, since the objective tally skips unheld
  // hexes before it gets here.
  const int holder = heldBy == 0 ? kSideAllied : heldBy;
  // The initial owner gets no bonus, even after the objective has been captured.
  int32_t points = side != record->owner && record->captured != 0 ? record->captureResult[0] : 0;
  points += heldTurnPoints(*record, side);
  if (!projected || side != holder) return points;
  const ScoringSchedule& schedule = scheduleOfSide(*record, side);
  for (int period = 0; period < kScoringPeriods; ++period) {
    if (!isScoringPeriod(schedule, period)) continue;
    const int start = schedule[kPeriodStartRow][period];
    const int end = schedule[kPeriodEndRow][period];
    if (turn > end) continue;
    // The current turn is already counted once held; a period not begun counts whole.
    const int remaining = turn < start ? end - start + 1 : end - turn;
    points += schedule[kPeriodPointsRow][period] * remaining;
  }
  return points;
}

const ScoreRecord& computeScore() {
  ScoreRecord& score = theScoreRecord();
  // The tallies add to the fields they find, so without this reset each call would pile onto the
  // last.
  score = ScoreRecord{};
  tallyEliminatedUnits(score.axisUnitsLost, score.axisLossPoints, score.alliedUnitsLost, score.alliedLossPoints);
  tallyDestroyedStrongPoints(score);
  tallyObjectives(score);
  tallyExits(score);
  totalUp(score);
  return score;
}

const ScoreRecord& scoreRecord() { return theScoreRecord(); }

}  // namespace vostrel
