/*
 * Walks a hex's unit slots and folds each unit's step values, entrenchment bonus and group support
 * into one StackDefence or StackAttack. Units whose type is unknown still count in the totals but
 * raise a flag, which the two text functions read to decide how much of the sum may be shown.
 * Nothing is kept between calls.
 */
#include "game/hexes/overlays/stack_strengths.h"

#include <algorithm>

#include "data/game_database.h"
#include "rules/map/hex_state/country_sides.h"
#include "rules/map/movement/stack_entrenchment.h"
#include "rules/map/hex_state/unit_states.h"
#include "rules/units/values/sub_formation_support.h"
#include "rules/units/values/unit_quality.h"
#include "rules/units/steps/unit_step_values.h"

namespace vostrel {

namespace {

constexpr uint8_t kReadyToAttack = 2;  // canAct
constexpr int kCountDamagedSteps = -1;

// Calls `visit`(index, unit) for the units in the hex's slots, 3 down to 0.
template <typename Visit>
void forEachStackUnit(const HexCell& cell, Visit visit) {
  // An empty slot gives no record and is skipped, so a hex without units leaves the sums at their
  // defaults.
  for (int slot = kUnitSlotCount - 1; slot >= 0; --slot) {
    const int16_t index = unitSlot(cell, slot);
    const UnitRecord* unit = recordAt(gameDatabase().units, index);
    if (unit != nullptr) visit(index, *unit);
  }
}

int entrenchedPercent(const UnitRecord& unit) {
  const CountryRecord* country = countryRecord(unit.country);
  if (country == nullptr) return 0;
  if (unit.entrenchClass == kEntrenchFort) return country->fortStrengthBonus;
  if (unit.entrenchClass == kEntrenchDugIn) return country->dugInStrengthBonus;
  return 0;
}

// The support a combat unit draws from its sub-formation's group, added to
// the attack and the defence given.
void addGroupSupport(int index, const UnitRecord& unit, int& attack, int& defence) {
  if (unit.unitType == kUnitTypeCombat && isUnitEligibleForGroupAttack(index, nullptr)) {
    addHqSupportToUnit(index, attack, defence);
  }
}

int unitDefence(int index, const UnitRecord& unit) {
  // The bonus applies to the unit's own steps only and the division drops the fraction: a defence
  // of 6 with 25 percent gives 6 * 125 / 100 = 7. Support is added afterwards and is not raised by
  // it.
  int defence = unitStepValues(index).defence * (100 + entrenchedPercent(unit)) / 100;
  // Only there because the support call fills both values; the attack part is dropped.
  int attack = 0;
  addGroupSupport(index, unit, attack, defence);
  return defence;
}

// How well the hex's ground itself stops tanks.
int terrainAntiTank(const HexCell& cell) {
  const TerrainTypeRecord& terrain = gameDatabase().terrainTypes[hexField(cell, kTerrain)];
  return groundCondition(gameState()) == kConditionGood ? terrain.antiTankGood : terrain.antiTankBad;
}

}  // namespace

StackDefence stackDefence(const HexCell& cell) {
  StackDefence defence;
  defence.quality = terrainAntiTank(cell);
  forEachStackUnit(cell, [&](int index, const UnitRecord& unit) {
    if (unit.entrenchClass != 0) defence.entrenched = true;
    // The rule asks for everything a dig-in needs: a ready unit that can
    // entrench, not yet entrenched, on a hex its side holds.
    if (entrenchRestriction(index) == kEntrenchAllowed) defence.mayDigIn = true;
    if (unit.troopQuality == kTroopElite) defence.elite = true;
    const int value = unitDefence(index, unit);
    defence.total += value;
    // By now the unit has counted in the total and set the entrenched, dig-in and elite flags;
    // what follows is kept for known units.
    if (unit.unknownTypeActive != 0) {
      defence.uncertain = true;
      return;
    }
    defence.knownTotal += value;
    defence.quality = std::max(defence.quality, unitAttackQuality(index, false, kCountDamagedSteps));
  });
  return defence;
}

StackAttack stackAttack(const HexCell& cell) {
  StackAttack attack;
  forEachStackUnit(cell, [&](int index, const UnitRecord& unit) {
    if (unit.unitType != kUnitTypeCombat || unit.canAct != kReadyToAttack) return;
    if (unit.troopQuality == kTroopElite) attack.elite = true;
    int value = unitStepValues(index).attack;
    // A unit without an attack of its own draws no support either, so support alone never makes an
    // attack.
    if (value != 0) {
      int defence = 0;
      addGroupSupport(index, unit, value, defence);
      attack.total += value;
    }
    if (unit.unknownTypeActive != 0) {
      attack.unknown = true;
      return;
    }
    attack.quality = std::max(attack.quality, unitAttackQuality(index, true, kCountDamagedSteps));
  });
  return attack;
}

std::string stackDefenceText(const StackDefence& defence) {
  if (!defence.uncertain) return std::to_string(defence.total);
  // With 5 known out of a total of 9 the text is "5+"; a known part of 0 gives "?".
  return defence.knownTotal != 0 ? std::to_string(defence.knownTotal) + "+" : "?";
}

std::string stackAttackText(const StackAttack& attack) {
  // One unknown attacker hides the whole sum, unlike the defence, which still shows its known
  // part.
  return attack.unknown ? "?" : std::to_string(attack.total);
}

}  // namespace vostrel
