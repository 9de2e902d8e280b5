/*
 * Works out which units can attack the target of the current battle and keeps their entries and
 * commitment flags. rebuildBattleAttackers clears the old results, marks the eligible units, has
 * collectBattleAttackers walk the target's neighbours and enter the units found there, then adds
 * hexes and headquarters support. The functions after them switch commitment on existing entries
 * without adding or removing one. All work on the one current battle record, whose entries are
 * packed from slot 0, and a change of entries or commitment is followed by
 * computeDirectAttackNumbers.
 */
#include "rules/battles/battle_attackers.h"

#include <algorithm>
#include <vector>

#include "data/game_database.h"
#include "rules/battles/attack_legality.h"
#include "rules/battles/battle_participants.h"
#include "rules/map/geometry/hex_geometry.h"
#include "rules/map/hex_state/unit_states.h"
#include "rules/map/queries/map_queries.h"
#include "rules/map/selection/selected_stack.h"
#include "rules/units/values/sub_formation_support.h"

namespace vostrel {

namespace {

constexpr uint8_t kMaxStrength = 255;

BattleRecord& battle() { return battleState().currentBattle; }

bool isEligible(const BattleAttackerEntry& entry) { return bitsOf(entry.flags, kAttackerEligible) != 0; }

bool mayAnyCountryJoin(const BattleRecord& record) { return bitsOf(record.stateFlags, kAnyCountryMayJoin) != 0; }

// Whether a unit of the attacking side is of a country that may join.
bool isOfJoiningCountry(const BattleRecord& record, const UnitRecord& unit) {
  return mayAnyCountryJoin(record) || unit.country == bitsOf(record.sidesWord, kAttackerCountry);
}

// A step index past the last step gives 0 instead of reading beyond stepAttack.
uint8_t topStepAttack(const UnitRecord& unit) {
  return unit.topStepIndex < kUnitStepCount ? unit.stepAttack[unit.topStepIndex] : uint8_t{0};
}

// Entries are packed, so the first one with unit -1 also tells how many are in use. A full list
// gives kBattleAttackerSlots, which is not a valid index.
int firstFreeEntry(const BattleRecord& record) {
  int slot = 0;
  while (slot < static_cast<int>(kBattleAttackerSlots) && record.attackers[static_cast<size_t>(slot)].unit != -1) ++slot;
  return slot;
}

// `slot` must be below kBattleAttackerSlots, which collectBattleAttackers checks. The hex and the
// headquarters support are not set here; rebuildBattleAttackers fills them in afterwards.
void addAttacker(BattleRecord& record, int slot, int16_t unitIndex, const UnitRecord& unit, int direction,
                 int16_t combatResult, bool committed) {
  BattleAttackerEntry& entry = record.attackers[static_cast<size_t>(slot)];
  entry = BattleAttackerEntry{};
  entry.unit = unitIndex;
  setBits(entry.flags, kAttackerHexside, static_cast<uint16_t>(direction));
  setBits(entry.flags, kAttackerFormationKey, unit.formationKey);
  setBits(entry.flags, kAttackerEligible, 1);
  setBits(entry.flags, kAttackerCommitted, committed ? 1 : 0);
  entry.strength = topStepAttack(unit);
  // Halving keeps at least 1 of a positive strength; a strength of 0 has
  // nothing to lose.
  if (combatResult == kHexsideCombatHalved && entry.strength > 0) {
    // Integer halving rounds down and the loss takes the rest: 7 becomes 3 with a loss of 4, while
    // 1 stays 1 with a loss of 0.
    const uint8_t half = std::max<uint8_t>(static_cast<uint8_t>(entry.strength / 2), 1);
    entry.halvedLoss = static_cast<uint8_t>(entry.strength - half);
    entry.strength = half;
  }
}

// Sets `committed` on every entry of the unit.
void setUnitCommitted(BattleRecord& record, int16_t unit, bool committed) {
  // The scan does not stop at the first match, and a unit without an entry changes nothing.
  for (BattleAttackerEntry& entry : record.attackers) {
    if (entry.unit == unit) setBits(entry.flags, kAttackerCommitted, committed ? 1 : 0);
  }
}

void setDimMark(int column, int row, uint16_t value) {
  HexCell* cell = hexAt(gameDatabase().hexMap, column, row);
  if (cell != nullptr) setHexField(*cell, kDimMark, value);
}

// Marks the units that may join the battle; the attacking side's hexes are
// dimmed on the way.
void markEligibleUnits(const BattleRecord& record, int16_t onlyMarked, int16_t anyReady) {
  const int16_t side = battleAttackingSide(record);
  std::vector<UnitRecord>& units = gameDatabase().units;
  for (size_t index = 0; index < units.size(); ++index) {
    UnitRecord& unit = units[index];
    if (!isPlaced(unit) || unit.onMap == 0) continue;
    // Cleared before the tests below, so a unit that no longer qualifies loses the mark of an
    // earlier rebuild.
    unit.battleEligible = 0;
    if (onlyMarked != 0 && unit.aiAttackMark == 0) continue;
    if (side == 0 || unit.side != side) continue;
    // Comes before the country, type and readiness tests, so hexes whose units cannot join are
    // dimmed too. rebuildBattleAttackers lifts the mark where an attacker was entered.
    setDimMark(unit.column, unit.row, 1);
    if (isOfJoiningCountry(record, unit) && unit.unitType == kUnitTypeCombat &&
        (anyReady != 0 || unit.canAct == kCanActAndAttack) && canUnitJoinBattle(static_cast<int16_t>(index)) != 0) {
      unit.battleEligible = 1;
    }
  }
}

// Support comes after the halving at the hexside and so counts in full: a strength of 7 halved to
// 3 with support 2 gives 5. Support is held to 0..255 and the sum to 255, so neither wraps in the
// cast to a byte.
void addSubFormationSupport(BattleAttackerEntry& entry) {
  if (!isUnitEligibleForGroupAttack(entry.unit, nullptr)) return;
  int attack = 0;
  int defence = 0;
  addHqSupportToUnit(entry.unit, attack, defence);
  entry.hqSupport = static_cast<uint8_t>(std::clamp(attack, 0, static_cast<int>(kMaxStrength)));
  entry.strength = static_cast<uint8_t>(std::min(entry.strength + entry.hqSupport, static_cast<int>(kMaxStrength)));
}

}  // namespace

int16_t canUnitJoinBattle(int16_t unitIndex) {
  const BattleRecord& record = battle();
  const UnitRecord* unit = recordAt(gameDatabase().units, unitIndex);
  if (unit == nullptr) return 0;
  if (hexDistance(unit->column, unit->row, record.targetCol, record.targetRow) > 1) return 0;
  const int16_t direction = hexDirection(record.targetCol, record.targetRow, unit->column, unit->row);
  // Without a direction or a neighbour hex there is no hexside to forbid the attack, so the unit
  // may join.
  if (direction < 0 || battleNeighbourHex(record, direction) == nullptr) return 1;
  const int16_t legality =
      isAttackLegalAcrossHexside(record.targetCol, record.targetRow, direction, battleAttackingSide(record));
  // Only an outright ban refuses the unit. collectBattleAttackers also passes over hexes held by
  // the enemy, so an eligible unit can still end up without an entry.
  return legality == kHexsideNoAttack ? 0 : 1;
}

void rebuildBattleAttackers(int16_t onlyMarked, int16_t anyReady) {
  BattleRecord& record = battle();
  setBits(record.stateFlags, kSpecialAttack, 0);
  setBits(record.stateFlags, kEliteAttacker, 0);
  record.directAttackNumber.fill(0);
  record.directAttackCode.fill(0);
  record.directAttackDie.fill(0);
  record.hexsideAttackAllowed.fill(0);
  // Must be emptied before collecting, because collectBattleAttackers appends from the first free
  // entry and would otherwise add behind the old attackers.
  record.attackers.fill(BattleAttackerEntry{});

  markEligibleUnits(record, onlyMarked, anyReady);
  collectBattleAttackers(onlyMarked, nullptr, anyReady);

  for (BattleAttackerEntry& entry : record.attackers) {
    const UnitRecord* unit = recordAt(gameDatabase().units, entry.unit);
    if (unit == nullptr) continue;
    // collectBattleAttackers leaves the hex out of the entry; the loop that lifts the dim marks
    // needs it.
    entry.col = unit->column;
    entry.row = unit->row;
    addSubFormationSupport(entry);
  }
  // The dimmed hexes left are those of the attacking side that bring no attacker.
  for (const BattleAttackerEntry& entry : record.attackers) {
    if (entry.unit != -1) setDimMark(entry.col, entry.row, 0);
  }
}

void collectBattleAttackers(int16_t onlyMarked, HexsideSums* hexsideSums, int16_t anyReady) {
  BattleRecord& record = battle();
  const int16_t side = battleAttackingSide(record);
  int used = firstFreeEntry(record);
  for (int direction = 0; direction < kHexDirectionCount; ++direction) {
    const HexCell* cell = battleNeighbourHex(record, direction);
    if (cell == nullptr) continue;
    int16_t enemySteps = 0;
    const int16_t legality = isAttackLegalAcrossHexside(record.targetCol, record.targetRow,
                                                        static_cast<int16_t>(direction), side, &enemySteps);
    const auto hexside = static_cast<size_t>(direction);
    // Only these two answers close the hexside. Pinned, hedgehog and enemy marker answers still
    // let units be entered.
    if (legality == kAttackerHexHeldByEnemy || legality == kHexsideNoAttack) {
      record.hexsideAttackAllowed[hexside] = 0;
      continue;
    }
    record.hexsideAttackAllowed[hexside] = 1;
    if (hexsideSums != nullptr) (*hexsideSums)[hexside] = enemySteps;
    const int16_t combatResult = hexsideCombatResult(record.targetCol, record.targetRow, static_cast<int16_t>(direction));
    for (int slot = 0; slot < kUnitSlotCount; ++slot) {
      const int16_t unitIndex = unitSlot(*cell, slot);
      const UnitRecord* unit = recordAt(gameDatabase().units, unitIndex);
      if (unit == nullptr || side == 0 || unit->side != side || !isOfJoiningCountry(record, *unit)) continue;
      // A full list drops further units, but the walk goes on so that the remaining hexsides still
      // get their allowed flag and enemy steps.
      if (used >= static_cast<int>(kBattleAttackerSlots)) continue;
      if (anyReady == 0 && unit->canAct != kCanActAndAttack) continue;
      if (unit->unitType != kUnitTypeCombat || (onlyMarked != 0 && unit->aiAttackMark == 0)) continue;
      // With onlyMarked every entry starts withdrawn and waits for a later commitment; otherwise
      // the units of the selection start committed.
      const bool committed = onlyMarked == 0 && isUnitSelected(unitIndex);
      addAttacker(record, used, unitIndex, *unit, direction, combatResult, committed);
      ++used;
    }
  }
  computeDirectAttackNumbers();
}

// Modes 2 and 3 return 1 at the first match. Without a match they fall through like the other
// modes: the direct-attack numbers are recomputed and the answer is 0.
int16_t setBattleParticipants(int16_t mode) {
  BattleRecord& record = battle();
  if (bitsOf(record.stateFlags, kResolved) != 0) return 0;
  for (int slot = firstFreeEntry(record) - 1; slot >= 0; --slot) {
    BattleAttackerEntry& entry = record.attackers[static_cast<size_t>(slot)];
    switch (mode) {
      case 1:
        if (isEligible(entry)) setBits(entry.flags, kAttackerCommitted, 1);
        break;
      case 2:
        if (isEligible(entry) && !isAttackerCommitted(entry)) return 1;
        break;
      case 3:
        if (isAttackerCommitted(entry)) return 1;
        break;
      case 4:
        if (isEligible(entry)) setBits(entry.flags, kAttackerCommitted, 0);
        break;
      default:
        break;
    }
  }
  computeDirectAttackNumbers();
  return 0;
}

void toggleBattleParticipant(int16_t unit) {
  if (unit == -1 || isBattleParticipant(unit) == 0) return;
  const int16_t committed = battleEntryOfUnit(unit);
  // An answer of 0 from battleEntryOfUnit commits the unit, any other withdraws it; all its
  // entries get the same state.
  setUnitCommitted(battle(), unit, committed == 0);
  computeDirectAttackNumbers();
}

void toggleSelectedUnitsInBattle() {
  BattleRecord& record = battle();
  const StackMoveRecord& selection = selectedStack();
  bool anyWithdrawn = false;
  for (const BattleAttackerEntry& entry : record.attackers) {
    if (entry.unit == -1) continue;
    const bool selected = std::find(selection.units.begin(), selection.units.end(), entry.unit) != selection.units.end();
    if (selected && !isAttackerCommitted(entry)) anyWithdrawn = true;
  }
  // One withdrawn participant decides for all: with two committed and one withdrawn, all three end
  // up committed, and a second call withdraws all three.
  for (const int16_t unit : selection.units) {
    if (unit != -1) setUnitCommitted(record, unit, anyWithdrawn);
  }
  computeDirectAttackNumbers();
}

void commitUnitToBattle(int16_t unitIndex) {
  UnitRecord* unit = recordAt(gameDatabase().units, unitIndex);
  if (unit == nullptr) return;
  setUnitCommitted(battle(), unitIndex, true);
  // Set even when the unit has no entry in the battle, since setUnitCommitted reports nothing
  // back.
  unit->battleCommitMark = 1;
  computeDirectAttackNumbers();
}

}  // namespace vostrel
