/*
 * Runs a full build of the attack matrix: it resets units' marks and the state, narrows both to
 * the acting operation when the build is not for the whole side, then collects attackers and
 * evaluates their battles. The order matters, because the reset writes whole-side defaults that
 * the operation's settings must replace afterwards. A matrix country of -1 skips collection and
 * evaluation and leaves the matrix empty.
 */
#include <vector>

#include "ai/ai_work_marks.h"
#include "ai/driver/computer_turn_driver.h"
#include "ai/matrices/attack_matrix.h"
#include "ai/matrices/operation_formations.h"
#include "ai/phases/phase_state.h"
#include "data/game_database.h"
#include "rules/formations/areas/formation_area_marks.h"
#include "rules/map/hex_state/country_sides.h"
#include "rules/map/queries/map_queries.h"

namespace vostrel {

namespace {

bool isBuildSideUnitInPlay(const UnitRecord& unit) {
  return unit.side == gameState().sideToMove && isPlaced(unit) && unit.withdrawn == 0;
}

bool buildSideMixesCountries(int side) {
  for (int country = 0; country < kCountryCount; ++country) {
    if (countrySide(country) == side && isMajorCountry(country)) return true;
  }
  return false;
}

// Takes the acting operation and formation for the build and leaves out the
// units the operation may not use; the matrix's country -1 when none acts.
void prepareBuildForOperation(AttackMatrixState& state) {
  const AiOperationRecord* operation = currentOperationRecord();
  const FormationRecord* formation = currentFormationRecord();
  if (operation == nullptr || formation == nullptr) {
    // The matrix was already emptied by the reset, so buildAttackMatrix ends with no entries.
    state.matrixCountry = -1;
    return;
  }
  state.matrixOperation = currentOperationIndex();
  state.matrixFormation = currentFormationIndex();
  state.matrixCountry = formation->country;
  state.restrictToRegion = 1;
  state.regionAttackRule = operation->ccAttackRule;
  // Replaces the 0 or 1 that the reset took from the caller's probeSearch argument.
  state.probeSearch = operation->activityLevel;
  const std::vector<UnitRecord>& units = gameDatabase().units;
  for (size_t index = 0; index < units.size(); ++index) {
    const UnitRecord& unit = units[index];
    if (!isBuildSideUnitInPlay(unit)) continue;
    const int unitIndex = static_cast<int>(index);
    if (unit.side != formation->side || isUnitInOperationFormation(unitIndex, operation->ccSupportRule) == 0) {
      // Marks are only added here, so those an opportunity card left in place stay in force beside
      // the operation's own exclusions.
      aiUnitMarks(unitIndex).fAiLeave = 1;
    }
  }
}

// Empties the matrix and clears the units' work marks; a card's build keeps
// the fAiLeave marks it set.
void resetAttackMatrixKeeping(uint8_t probeSearch, bool keepLeaveMarks) {
  setBridgeBlownFlag(0);
  AttackMatrixState& state = attackMatrixState();
  state.matrixCountry = gameState().currentCountry;
  state.matrixOperation = -1;
  state.matrixFormation = -1;
  state.restrictToRegion = 0;
  state.regionAttackRule = 0;
  state.probeSearch = probeSearch != 0 ? 1 : 0;
  state.mixedStackingSide = buildSideMixesCountries(gameState().sideToMove) ? 1 : 0;
  std::vector<UnitRecord>& units = gameDatabase().units;
  // Covers the units of both sides, placed or not, so no mark from an earlier build lingers.
  for (size_t index = 0; index < units.size(); ++index) {
    units[index].aiAttackMark = 0;
    AiUnitMarks& marks = aiUnitMarks(static_cast<int>(index));
    if (!keepLeaveMarks) marks.fAiLeave = 0;
    marks.attackMoveMark = 0;
  }
  attackMatrix().clear();
}

}  // namespace

void resetAttackMatrix(uint8_t probeSearch) { resetAttackMatrixKeeping(probeSearch, false); }

// The reset does not touch this field, so the restriction survives into the build that follows.
void restrictAttackersToRegion() { attackMatrixState().onlyRegionHexAttackers = 1; }

void keepCardUnitMarks() { attackMatrixState().keepCardLeaveMarks = 1; }

int16_t buildAttackMatrix(int16_t wholeSide, int16_t onlyCountry, uint8_t probeSearch, uint8_t softTargets) {
  AttackMatrixState& state = attackMatrixState();
  const bool keepLeaveMarks = state.keepCardLeaveMarks != 0;
  // The request is good for one build: it is read and cleared at once, and the next build wipes
  // the marks again unless asked anew.
  state.keepCardLeaveMarks = 0;
  std::vector<UnitRecord>& units = gameDatabase().units;
  for (size_t index = 0; index < units.size(); ++index) {
    if (!isBuildSideUnitInPlay(units[index])) continue;
    AiUnitMarks& marks = aiUnitMarks(static_cast<int>(index));
    if (!keepLeaveMarks) marks.fAiLeave = 0;
    // Lets the unit look beyond its own hex; canReachAttackPosition and assignAttackPosition both
    // read this permission.
    marks.attackPermission = 1;
  }
  // The keep choice has to be passed on, since the reset would otherwise wipe the card's marks
  // that the loop above spared.
  resetAttackMatrixKeeping(probeSearch, keepLeaveMarks);
  if (wholeSide == 0) prepareBuildForOperation(state);
  if (state.matrixCountry != -1) {
    collectAttackCandidates(wholeSide, onlyCountry, softTargets);
    evaluateAttackMatrix(wholeSide);
  }
  // nearAreaOnly applies to this build alone and is cleared for all units, even when no matrix
  // could be built.
  for (size_t index = 0; index < units.size(); ++index) aiUnitMarks(static_cast<int>(index)).nearAreaOnly = 0;
  clearAreaMarks(false);
  return 1;
}

}  // namespace vostrel
