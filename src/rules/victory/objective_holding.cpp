/*
 * Credits held turns to the side whose turn begins, settles first captures and answers questions
 * about what an objective has paid or can still pay. The counters, the captured flag and the kept
 * bonus live in the objective records of the game database, and the score is rebuilt from them at
 * the end of each update. The update adds to these counters, so a second call for the same side
 * and turn counts that turn twice. The query functions only read the records.
 */
#include "rules/victory/objective_holding.h"

#include "data/game_database.h"
#include "rules/arrivals/capture_effects.h"
#include "rules/victory/score.h"
#include "rules/victory/scoring_periods.h"

namespace vostrel {

namespace {

inline constexpr int16_t kSideCollapseEffect = 13;

// Only the points per turn come from the side's own schedule; bonus, effect and country are read
// from the objective by period alone, the same for either side. The period must be a valid index,
// as it is not checked here.
CaptureRule captureRuleOfPeriod(const ObjectiveRecord& objective, int side, int period) {
  const auto at = static_cast<size_t>(period);
  CaptureRule rule;
  rule.pointsPerTurn = scheduleOfSide(objective, side)[kPeriodPointsRow][at];
  rule.captureBonus = objective.capturePoints[at];
  rule.effectAmount = objective.sendToUnits[at];
  rule.effectKind = objective.sendToOma[at];
  rule.countryAmount = objective.replacementPoints[at];
  rule.country = objective.replacementCountry[at];
  return rule;
}

// Where periods overlap, the lowest index decides: with turns 1 to 5 and 4 to 8, a capture on turn
// 4 gets the rule of the first.
CaptureRule captureRuleOf(const ObjectiveRecord& objective, int side, int turn) {
  const int period = firstPeriodContaining(scheduleOfSide(objective, side), turn);
  return period < 0 ? CaptureRule{} : captureRuleOfPeriod(objective, side, period);
}

// The first capture: the bonus and the effects of the period in which the
// hex was taken (the turn before this one) are kept and applied once.
void takeFirstCapture(ObjectiveRecord& objective, int capturingSide, int16_t turn) {
  // An update on turn 6 looks up turn 5, so a period of turns 1 to 5 still grants its bonus.
  const auto captureTurn = static_cast<int16_t>(turn - 1);
  const CaptureRule rule = captureRuleOf(objective, capturingSide, captureTurn);
  objective.captured = 1;
  // Scoring reads the bonus back from slot 0 of this result instead of looking the period up
  // again.
  objective.captureResult = {static_cast<uint8_t>(rule.captureBonus), static_cast<uint8_t>(rule.effectAmount),
                             static_cast<uint8_t>(rule.countryAmount)};
  objective.captureTurn = static_cast<uint8_t>(captureTurn);
  if (rule.country != kNoCountry) addCapturePointsToCountry(rule.country, rule.countryAmount);
  // The effect falls on the side named by the record's sendToSide, which need not be the capturing
  // side.
  if (rule.effectKind == kSideCollapseEffect) {
    addSideCollapsePoints(objective.sendToSide, rule.effectAmount, objective.column, objective.row);
  } else if (rule.effectKind != 0) {
    addOmaCollapsePoints(objective.sendToSide, rule.effectKind, rule.effectAmount);
  }
}

void holdObjective(ObjectiveRecord& objective, int16_t side, int16_t turn) {
  countHeldTurn(side == kSideAllied ? objective.turnsHeldAllied : objective.turnsHeldAxis);
  // The flag is set once and never cleared: a retaken objective gives no second bonus.
  if (objective.captured == 0 && side != objective.owner) takeFirstCapture(objective, side, turn);
  // Each period containing the turn is counted, so overlapping periods both gain a turn, unlike
  // the capture lookup, which stops at the first match.
  const ScoringSchedule& schedule = scheduleOfSide(objective, side);
  auto& periodTurns = periodTurnsOfSide(objective, side);
  for (int period = 0; period < kScoringPeriods; ++period) {
    if (periodContainsTurn(schedule, period, turn)) countHeldTurn(periodTurns[static_cast<size_t>(period)]);
  }
}

}  // namespace

CaptureRule captureRuleFor(int16_t objective, int16_t side, int16_t turn) {
  const ObjectiveRecord* record = recordAt(gameDatabase().objectives, objective);
  if (record == nullptr || (side != kSideAxis && side != kSideAllied)) return {};
  return captureRuleOf(*record, side, turn);
}

void updateObjectiveHolding(int16_t side, int16_t turn) {
  for (ObjectiveRecord& objective : gameDatabase().objectives) {
    const int holder = objectiveHolder(objective);
    // An unheld hex leaves its counters and its defence flag as they were.
    if (holder == 0) continue;
    // The anti-aircraft defence lasts only while its own side holds the hex.
    if (objective.aaActive != 0 && holder != objective.aaDefenseSide) objective.aaActive = 0;
    // The defence test above applies to either holder, but only the side passed in is credited.
    if (holder == side) holdObjective(objective, side, turn);
  }
  // Captures in the loop may have added collapse points, and the score reads the new counters, so
  // both steps follow the loop.
  checkOmaCollapse(side);
  computeScore();
}

ObjectivePoints objectivePointsForSide(int16_t objective, int16_t side) {
  const ObjectiveRecord* record = recordAt(gameDatabase().objectives, objective);
  if (record == nullptr || (side != kSideAxis && side != kSideAllied)) return {};
  ObjectivePoints detail;
  detail.points = heldTurnPoints(*record, side);
  if (side == record->owner) return detail;
  const int capturePeriod = firstPeriodContaining(scheduleOfSide(*record, side), record->captureTurn);
  if (capturePeriod < 0) return detail;
  detail.capture = captureRuleOfPeriod(*record, side, capturePeriod);
  // The kept bonus replaces the one just looked up, so the detail shows what was recorded at the
  // capture.
  detail.capture.captureBonus = record->captureResult[0];
  detail.points += detail.capture.captureBonus;
  return detail;
}

int32_t objectiveRemainingPointsOfSide(const ObjectiveRecord& objective, int side) {
  const ScoringSchedule& schedule = scheduleOfSide(objective, side);
  // A side can still earn the capture bonus only on an objective the other side owns.
  const int enemy = side == kSideAxis ? kSideAllied : kSideAxis;
  bool bonusDue = objective.captured == 0 && objective.owner == enemy;
  int32_t points = 0;
  // The current turn is included. On turn 8 of 10, with one period of turns 9 to 10 at 5 points
  // and a bonus of 50 due, turn 9 adds 55 and turn 10 adds 5, giving 60.
  for (int turn = gameState().turn; turn <= gameState().lastTurn; ++turn) {
    for (int period = 0; period < kScoringPeriods; ++period) {
      if (!periodContainsTurn(schedule, period, turn)) continue;
      points += schedule[kPeriodPointsRow][period];
      if (bonusDue) points += objective.capturePoints[static_cast<size_t>(period)];
      bonusDue = false;
    }
  }
  return points;
}

int32_t objectiveRemainingPoints(int16_t objective) {
  const ObjectiveRecord* record = recordAt(gameDatabase().objectives, objective);
  if (record == nullptr) return 0;
  // Each share supposes that its side holds the hex on all remaining turns, so the sum can exceed
  // what play will pay out.
  return objectiveRemainingPointsOfSide(*record, kSideAxis) + objectiveRemainingPointsOfSide(*record, kSideAllied);
}

}  // namespace vostrel
