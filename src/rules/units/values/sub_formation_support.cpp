/*
 * Decides which member a sub-formation groups around, which units stand close enough to share the
 * entry's support, and how much that support adds to attack and defence. The range and eligibility
 * checks get their pick from formationPickUnit, which has an editor case, while the lead check
 * runs the search directly. addHqSupportToUnit tests neither range nor eligibility, so a caller
 * for whom they matter asks isUnitEligibleForGroupAttack first. Picks are not stored: they are
 * worked out from the records on each call, so withdrawing or eliminating a unit can change the
 * pick at once.
 */
#include "rules/units/values/sub_formation_support.h"

#include "data/game_database.h"
#include "rules/computer_opponent_services.h"
#include "rules/map/geometry/hex_geometry.h"

namespace vostrel {

namespace {

const FormationRecord* formationAt(int formation) { return recordAt(gameDatabase().formations, formation); }

// The range of a formation's entry; 0 (no group) for an entry that names none.
int entryRange(const FormationRecord& formation, int subFormation) {
  if (subFormation < 0 || subFormation >= kFormationEntryCount) return 0;
  return formation.entryRange[static_cast<size_t>(subFormation)];
}

bool isReadyMember(const UnitRecord& unit) {
  return unit.column != 0 && unit.row != 0 && unit.onMap != 0 && unit.withdrawn == 0 && unit.arrivalTurn == 0 &&
         unit.unitType == kUnitTypeCombat;
}

// The first ready member that passes `accepts`, in slot order.
template <typename Accepts>
FormationPick firstReadyMember(const FormationRecord& formation, int subFormation, Accepts&& accepts) {
  // The entry index is not checked here; searchPickUnit has already ruled out a bad one, because
  // entryRange gives 0 for it.
  const auto& slots = formation.entrySlots[static_cast<size_t>(subFormation)];
  for (int slot = 0; slot < kEntrySlotCount; ++slot) {
    const UnitRecord* member = unitRecordAt(slots[static_cast<size_t>(slot)]);
    if (member != nullptr && isReadyMember(*member) && accepts(*member)) return {slots[static_cast<size_t>(slot)], slot};
  }
  return {};
}

// The three passes: never eliminated, eliminated once, any ready member.
FormationPick searchPickUnit(int formationIndex, int subFormation) {
  const FormationRecord* formation = formationAt(formationIndex);
  if (formation == nullptr || entryRange(*formation, subFormation) == 0) return {};
  // With elimination counts 2, 1 and 0 in slots 0, 1 and 2, this pass picks slot 2. A count of 2
  // or more is reached only by the last pass.
  FormationPick pick = firstReadyMember(*formation, subFormation, [](const UnitRecord& u) { return u.eliminationCount == 0; });
  if (pick.unit == -1) {
    pick = firstReadyMember(*formation, subFormation, [](const UnitRecord& u) { return u.eliminationCount == 1; });
  }
  if (pick.unit == -1) pick = firstReadyMember(*formation, subFormation, [](const UnitRecord&) { return true; });
  return pick;
}

bool isWithinRangeOf(int column, int row, const UnitRecord& pick, int range) {
  return hexDistance(static_cast<int16_t>(column), static_cast<int16_t>(row), pick.column, pick.row) <= range;
}

}  // namespace

FormationPick formationPickUnit(int formationIndex, int subFormation) {
  const FormationRecord* formation = formationAt(formationIndex);
  if (formation == nullptr || entryRange(*formation, subFormation) == 0) return {};
  // Slot 0 is returned without the ready test, so callers still have to check that it names a
  // unit.
  if (editorActive() != 0) return {formation->entrySlots[static_cast<size_t>(subFormation)][0], 0};
  return searchPickUnit(formationIndex, subFormation);
}

bool isUnitFormationGroupLead(int unitIndex) {
  const UnitRecord* unit = unitRecordAt(unitIndex);
  return unit != nullptr && searchPickUnit(unit->formationIndex, unit->subFormation).unit == unitIndex;
}

bool isUnitWithinGroupRange(int unitIndex, int column, int row) {
  const UnitRecord* unit = unitRecordAt(unitIndex);
  if (unit == nullptr) return false;
  const FormationPick pick = formationPickUnit(unit->formationIndex, unit->subFormation);
  const UnitRecord* pickUnit = unitRecordAt(pick.unit);
  if (pickUnit == nullptr) return false;
  // A pick that resolves to a unit proves that the formation exists and the entry has a range, so
  // neither is tested again.
  const FormationRecord& formation = *formationAt(unit->formationIndex);
  const int range = entryRange(formation, unit->subFormation);
  const auto& slots = formation.entrySlots[unit->subFormation];
  for (int slot = 0; slot < kEntrySlotCount; ++slot) {
    if (slots[static_cast<size_t>(slot)] != unitIndex) continue;
    if (!isReadyMember(*unit)) return false;
    // The pick unit passes without a distance test, even when `column` and `row` name some other
    // hex.
    if (slot == pick.slot) return true;
    return isWithinRangeOf(column == -1 ? unit->column : column, row == -1 ? unit->row : row, *pickUnit, range);
  }
  return false;
}

bool isUnitEligibleForGroupAttack(int unitIndex, GroupMemberFlags* flags) {
  const UnitRecord* unit = unitRecordAt(unitIndex);
  if (unit == nullptr || unit->subFormation == 0) return false;
  const FormationRecord* formation = formationAt(unit->formationIndex);
  if (formation == nullptr) return false;
  const FormationPick pick = formationPickUnit(unit->formationIndex, unit->subFormation);
  const UnitRecord* pickUnit = unitRecordAt(pick.unit);
  if (pickUnit == nullptr) return false;
  // This return and the next one come before the clearing, so `flags` then keeps what the caller
  // had in it.
  if (computerOpponent().isComputerMoving() != 0) return true;
  if (pick.unit == unitIndex) return true;
  if (flags != nullptr) flags->fill(0);
  const int range = entryRange(*formation, unit->subFormation);
  const auto& slots = formation->entrySlots[unit->subFormation];
  size_t nextFlag = 0;
  bool eligible = false;
  for (int slot = kEntrySlotCount - 1; slot >= 0; --slot) {
    const UnitRecord* member = unitRecordAt(slots[static_cast<size_t>(slot)]);
    if (member == nullptr) continue;
    int16_t flag = 0;
    // Withdrawn is tested before arriving, and arriving before on map, so a member yields at most
    // one flag.
    if (member->withdrawn != 0) {
      flag = kGroupMemberWithdrawn;
    } else if (member->arrivalTurn != 0) {
      flag = kGroupMemberArriving;
    } else if (member->onMap != 0) {
      flag = kGroupMemberOnMap;
      if (member == unit && isWithinRangeOf(unit->column, unit->row, *pickUnit, range)) eligible = true;
    }
    // The index advances only when a flag is written, so entries are packed from the front and do
    // not line up with slot numbers.
    if (flag != 0 && flags != nullptr) (*flags)[nextFlag++] = flag;
  }
  return eligible;
}

void addHqSupportToUnit(int unitIndex, int& attack, int& defence) {
  const UnitRecord* unit = unitRecordAt(unitIndex);
  if (unit == nullptr || unit->unitType != kUnitTypeCombat || unit->atSea != 0) return;
  const FormationRecord* formation = formationAt(unit->formationIndex);
  if (formation == nullptr || unit->subFormation == 0 || unit->subFormation >= kFormationEntryCount) return;
  // Guards the array reads below against a top step index that names no slot.
  if (unit->topStepIndex >= kUnitStepCount) return;
  const int support = formation->entrySupport[unit->subFormation];
  // Adding 50 before dividing by 100 rounds to the nearest whole: an attack of 7 at 30 percent
  // gives 260 / 100, so 2 is added.
  attack += (unit->stepAttack[unit->topStepIndex] * support + 50) / 100;
  defence += (unit->stepDefence[unit->topStepIndex] * support + 50) / 100;
}

}  // namespace vostrel
