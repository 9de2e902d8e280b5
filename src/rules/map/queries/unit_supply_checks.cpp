/*
 * Keeps a unit's supply state and spends its operation points. Supply is granted in
 * setUnitSupplied, which checkUnitSupplyAtHex also uses once a move has brought a unit onto a
 * supplying hex. Becoming supplied resets the count of turns without supply, may refill ammunition
 * and then sets what the unit can do.
 */
#include "rules/map/queries/unit_supply_checks.h"

#include <algorithm>

#include "data/game_database.h"
#include "rules/formations/formation_links.h"
#include "rules/formations/headquarters/hq_advantage.h"
#include "rules/map/hex_state/unit_states.h"
#include "rules/units/values/unit_readiness.h"

namespace vostrel {

namespace {

// Full supply sets the higher of the country's two bits.
bool isFullSupply(uint16_t level) { return (level & 2u) != 0; }

uint8_t readinessWithAmmunition(const UnitRecord& unit) {
  const bool fires = unit.unitType == kUnitTypeCombat || unit.unitType == kUnitTypeArtillery;
  return fires && unit.bullets >= unit.bulletsUsed ? kCanActAndAttack : kCanAct;
}

// At the start of its turn a unit within its headquarters' command range
// takes ammunition from it.
void resupplyFromHq(int unit, UnitRecord& record) {
  if (record.hqRangeActive == 0 && record.inHqRange == 0) return;
  int16_t hq = -1;
  if (formationHqOfUnit(unit, hq) == 0) return;
  int gain = 0;
  if (record.unitType == kUnitTypeArtillery) gain = hqRatingWithAdvantage(hq, 1);
  if (record.unitType == kUnitTypeCombat) gain = hqRatingWithAdvantage(hq, 0);
  // The sum is formed as int and capped before it is narrowed: 5 bullets and a gain of 4 with a
  // maximum of 7 give 7.
  record.bullets = static_cast<uint8_t>(std::min(record.bullets + gain, static_cast<int>(record.bulletsMax)));
}

}  // namespace

void checkUnitSupplyAtHex(int unit, int column, int row) {
  UnitRecord* record = recordAt(gameDatabase().units, unit);
  const HexCell* cell = hexAt(gameDatabase().hexMap, column, row);
  if (record == nullptr || cell == nullptr) return;
  const uint16_t level = hexField(*cell, supplyLevelField(record->country));
  if (isFullSupply(level)) record->replacementAllowed = 1;
  if (record->inSupply == 0 && level != kSupplyNone) {
    // This has to precede the call, because setUnitSupplied turns away a unit whose inSupply is 0.
    record->inSupply = 1;
    setUnitSupplied(unit, false, false);
  }
}

int setUnitSupplied(int unit, bool full, bool turnStart) {
  UnitRecord* record = recordAt(gameDatabase().units, unit);
  if (record == nullptr) return 0;
  // Comes before the supply test, so it also applies to an arrival that turns out to be without
  // supply.
  if (turnStart && record->arrivedOnTransport != 0) markUnitActed(*record, 0, false);
  if (record->inSupply == 0 || record->suppliedThisTurn != 0) {
    // The counter stays at 255 instead of wrapping to 0.
    if (record->turnsOutOfSupply < UINT8_MAX) ++record->turnsOutOfSupply;
    return 0;
  }
  if (full) record->replacementAllowed = 1;
  record->suppliedThisTurn = 1;
  record->turnsOutOfSupply = 0;
  // Ammunition must arrive before the next line, which compares bullets with bulletsUsed to decide
  // whether the unit can attack.
  if (turnStart) resupplyFromHq(unit, *record);
  record->canAct = readinessWithAmmunition(*record);
  // Taking the larger value fills the stock up to supplyMax without cutting a unit that carries
  // more.
  if (record->unitType != kUnitTypeHeadquarters) record->carriedSupply = std::max(record->carriedSupply, record->supplyMax);
  record->drewSupply = 0;
  if (record->actedMark != 0) {
    markUnitActed(*record, 0, true);
    useUnitSupplyPoint(*record);
  }
  return 1;
}

void reduceUnitOperationPoints(int unit, int amount) {
  UnitRecord* record = recordAt(gameDatabase().units, unit);
  if (record == nullptr) return;
  // The first call lowers `amount` to what is still owed, and the second takes that. With 3
  // points, 2 extra and an amount of 4, the points drop to 0, 1 is still owed and 1 extra point
  // remains.
  record->operationPoints = static_cast<uint8_t>(subtractFloorZero(record->operationPoints, amount));
  record->extraOperationPoints = static_cast<uint8_t>(subtractFloorZero(record->extraOperationPoints, amount));
}

int subtractFloorZero(int value, int& amount) {
  if (amount <= value) {
    const int left = value - amount;
    amount = 0;
    return left;
  }
  amount -= value;
  return 0;
}

}  // namespace vostrel
