/*
 * Gathers the units that may attack and records what each can reach as attack targets. Units are
 * taken one at a time in order of priority, and the priorities are worked out anew after each,
 * because they depend on the unit taken before. Each unit taken is marked, its move range is
 * searched and its unit and strong point targets are added. The country, stacking and area limits
 * come from the shared attack matrix state, which must be set before the collection starts.
 */
#include "ai/matrices/attack_candidates.h"

#include <vector>

#include "ai/ai_work_marks.h"
#include "ai/matrices/attack_matrix.h"
#include "ai/matrices/attack_targets.h"
#include "ai/phases/phase_state.h"
#include "data/game_database.h"
#include "rules/formations/areas/formation_area_marks.h"
#include "rules/map/hex_state/country_sides.h"
#include "rules/map/hex_state/unit_states.h"
#include "rules/map/movement/move_cost_grid.h"
#include "rules/map/movement/move_search.h"
#include "rules/map/queries/map_queries.h"
#include "rules/units/values/unit_quality.h"

namespace vostrel {

namespace {

constexpr int kCandidateSameGroupBonus = 100;
constexpr int kCandidateQualityBonus = 100;
constexpr int kCandidateSameFormationBonus = 1000;
constexpr int kCandidateMixingCountryBonus = 500;
constexpr int kCandidateStepBonus = 4;
constexpr uint8_t kCandidateLowCarriedSupply = 2;
constexpr int kCandidateProbeSearch = 1;

// Which unit the collection took last, so that the next pass favours its
// group and formation.
struct CandidateHistory {
  int previousGroup = -1;
  int previousUnit = -1;
};

// Without a current operation the answer is false, so a collection limited to the operation's area
// then takes no unit at all.
bool candidateStandsInOperationArea(const UnitRecord& unit) {
  const AiOperationRecord* operation = currentOperationRecord();
  if (operation == nullptr) return false;
  for (const AiAreaHex& hex : operation->areaHexes) {
    if (hex.column == unit.column && hex.row == unit.row) return true;
  }
  return false;
}

// The fAiLeave mark keeps out units already taken in this collection as well as those marked
// before it began.
bool isCollectableCandidate(int index, const UnitRecord& unit) {
  const AttackMatrixState& state = attackMatrixState();
  const AiUnitMarks& marks = aiUnitMarks(index);
  if (!isPlaced(unit) || unit.withdrawn != 0 || unit.onMap == 0 || unit.unitType != kUnitTypeCombat) return false;
  if (marks.fAiLeave != 0 || marks.attackPermission == 2) return false;
  if (state.onlyRegionHexAttackers != 0 && !candidateStandsInOperationArea(unit)) return false;
  return isAttackCandidateUnit(index, state.mixedStackingSide) != 0;
}

// Example: attack 5 at step index 2, a quality modifier of 1 and a major country give 5 + 8 + 100
// + 500 = 613. If the unit shares the formation of the one taken before, it reaches 1613, which
// tends to keep formations together in the order.
int candidatePriority(const UnitRecord& unit, int index, const CandidateHistory& history) {
  const uint8_t top = unit.topStepIndex;
  // An index beyond the step table reads no attack value, though the bonus per step still counts.
  int priority = (top < kUnitStepCount ? unit.stepAttack[top] : 0) + kCandidateStepBonus * top;
  // Code 0 stands for no group here, so units without one do not favour each other.
  if (unit.subFormation != 0 && unit.groupCode != 0 && unit.groupCode == history.previousGroup) {
    priority += kCandidateSameGroupBonus;
  }
  // A negative modifier can exclude a unit: 13 from attack and steps with a modifier of -1 gives
  // -87, and without other bonuses nextCandidate never takes it.
  priority += kCandidateQualityBonus * unitStepQualityModifier(index, -1);
  const UnitRecord* previous = recordAt(gameDatabase().units, history.previousUnit);
  if (unit.subFormation != 0 && previous != nullptr && unit.formationIndex == previous->formationIndex) {
    priority += kCandidateSameFormationBonus;
  }
  if (isMajorCountry(unit.country)) priority += kCandidateMixingCountryBonus;
  return priority;
}

// The candidate of highest priority; ties go to the lower index, and no unit
// of priority 0 or less is ever taken.
int nextCandidate(const CandidateHistory& history) {
  const std::vector<UnitRecord>& units = gameDatabase().units;
  int best = -1;
  int bestPriority = 0;
  for (size_t index = 0; index < units.size(); ++index) {
    const int unit = static_cast<int>(index);
    if (!isCollectableCandidate(unit, units[index])) continue;
    const int priority = candidatePriority(units[index], unit, history);
    if (priority > bestPriority) {
      best = unit;
      bestPriority = priority;
    }
  }
  return best;
}

}  // namespace

// The unit must be on the side of the matrix country. With mixed set to 1 any country of that side
// will do, otherwise only the matrix country itself; a matrix country of -1 admits nobody.
int16_t isAttackCandidateUnit(int unitIndex, int16_t mixed) {
  const UnitRecord* unit = recordAt(gameDatabase().units, unitIndex);
  const int16_t country = attackMatrixState().matrixCountry;
  if (unit == nullptr || unit->canAct != kCanActAndAttack || unit->onMap == 0) return 0;
  if (unit->arrivalStatus == kArrivalFixedInStrongPoint || country == -1) return 0;
  if (unit->side != countrySide(country)) return 0;
  return mixed == 1 || unit->country == country ? 1 : 0;
}

void collectAttackCandidates(int16_t wholeSide, int16_t onlyCountry, uint8_t softTargets) {
  setMoveGridStale();
  CandidateHistory history;
  for (int unitIndex = nextCandidate(history); unitIndex != -1; unitIndex = nextCandidate(history)) {
    const UnitRecord& unit = gameDatabase().units[static_cast<size_t>(unitIndex)];
    AiUnitMarks& marks = aiUnitMarks(unitIndex);
    history.previousGroup = unit.groupCode;
    history.previousUnit = unitIndex;
    // Must be set before the next call of nextCandidate, which would otherwise find the same unit
    // again and keep the loop from ending.
    marks.fAiLeave = 1;
    // Low supply needs both conditions: a unit not supplied this turn is low with 1 carried supply
    // but not with 2. A unit of another country than onlyCountry is still collected and merely
    // flagged; -1 flags nobody.
    const AttackTargetScope scope{.unit = unitIndex,
                                  .lowSupply = static_cast<uint8_t>(unit.suppliedThisTurn == 0 &&
                                                                    unit.carriedSupply < kCandidateLowCarriedSupply),
                                  .wholeSide = wholeSide,
                                  .nearAreaOnly = marks.nearAreaOnly != 0,
                                  .otherCountry = onlyCountry != -1 && unit.country != onlyCountry,
                                  .softTargets = softTargets != 0};
    searchUnitMoveRange(unitIndex, false, attackMatrixState().probeSearch == kCandidateProbeSearch ? 1 : 0, false);
    addUnitTargets(scope);
    addStrongPointTargets(scope);
  }
  // The area limit holds for one collection only, so a caller that wants it again has to set it
  // again.
  attackMatrixState().onlyRegionHexAttackers = 0;
  clearAreaMarks(false);
}

}  // namespace vostrel
