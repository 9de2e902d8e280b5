#include "ai/attacks/attack_choice.h"

#include "ai/ai_work_marks.h"
#include "ai/attacks/attack_side_units.h"
#include "ai/attacks/unit_action.h"
#include "ai/matrices/attack_matrix.h"
#include "ai/phases/phase_state.h"
#include "data/game_database.h"

namespace vostrel {

namespace {

// `activityLevel` from which an operation only defends.
constexpr uint8_t kChoiceDefendActivity = 2;
// `attackPermission`.
constexpr uint8_t kChoiceAttackInPlace = 0;
constexpr uint8_t kChoiceMoveAndAttack = 1;
constexpr uint8_t kChoiceNoAttack = 2;
// `canAct` of a unit that may still attack.
constexpr uint8_t kChoiceReadyToAttack = 2;

// After a choice every unit of the side may move and attack again.
void choiceAllowMoveAndAttack() {
  std::vector<UnitRecord>& units = gameDatabase().units;
  for (size_t index = 0; index < units.size(); ++index) {
    if (!isAttackSideUnitInPlay(units[index])) continue;
    aiUnitMarks(static_cast<int>(index)).attackPermission = kChoiceMoveAndAttack;
  }
}

bool choiceTakesPartInRemainingAttacks(const UnitRecord& unit) {
  return isAttackSideUnitInPlay(unit) && unit.onMap != 0;
}

// The end-of-turn rule of the unit's operation: no attack unless the unit is
// ready to attack and its formation has an operation.
uint8_t choiceRemainingAttackRule(const UnitRecord& unit) {
  if (unit.canAct != kChoiceReadyToAttack) return kChoiceNoAttack;
  const FormationRecord* formation = recordAt(gameDatabase().formations, unit.formationIndex);
  if (formation == nullptr) return kChoiceNoAttack;
  const AiOperationRecord* operation = sideOperationRecord(formation->aiOperationIndex);
  return operation == nullptr ? kChoiceNoAttack : operation->closeCombatEndRule;
}

// A headquarters or a gun in the hex keeps the unit where it stands.
bool choiceStacksWithHqOrArtillery(const UnitRecord& unit) {
  const HexCell* cell = hexAt(gameDatabase().hexMap, unit.column, unit.row);
  if (cell == nullptr) return false;
  for (int slot = 0; slot < kUnitSlotCount; ++slot) {
    const UnitRecord* other = unitRecordAt(unitSlot(*cell, slot));
    if (other != nullptr &&
        (other->unitType == kUnitTypeHeadquarters || other->unitType == kUnitTypeArtillery)) {
      return true;
    }
  }
  return false;
}

// Sets every unit's end-of-turn permission; the number of units that may attack.
int choiceGrantRemainingAttackPermissions() {
  std::vector<UnitRecord>& units = gameDatabase().units;
  int count = 0;
  for (size_t index = 0; index < units.size(); ++index) {
    if (!choiceTakesPartInRemainingAttacks(units[index])) continue;
    const uint8_t rule = choiceRemainingAttackRule(units[index]);
    aiUnitMarks(static_cast<int>(index)).attackPermission = rule;
    if (rule != kChoiceNoAttack) ++count;
  }
  // A unit kept where it stands still attacks from there, so it stays counted:
  // taking it off the count would leave a lone one never attacking at all.
  for (size_t index = 0; index < units.size() && count != 0; ++index) {
    AiUnitMarks& marks = aiUnitMarks(static_cast<int>(index));
    if (choiceTakesPartInRemainingAttacks(units[index]) && marks.attackPermission == kChoiceMoveAndAttack &&
        choiceStacksWithHqOrArtillery(units[index])) {
      marks.attackPermission = kChoiceAttackInPlace;
    }
  }
  return count;
}

void choiceDropAbandonedTargets() {
  std::erase_if(attackMatrix(), [](const AttackMatrixEntry& entry) {
    const HexCell* cell = hexAt(gameDatabase().hexMap, entry.targetColumn, entry.targetRow);
    return cell != nullptr && hexField(*cell, kAiMark23) != 0;
  });
}

}  // namespace

int16_t chooseOperationAttack(int16_t operation) {
  const AiOperationRecord* record = sideOperationRecord(operation);
  if (record == nullptr || record->activityLevel >= kChoiceDefendActivity) return 0;
  AttackMatrixState& state = attackMatrixState();
  state.attackActivity = record->activityLevel;
  state.specialAttackUnits = record->specialAttackUnits;
  const uint8_t attackTypeRule = record->attackTypeRule;
  buildAttackMatrix(0, -1, 0, 0);
  state.regionStructured = attackTypeRule;
  state.regionOperation = operation;
  const int16_t best = pickAttackMatrixEntry(0);
  state.regionStructured = 0;
  if (best != -1) startAttackMatrixEntry(best);
  choiceAllowMoveAndAttack();
  return best != -1 ? 1 : 0;
}

int16_t chooseRemainingAttack() {
  resetAttackMatrix(0);
  if (choiceGrantRemainingAttackPermissions() == 0) return 0;
  collectAttackCandidates(1, -1, 0);
  evaluateAttackMatrix(1);
  choiceDropAbandonedTargets();
  int16_t started = 0;
  if (attackMatrixState().matrixCountry != -1 && !attackMatrix().empty()) {
    const int16_t best = pickAttackMatrixEntry(1);
    if (best != -1) started = startAttackMatrixEntry(best);
  }
  choiceAllowMoveAndAttack();
  return started;
}

int16_t startAttackMatrixEntry(int16_t index) {
  const AttackMatrixEntry* entry = recordAt(attackMatrix(), index);
  if (entry == nullptr || (entry->flags & kEntryNoAttack) != 0) return 0;
  beginPlannedAttack(*entry, 0);
  return 1;
}

int16_t chooseInitialAttackMode() { return 0; }

void setSpecialAttackUnitsRule(int16_t value) { attackMatrixState().specialAttackUnits = value; }

int16_t attackActivityLevel() { return attackMatrixState().attackActivity; }

int16_t specialAttackUnitsRule() { return attackMatrixState().specialAttackUnits; }

void setRegionOperation(int16_t operation) { attackMatrixState().regionOperation = operation; }

}  // namespace vostrel
