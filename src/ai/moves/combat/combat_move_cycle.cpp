/*
 * Moves a formation's combat units as a loop spread over many calls, with the state between calls
 * kept in the shared PendingMove record. Each combatMove call either completes the follow-up of
 * the last move or scores the candidates, marks the best one finished and has
 * chooseCombatMoveDestination send it off. The finished mark carries the loop to its end, since a
 * marked unit is no longer a candidate. The garrisons are fixed before the first choice, so units
 * holding key or vital hexes are never picked as movers.
 */
#include "ai/moves/combat/combat_move_cycle.h"

#include <algorithm>

#include "ai/ai_work_marks.h"
#include "ai/moves/combat/combat_move_destination.h"
#include "ai/moves/move_hex_terms.h"
#include "ai/moves/pending_move.h"
#include "ai/phases/active_units.h"
#include "ai/phases/phase_state.h"
#include "data/game_database.h"
#include "data/records/ai/ai_operation_record.h"
#include "data/records/map/hex_cell.h"
#include "rules/battles/battle_strengths.h"
#include "rules/map/queries/map_queries_units.h"
#include "rules/units/values/sub_formation_support.h"

namespace vostrel {
namespace {

constexpr int32_t kCombatMoveBaseScore = 1000;
constexpr int32_t kCombatMovePerOperationPoint = 10;
constexpr int32_t kCombatMoveLeadScore = 1000;
// Outweighs the lead bonus: a lead's sub-group follows it before other leads move.
constexpr int32_t kCombatMoveFollowerScore = 2000;

// The operation that the unit's formation follows, in the side to move's list.
const AiOperationRecord* combatFormationOperation(const UnitRecord& unit) {
  const FormationRecord* formation = recordAt(gameDatabase().formations, unit.formationIndex);
  return formation != nullptr ? sideOperationRecord(formation->aiOperationIndex) : nullptr;
}

// Reads the flags from the operation's own hex list, so the answer holds for whichever operation
// is passed, not just the current one.
bool isDefendedKeyOrVitalHex(const AiOperationRecord& operation, const UnitRecord& unit) {
  return std::any_of(operation.areaHexes.begin(), operation.areaHexes.end(), [&](const AiAreaHex& hex) {
    return hex.column == unit.column && hex.row == unit.row &&
           (hex.flags & (kKeyDefensiveHex | kVitalDefensiveHex)) != 0;
  });
}

bool hexHoldsFinishedCombatUnit(int column, int row) {
  const HexCell* cell = hexAt(gameDatabase().hexMap, column, row);
  if (cell == nullptr) return false;
  for (int slot = 0; slot < kUnitSlotCount; ++slot) {
    const int16_t index = unitSlot(*cell, slot);
    const UnitRecord* other = unitRecordAt(index);
    if (other != nullptr && other->unitType == kUnitTypeCombat && aiUnitMarks(index).aiFinished != 0) return true;
  }
  return false;
}

// A lead remembered from another formation (or naming no unit) is forgotten.
void forgetLeadOfOtherFormation(PendingMove& pending) {
  if (pending.lastGroupLead == kNoPendingUnit) return;
  const UnitRecord* lead = unitRecordAt(pending.lastGroupLead);
  if (lead == nullptr || lead->formationIndex != currentFormationIndex()) pending.lastGroupLead = kNoPendingUnit;
}

void doPendingFollowUp(PendingMove& pending) {
  if (pending.pendingResult == FOLLOW_UP_EXIT) holdPositionOnExit(pending.pendingUnit);
  // Cleared whatever the result was, since combatMove chooses no new mover while a unit is pending
  // here.
  pending.pendingUnit = kNoPendingUnit;
}

// An attack candidate standing outside the area has no attack to wait for.
void dropAttackCandidateOutsideArea(int unit, const UnitRecord& record) {
  AiUnitMarks& marks = aiUnitMarks(unit);
  if (marks.aiAttackCandidate == 0) return;
  const HexCell* cell = hexAt(gameDatabase().hexMap, record.column, record.row);
  if (cell == nullptr || !isOperationAreaHex(*cell)) marks.aiAttackCandidate = 0;
}

bool isCombatMoveCandidate(int unit, const UnitRecord& record) {
  const AiUnitMarks& marks = aiUnitMarks(unit);
  return marks.aiFinished == 0 && record.unitType == kUnitTypeCombat &&
         unitOperationPoints(record) >= kLeastFormationMoveOperationPoints && marks.aiAttackCandidate == 0 &&
         unitMaySurrender(static_cast<int16_t>(unit)) == 0;
}

// With 12 operation points an ordinary unit scores 880, a lead 1880, and a unit in the last lead's
// sub-group 2880. Each further operation point costs 10, which puts the slower unit first among
// equals.
int32_t combatMoveScore(int unit, const UnitRecord& record, const UnitRecord* lastLead) {
  int32_t score = kCombatMoveBaseScore - kCombatMovePerOperationPoint * unitOperationPoints(record);
  if (isUnitFormationGroupLead(unit)) score += kCombatMoveLeadScore;
  if (lastLead != nullptr && lastLead->subFormation == record.subFormation) score += kCombatMoveFollowerScore;
  return score;
}

// The next unit to move, -1 when none is left; the first best in list order,
// never one scoring 0 or less.
int chooseCombatMover(const PendingMove& pending) {
  const UnitRecord* lastLead = unitRecordAt(pending.lastGroupLead);
  int chosen = -1;
  int32_t best = 0;
  const int count = static_cast<int>(gameDatabase().units.size());
  for (int unit = 0; unit < count; ++unit) {
    if (!isCurrentFormationMover(unit)) continue;
    const UnitRecord& record = *unitRecordAt(unit);
    // Has to run before the candidate test, which refuses units still marked as attack candidates;
    // a mark dropped here lets the unit move in this same pass.
    dropAttackCandidateOutsideArea(unit, record);
    if (!isCombatMoveCandidate(unit, record)) continue;
    const int32_t score = combatMoveScore(unit, record, lastLead);
    if (score > best) {
      best = score;
      chosen = unit;
    }
  }
  return chosen;
}

}  // namespace

void holdKeyHexes() {
  // Set before the search for holders, so a pass that finds none also counts as done and is not
  // repeated on each call.
  pendingMove().keyHexHoldersChosen = 1;
  const int side = gameState().sideToMove;
  const int count = static_cast<int>(gameDatabase().units.size());
  for (int unit = 0; unit < count; ++unit) {
    const UnitRecord& record = *unitRecordAt(unit);
    // The side is tested before the operation is looked up, because the formation's operation
    // index is resolved in the list of the side to move.
    if (!isUnitOnMapAndActive(record) || record.side != side || record.unitType != kUnitTypeCombat) continue;
    const AiOperationRecord* operation = combatFormationOperation(record);
    if (operation == nullptr || moveActivity(*operation) != kMoveDefend) continue;
    if (!isDefendedKeyOrVitalHex(*operation, record)) continue;
    // The mark set here is seen by the same test for the next unit on the hex, so one holder is
    // fixed per hex and the others stay free to move.
    if (!hexHoldsFinishedCombatUnit(record.column, record.row)) aiUnitMarks(unit).aiFinished = 1;
  }
}

int16_t combatMove() {
  PendingMove& pending = pendingMove();
  if (pending.keyHexHoldersChosen == 0) holdKeyHexes();
  forgetLeadOfOtherFormation(pending);
  // The follow-up takes a call of its own and returns 0, so the caller comes back even if that was
  // the last unit.
  if (pending.pendingUnit != kNoPendingUnit) {
    doPendingFollowUp(pending);
    return 0;
  }
  const int unit = chooseCombatMover(pending);
  if (unit == -1) return 1;
  // Remembered so that the next calls favour the rest of this lead's sub-group.
  if (isUnitFormationGroupLead(unit)) pending.lastGroupLead = static_cast<int16_t>(unit);
  // Marked before the destination is chosen, so a unit that finds nowhere to go is not picked
  // again without end. The valuation of hexes lifts the mark for its own duration.
  aiUnitMarks(unit).aiFinished = 1;
  pending.pendingResult = chooseCombatMoveDestination(unit);
  // Only a result that needs a follow-up keeps the unit pending; otherwise the next call goes
  // straight to the next mover.
  pending.pendingUnit = pending.pendingResult == FOLLOW_UP_NONE ? kNoPendingUnit : static_cast<int16_t>(unit);
  return 0;
}

}  // namespace vostrel
