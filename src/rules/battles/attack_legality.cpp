/*
 * Decides whether a hex can be attacked across its hexsides and works out the direct attack
 * numbers of the current battle. Hexsides are numbered from the target, so stepping across one
 * leads to the attacker's hex. isAttackLegalAcrossHexside gathers the checks on holder, marker,
 * barrier, defenders and steps into one code, the first that applies. canAttackHex reads that code
 * for each direction, while computeDirectAttackNumbers admits only attackers whose hexside is
 * fully legal and writes its results into the battle record.
 */
#include "rules/battles/attack_legality.h"

#include <algorithm>
#include <array>

#include "data/game_database.h"
#include "rules/battles/battle_participants.h"
#include "rules/dice.h"
#include "rules/map/geometry/active_map_geometry.h"
#include "rules/map/bridges/bridge_hexsides.h"
#include "rules/map/hex_state/country_sides.h"
#include "rules/map/control/hex_capture.h"
#include "rules/map/geometry/play_area_passes.h"
#include "rules/map/hex_state/unit_states.h"
#include "rules/records/battle_record.h"
#include "rules/units/lookups/hex_unit_counts.h"
#include "rules/units/values/unit_fire_numbers.h"

namespace vostrel {

namespace {

constexpr uint16_t kRiverBits = kMinorRiver | kMajorRiver;
constexpr uint8_t kBridgeCombatIntactOnly = 1;
constexpr uint8_t kBridgeCombatFord = 2;
constexpr int16_t kNoHexsideBarrier = -1;

bool isHexside(int hexside) { return hexside >= 0 && hexside < kHexsideCount; }

// The combat result of a river or cliff that stands between the hexes, or
// kNoHexsideBarrier when there is none or a bridge carries the attack.
int16_t hexsideBarrierResult(int col, int row, int hexside, const HexCell& target) {
  const uint16_t word = hexsideBits(target, hexside);
  // The bridge is asked first, so one that carries the attack also sets aside a cliff marked on
  // the same hexside.
  if (bridgeCarriesAttack(col, row, hexside, word)) return kNoHexsideBarrier;
  if ((word & (kRiverBits | kCliff)) == 0) return kNoHexsideBarrier;
  return hexsideCombatResult(static_cast<int16_t>(col), static_cast<int16_t>(row), static_cast<int16_t>(hexside));
}

// One such unit in any slot is enough for the whole hex; empty slots give no record and are passed
// over.
bool hasHedgehogDefender(const HexCell& target) {
  for (int slot = 0; slot < kUnitSlotCount; ++slot) {
    const UnitRecord* unit = recordAt(gameDatabase().units, unitSlot(target, slot));
    if (unit != nullptr && unit->entrenchClass == kEntrenchFort) return true;
  }
  return false;
}

bool hasEnemyMarker(const HexCell& cell, int side) {
  if (hexField(cell, kMarkerLevel) == 0) return false;
  const uint16_t markerSide = hexField(cell, kMarkerSide);
  // The marker field numbers sides in its own way: 0 is hostile to the Allied side and 1 to the
  // Axis side, so it cannot be compared with `side` directly.
  return (side == kSideAllied && markerSide == 0) || (side == kSideAxis && markerSide == 1);
}

// The steps of the other side's stacks around the attacker's hex, the
// target's own stack left out.
int enemyStepsAround(int attackerCol, int attackerRow, int targetCol, int targetRow, int side) {
  int enemy = 0;
  NeighbourList neighbours;
  listNeighbourHexes(attackerCol, attackerRow, neighbours);
  for (const NeighbourHex& neighbour : neighbours) {
    if (neighbour.column == targetCol && neighbour.row == targetRow) continue;
    const HexCell* cell = hexAt(gameDatabase().hexMap, neighbour.column, neighbour.row);
    // The top unit alone tells whose stack it is; the steps of the whole stack are then added.
    if (cell == nullptr || !hasTerrainAndSide(*cell) || !isUnitOfOtherSide(topUnit(*cell), side)) continue;
    enemy += countHexSteps(neighbour.column, neighbour.row).allSteps;
  }
  return enemy;
}

// The neighbour of (col, row) in `hexside` when it is in the play area with
// terrain and a side holding it.
const HexCell* attackerHex(int16_t col, int16_t row, int16_t hexside, int16_t& attackerCol, int16_t& attackerRow) {
  attackerCol = col;
  attackerRow = row;
  // stepHex moves the two coordinates in place, which is why they start as the target's; 0 means
  // the step led nowhere usable.
  if (stepHex(attackerCol, attackerRow, hexside, 0) == 0) return nullptr;
  const HexCell* cell = hexAt(gameDatabase().hexMap, attackerCol, attackerRow);
  return cell != nullptr && hasTerrainAndSide(*cell) ? cell : nullptr;
}

// Takes two passes, because a major country's combat unit in any slot widens the choice for all
// slots. Without one, only units of the current country count; with one, a combat unit of any
// country in the hex will do, provided its canAct is 2.
bool mayAttackFromHex(const HexCell& cell) {
  bool anyCountry = false;
  for (int slot = 0; slot < kUnitSlotCount; ++slot) {
    const UnitRecord* unit = recordAt(gameDatabase().units, unitSlot(cell, slot));
    if (unit != nullptr && unit->unitType == kUnitTypeCombat && isMajorCountry(unit->country)) anyCountry = true;
  }
  for (int slot = 0; slot < kUnitSlotCount; ++slot) {
    const UnitRecord* unit = recordAt(gameDatabase().units, unitSlot(cell, slot));
    if (unit == nullptr) continue;
    if ((anyCountry || unit->country == gameState().currentCountry) && unit->canAct == 2 &&
        unit->unitType == kUnitTypeCombat) {
      return true;
    }
  }
  return false;
}

}  // namespace

// Needs a river and the bridge combat rule on the hexside, besides a bridge record. A bridge of
// the ford kind carries the attack even when blown; the intact-only kind stops doing so once the
// blown bit is set.
bool bridgeCarriesAttack(int col, int row, int hexside, uint16_t word) {
  if ((word & kRiverBits) == 0 || (word & kBridgeCombatRule) == 0) return false;
  const BridgeRecord* bridge = recordAt(gameDatabase().bridges, bridgeIndexAtHexside(col, row, hexside));
  if (bridge == nullptr) return false;
  return bridge->bridgeCombat == kBridgeCombatFord ||
         (bridge->bridgeCombat == kBridgeCombatIntactOnly && (word & kBridgeBlown) == 0);
}

int16_t isAttackLegalAcrossHexside(int16_t col, int16_t row, int16_t hexside, int16_t side, int16_t* enemySteps,
                                   int16_t* pinned, int16_t extraSteps) {
  // Cleared before the first check, so an early return leaves 0 in both. The enemy steps are
  // filled in only when the checks reach the step comparison.
  if (pinned != nullptr) *pinned = 0;
  if (enemySteps != nullptr) *enemySteps = 0;
  int16_t attackerCol = 0;
  int16_t attackerRow = 0;
  const HexCell* target = hexAt(gameDatabase().hexMap, col, row);
  const HexCell* attacker = attackerHex(col, row, hexside, attackerCol, attackerRow);
  if (target == nullptr || attacker == nullptr) return kAttackerHexNotOnMap;
  if (isUnitOfOtherSide(topUnit(*attacker), side) || isStrongPointOfOtherSide(strongPoint(*attacker), side)) {
    return kAttackerHexHeldByEnemy;
  }
  if (hasEnemyMarker(*attacker, side)) return kAttackerHexEnemyMarker;
  const int16_t barrier = hexsideBarrierResult(col, row, hexside, *target);
  // A barrier ends the checks here: its combat result is added to kHexsideNormalCombat, so a
  // result of 1 returns the code one above it. Hedgehogs and pinning are then not looked at.
  if (barrier != kNoHexsideBarrier) return static_cast<int16_t>(kHexsideNormalCombat + barrier);
  if (hasHedgehogDefender(*target)) return kTargetHedgehog;
  // The attacker counts combat steps only, plus the caller's extra steps, while the enemy stacks
  // around count with all their steps.
  const int own = countHexSteps(attackerCol, attackerRow).combatSteps + extraSteps;
  const int enemy = enemyStepsAround(attackerCol, attackerRow, col, row, side);
  if (enemySteps != nullptr) *enemySteps = static_cast<int16_t>(enemy);
  // Equal strength is enough: 6 own steps against 6 are legal, 5 against 6 are pinned.
  if (own >= enemy) return kAttackLegal;
  if (pinned != nullptr) *pinned = 1;
  return kAttackerPinned;
}

// When a hexside has several features the major river wins over the minor river, and either over a
// cliff. A hex off the map or a bad hexside number counts as normal combat, like a hexside with no
// feature.
int16_t hexsideCombatResult(int16_t col, int16_t row, int16_t hexside) {
  const HexCell* cell = hexAt(gameDatabase().hexMap, col, row);
  if (cell == nullptr || !isHexside(hexside)) return kHexsideCombatNormal;
  const uint16_t word = hexsideBits(*cell, hexside);
  uint8_t type = 0;
  if ((word & kMajorRiver) != 0) {
    type = kTerrainMajorRiver;
  } else if ((word & kMinorRiver) != 0) {
    type = kTerrainMinorRiver;
  } else if ((word & kCliff) != 0) {
    type = kTerrainCliffSide;
  } else {
    return kHexsideCombatNormal;
  }
  const TerrainTypeRecord& terrain = gameDatabase().terrainTypes[type];
  // The same terrain has two results, and the present ground condition picks between them.
  return groundCondition(gameState()) == kConditionGood ? terrain.combatResultGood : terrain.combatResultBad;
}

int16_t canAttackHex(int16_t col, int16_t row) {
  const HexCell* target = hexAt(gameDatabase().hexMap, col, row);
  if (target == nullptr || !hasTerrainAndSide(*target)) return 0;
  const int16_t side = gameState().sideToMove;
  for (int16_t direction = 0; direction < kHexsideCount; ++direction) {
    int16_t attackerCol = 0;
    int16_t attackerRow = 0;
    const HexCell* attacker = attackerHex(col, row, direction, attackerCol, attackerRow);
    if (attacker == nullptr) continue;
    // A barrier that allows no combat rules out this direction, though another may still do.
    if (hexsideBarrierResult(col, row, direction, *target) == kHexsideCombatNone) continue;
    const int16_t legality = isAttackLegalAcrossHexside(col, row, direction, side);
    // Only these two codes rule a direction out. Others, such as a pinned attacker or a hedgehog
    // target, still let the hex pass, so a result of 1 does not promise kAttackLegal.
    if (legality == kAttackerHexHeldByEnemy || legality == kHexsideNoAttack) continue;
    if (mayAttackFromHex(*attacker)) return 1;
  }
  return 0;
}

// Works in two steps: it finds the lowest number per hexside, for committed attackers and for all
// legal ones, and then fills gaps and adds the defenders' armour. In the working arrays 0 means no
// attacker yet.
void computeDirectAttackNumbers() {
  BattleRecord& record = battleState().currentBattle;
  // A resolved battle keeps the numbers it has.
  if (bitsOf(record.stateFlags, kResolved) != 0) return;
  const std::vector<UnitRecord>& units = gameDatabase().units;
  int armour = 0;
  bool targets = false;
  for (const BattleDefenderEntry& defender : record.defenders) {
    const UnitRecord* unit = recordAt(units, defender.unit);
    // Entrenched units and headquarters are no targets for direct attack, and their armour does
    // not count.
    if (unit == nullptr || unit->entrenchClass != 0 || unit->unitType == kUnitTypeHeadquarters) continue;
    // The best armoured target sets the addition for every hexside; armours of 1 and 3 give 3.
    armour = std::max<int>(armour, unit->directArmor);
    targets = true;
  }
  record.directAttackNumber.fill(0);
  record.directAttackCode.fill(0);
  // Against a strong point the record is left with the zeros just written, so there is no direct
  // attack.
  if (recordAt(gameDatabase().strongPoints, record.strongPoint) != nullptr) return;
  const int16_t side = gameState().sideToMove;
  std::array<uint8_t, kBattleHexsides> best{};
  for (size_t slot = kBattleAttackerSlots; slot-- > 0;) {
    const BattleAttackerEntry& entry = record.attackers[slot];
    const UnitRecord* unit = recordAt(units, entry.unit);
    if (unit == nullptr || unit->dfAttack == 0) continue;
    const uint16_t hexside = bitsOf(entry.flags, kAttackerHexside);
    // The flag field may hold a value beyond the hexsides, which would index past the arrays.
    if (hexside >= kBattleHexsides) continue;
    if (isAttackLegalAcrossHexside(record.targetCol, record.targetRow, static_cast<int16_t>(hexside), side) !=
        kAttackLegal) {
      continue;
    }
    const auto toHit = static_cast<uint8_t>(unitDirectAttackNumber(entry.unit, false));
    // The lowest number among all legal attackers is kept apart from the committed ones. With 7
    // uncommitted and 9 committed on one hexside, best is 7 but the record gets 9.
    if (best[hexside] == 0 || toHit < best[hexside]) best[hexside] = toHit;
    uint8_t& number = record.directAttackNumber[hexside];
    if (isAttackerCommitted(entry) && (number == 0 || toHit < number)) {
      number = toHit;
      record.directAttackCode[hexside] = targets ? kDirectAttackCommitted : kDirectAttackNoTarget;
    }
  }
  for (size_t hexside = 0; hexside < kBattleHexsides; ++hexside) {
    uint8_t& number = record.directAttackNumber[hexside];
    // With nobody committed, the hexside shows the best number it could have, and the code tells
    // the two cases apart.
    if (number == 0) {
      number = best[hexside];
      record.directAttackCode[hexside] = targets ? kDirectAttackNoneCommitted : kDirectAttackNoTarget;
    }
    // Armour is added after the choice, and the sum stops at kHighestToHit: 9 with armour 2
    // becomes 11, if the limit allows. A 0 stays 0, so armour alone cannot make an attack appear.
    if (number != 0) number = static_cast<uint8_t>(std::min(number + armour, kHighestToHit));
  }
}

}  // namespace vostrel
