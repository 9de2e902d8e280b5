/*
 * Works out what the attackers face: which units defend the target hex, how strong each is,
 * whether a strong point takes their place and how likely the stack is to surrender.
 * computeBattleStrengths drives the work. It clears the old values, collects the defenders, enters
 * them one by one while flags and best values build up in the record, and only then weighs their
 * sum against the strong point. The record must already hold its target and attacking country,
 * since these decide which units count as defenders.
 */
#include "rules/battles/battle_strengths.h"

#include <algorithm>

#include "data/game_database.h"
#include "rules/battles/battle_participants.h"
#include "rules/battles/resolution/battle_retreats.h"
#include "rules/dice.h"
#include "rules/map/geometry/active_map_geometry.h"
#include "rules/map/hex_state/country_sides.h"
#include "rules/map/control/held_neighbours.h"
#include "rules/map/geometry/play_area_passes.h"
#include "rules/map/fog/sighting_terms.h"
#include "rules/map/hex_state/unit_states.h"
#include "rules/units/values/sub_formation_support.h"
#include "rules/units/values/unit_defence.h"
#include "rules/units/values/unit_quality.h"
#include "rules/units/steps/unit_step_values.h"

namespace vostrel {

namespace {

constexpr uint8_t kTankDefenceFull = 3;
constexpr int kByteCap = 255;
constexpr int kSurrenderNeverLevel = 4;   // a computer side at its highest level never surrenders
constexpr int kSurrenderSupportedLevel = 3;  // supported stacks of this computer level hold out

// Stops at 255 instead of wrapping: 200 and 100 give 255, where a plain cast would give 44.
uint8_t byteSum(int first, int second) { return static_cast<uint8_t>(std::min(first + second, kByteCap)); }

// Raises a field to `value`, kept within the field's width.
void raiseBitsTo(uint16_t& word, WordBits field, int value) {
  // The widest value follows from the mask: 0x70 shifted by 4 allows 7, so a value of 9 is stored
  // as 7, and a stored 5 survives a value of 3.
  const int widest = field.mask >> field.shift;
  setBits(word, field, static_cast<uint16_t>(std::clamp<int>(std::max<int>(bitsOf(word, field), value), 0, widest)));
}

int computerLevel(int side) { return sideOption(side, kOptionComputerLevel); }

bool isSubStandardCombatUnit(const UnitRecord& unit) {
  return unit.unitType == kUnitTypeCombat && unit.troopQuality == kTroopSubStandard;
}

// The defenders in unit-list order: those already in the slots when they are
// kept, else the first four units of other sides than the attacker's on the
// target hex.
std::vector<int16_t> collectDefenders(const BattleRecord& record, bool keepDefenders) {
  std::vector<int16_t> defenders;
  const std::vector<UnitRecord>& units = gameDatabase().units;
  const int side = battleAttackingSide(record);
  for (size_t index = 0; index < units.size() && defenders.size() < kBattleDefenderSlots; ++index) {
    const auto unitIndex = static_cast<int16_t>(index);
    const UnitRecord& unit = units[index];
    bool defends = false;
    if (keepDefenders) {
      // Kept units are not tested again for place or side. Empty slots hold a negative index and
      // so match no unit.
      defends = std::any_of(record.defenders.begin(), record.defenders.end(),
                            [unitIndex](const BattleDefenderEntry& entry) { return entry.unit == unitIndex; });
    } else {
      // Column 0 and row 0 do not count as a place on the map, so a target there gets no
      // defenders.
      defends = unit.onMap != 0 && unit.column != 0 && unit.row != 0 && unit.column == record.targetCol &&
                unit.row == record.targetRow && unit.side != side;
    }
    if (defends) defenders.push_back(unitIndex);
  }
  return defenders;
}

void clearDefenceValues(BattleRecord& record, bool keepDefenders) {
  setBits(record.stateFlags, kEliteDefender, 0);
  // This flag and kDefendersUnsupplied start at 1 and are taken back by the first defender that
  // proves them wrong. kNoCombatDefender therefore stays 1 when nobody defends.
  setBits(record.shiftWord, kNoCombatDefender, 1);
  record.defenderTankDefense = 0;
  record.defenderHqSupport = 0;
  record.tankEffectThreshold = 0;
  setBits(record.sidesWord, kAntiTankBest, 0);
  setBits(record.stateFlags, kDefendersUnsupplied, 1);
  record.surrenderChance = 0;
  setBits(record.stateFlags, kSurrendered, 0);
  for (BattleDefenderEntry& entry : record.defenders) {
    // Kept units have to survive this step, because collectDefenders reads them from the slots
    // afterwards.
    if (!keepDefenders) entry.unit = kNoIndex;
    entry.stepLosses = 0;
    entry.strength = 0;
    entry.retreatHexside = kNoRetreatHexside;
    entry.setupRoll = 0;
    entry.defensiveFireDie = 0;
  }
}

// Enters one defender and gathers what the battle needs from it; false when
// it rules out a surrender of the stack.
bool enterDefender(BattleRecord& record, int16_t slot, int16_t unitIndex) {
  const UnitRecord& unit = gameDatabase().units[static_cast<size_t>(unitIndex)];
  bool maySurrender = true;
  if (unit.troopQuality == kTroopElite) {
    setBits(record.stateFlags, kEliteDefender, 1);
    maySurrender = false;
  }
  // A unit out of supply adds nothing to the anti-tank and tank defence values and does not stop a
  // surrender, unless it is elite.
  if (!isUnitOutOfSupply(unitIndex)) {
    const int antiTank = unitAttackQuality(unitIndex, false, -1);
    raiseBitsTo(record.sidesWord, kAntiTankBest, antiTank);
    record.defenderTankDefense = std::max(record.defenderTankDefense, unit.tankDefense);
    if (unit.unitType == kUnitTypeCombat && unit.troopQuality != kTroopSubStandard) maySurrender = false;
    if (unit.tankDefense == kTankDefenceFull) {
      record.tankEffectThreshold = std::max<uint8_t>(record.tankEffectThreshold, static_cast<uint8_t>(antiTank));
    }
  }
  // Must come before the headquarters support below, since it assigns the entry's strength and
  // would overwrite an earlier addition.
  setBattleDefender(record, slot, unitIndex);
  setBits(record.sidesWord, kDefenderSide, unit.side);
  // The first defender's country stands until a unit of a major country replaces it; a later minor
  // country never does. The surrender chance is looked up for the country that remains.
  if (bitsOf(record.defenceWord, kDefenderCountry) == 0 || isMajorCountry(unit.country)) {
    setBits(record.defenceWord, kDefenderCountry, unit.country);
  }
  if (unit.unitType == kUnitTypeCombat) setBits(record.shiftWord, kNoCombatDefender, 0);
  if (isUnitEligibleForGroupAttack(unitIndex, nullptr)) {
    int attack = 0;
    int defence = 0;
    addHqSupportToUnit(unitIndex, attack, defence);
    BattleDefenderEntry& entry = record.defenders[static_cast<size_t>(slot)];
    // The support is added to the unit's own strength, and so to the stack's sum, and is also
    // totalled separately. The attack part is not used.
    entry.strength = byteSum(entry.strength, defence);
    record.defenderHqSupport = byteSum(record.defenderHqSupport, defence);
  }
  return maySurrender;
}

// The strong point of the target hex defends in place of the units when it
// is at least as strong as all of them.
void enterStrongPoint(BattleRecord& record) {
  // Entered as absent first, so that each early return leaves a record without a strong point and
  // with strength 0.
  record.strongPoint = kNoIndex;
  record.strongPointStrength = 0;
  record.strongPointLosses = 0;
  const HexCell* target = hexAt(gameDatabase().hexMap, record.targetCol, record.targetRow);
  if (target == nullptr) return;
  const int16_t index = strongPoint(*target);
  const StrongPointRecord* fort = recordAt(gameDatabase().strongPoints, index);
  if (fort == nullptr) return;
  record.strongPoint = index;
  setBits(record.sidesWord, kDefenderSide, fort->side);
  if (fort->topStepIndex < kStrongPointSteps) record.strongPointStrength = fort->stepDefence[fort->topStepIndex];
  // Applies whenever the hex has a strong point, even one weaker than the units: their
  // entrenchment shift is dropped and the stack no longer counts as unsupplied.
  record.entrenchmentShift = 0;
  setBits(record.stateFlags, kDefendersUnsupplied, 0);
}

}  // namespace

void computeBattleStrengths(BattleRecord& record, int16_t keepDefenders) {
  clearDefenceValues(record, keepDefenders != 0);
  const std::vector<int16_t> defenders = collectDefenders(record, keepDefenders != 0);
  // Emptied only after the list has been collected. The units then fill the slots from 0 in list
  // order, so a kept defender may change its slot.
  for (BattleDefenderEntry& entry : record.defenders) entry.unit = kNoIndex;
  bool surrenderPossible = true;
  for (size_t slot = 0; slot < defenders.size(); ++slot) {
    if (!enterDefender(record, static_cast<int16_t>(slot), defenders[slot])) surrenderPossible = false;
  }
  int sum = 0;
  for (const BattleDefenderEntry& entry : record.defenders) sum += entry.strength;
  enterStrongPoint(record);
  // A tie goes to the strong point: units of 8 and 5 make 13 and beat a strong point of 12, but
  // not one of 13. The sum is compared before it is capped at 255. With neither units nor a strong
  // point, 0 against 0 also sets the flag.
  const bool strongPointDefends = record.strongPointStrength >= sum;
  setBits(record.stateFlags, kStrongPointDefends, strongPointDefends ? 1 : 0);
  record.defenceStrength = strongPointDefends ? record.strongPointStrength : byteSum(sum, 0);
  if (bitsOf(record.stateFlags, kPoliticalDefender) == 0 && surrenderPossible && record.strongPoint == kNoIndex) {
    const auto defenderSide = static_cast<int16_t>(bitsOf(record.sidesWord, kDefenderSide));
    // Despite the function's name, the side passed is the defenders' own: the question is whether
    // friendly units stand next to the stack.
    const int16_t supported = hasReadyAttackerAdjacent(record.targetCol, record.targetRow, defenderSide);
    record.surrenderChance = static_cast<uint8_t>(
        surrenderChanceFor(static_cast<int16_t>(bitsOf(record.defenceWord, kDefenderCountry)), supported));
  }
}

// Builds the strength in a fixed order: step value, entrenchment bonus, cap, then halving for lack
// of supply. A step value of 10 with a bonus of 25 gives 12; out of supply that becomes 6, and 6
// is added to outOfSupplyLoss. A bad unit or slot leaves the record unchanged. Each successful
// call rolls setupRoll anew.
void setBattleDefender(BattleRecord& record, int16_t slot, int16_t unitIndex) {
  const UnitRecord* unit = recordAt(gameDatabase().units, unitIndex);
  if (unit == nullptr || slot < 0 || static_cast<size_t>(slot) >= kBattleDefenderSlots) return;
  BattleDefenderEntry& entry = record.defenders[static_cast<size_t>(slot)];
  int strength = unitStepValues(unitIndex).defence;
  entry.unit = unitIndex;
  entry.setupRoll = static_cast<uint8_t>(rollDice(1, 100, 0));
  entry.topStep = unit->topStepIndex;
  if (const CountryRecord* country = countryRecord(unit->country)) {
    int shift = 0;
    int bonus = 0;
    if (unit->entrenchClass == kEntrenchFort) {
      shift = country->fortCombatShift;
      bonus = country->fortStrengthBonus;
    } else if (unit->entrenchClass == kEntrenchDugIn) {
      shift = country->dugInCombatShift;
      bonus = country->dugInStrengthBonus;
    }
    // The best shift in the stack counts; shifts of several defenders do not add up.
    record.entrenchmentShift = std::max<uint8_t>(record.entrenchmentShift, static_cast<uint8_t>(shift));
    strength = std::min(strength * (100 + bonus) / 100, kByteCap);
  }
  if (isUnitOutOfSupply(unitIndex)) {
    // Halves upwards, so 7 becomes 4 and 1 stays 1. A strength of 0 is raised to 1, and the loss
    // is then held at 0 rather than going negative.
    const int halved = strength == 0 ? 1 : (strength + 1) / 2;
    record.outOfSupplyLoss = byteSum(record.outOfSupplyLoss, std::max(strength - halved, 0));
    strength = halved;
  } else {
    setBits(record.stateFlags, kDefendersUnsupplied, 0);
    // Counts only for a unit in supply; the flag then rules out a surrender of the whole stack.
    if (unit->supportAction == kSupportActionPolitical) setBits(record.stateFlags, kPoliticalDefender, 1);
  }
  entry.strength = static_cast<uint8_t>(strength);
}

int16_t hasReadyAttackerAdjacent(int16_t col, int16_t row, int16_t side) {
  return anyHeldNeighbour(col, row, [side](const HexCell& cell) {
    for (int slot = 0; slot < kUnitSlotCount; ++slot) {
      const int16_t unitIndex = unitSlot(cell, slot);
      const UnitRecord* unit = recordAt(gameDatabase().units, unitIndex);
      if (unit == nullptr || unit->unitType != kUnitTypeCombat || unit->side != side ||
          unit->troopQuality == kTroopSubStandard) {
        continue;
      }
      // An elite unit gives support even when out of supply; other units must be supplied.
      if (unit->troopQuality == kTroopElite || !isUnitOutOfSupply(unitIndex)) return true;
    }
    return false;
  });
}

int16_t surrenderChanceFor(int16_t country, int16_t supported) {
  const CountryRecord* record = countryRecord(country);
  if (record == nullptr) return 0;
  const int level = computerLevel(countrySide(country));
  // For a country with a chance of 10 and an isolated chance of 40, level 4 gives 0 in either
  // case, level 3 gives 0 with support and 10 without, and other levels give 10 with support and
  // 40 without.
  if (level == kSurrenderNeverLevel) return 0;
  if (level == kSurrenderSupportedLevel) return supported != 0 ? 0 : record->surrenderChance;
  return supported != 0 ? record->surrenderChance : record->surrenderIsolatedChance;
}

int16_t unitMaySurrender(int16_t unitIndex) {
  const UnitRecord* unit = recordAt(gameDatabase().units, unitIndex);
  if (unit == nullptr || unit->troopQuality == kTroopElite || !isSubStandardCombatUnit(*unit)) return 0;
  if (computerLevel(unit->side) == kSurrenderNeverLevel) return 0;
  const CountryRecord* country = countryRecord(unit->country);
  // Tells only whether a surrender is possible at all: supply and neighbouring units are not
  // looked at, and the isolated chance plays no part.
  return country != nullptr && country->surrenderChance != 0 ? 1 : 0;
}

}  // namespace vostrel
