/*
 * Creates matrix entries for target hexes and chooses the neighbouring hex from which a unit
 * attacks. findOrAddAttackMatrixEntry records the rivers and needed strengths round the target,
 * and assignAttackPosition weighs these against movement cost, stacking and attack legality; the
 * lowest score wins. The costs come from pathCostAt, so the movement search must have been run for
 * the same unit beforehand. Units already planned into a neighbour count towards its stack, so the
 * order in which units are assigned affects the result.
 */
#include "ai/matrices/attack_positions.h"

#include <algorithm>

#include "ai/ai_work_marks.h"
#include "ai/matrices/attack_hex_terms.h"
#include "ai/matrices/attack_matrix.h"
#include "rules/battles/attack_legality.h"
#include "rules/battles/battle_attackers.h"
#include "rules/battles/battle_setup.h"
#include "rules/map/bridges/bridge_hexsides.h"
#include "rules/map/geometry/active_map_geometry.h"
#include "rules/map/hex_state/hex_stacks.h"
#include "rules/map/movement/move_search.h"

namespace vostrel {

namespace {

// Lies far above the penalties, which add up to 140 at most, so a reachable hex of ordinary cost
// beats it.
constexpr int kPositionNoScore = 10000;
constexpr int kPositionRiverPenalty = 40;
constexpr int kPositionTooWeakPenalty = 40;
constexpr int kPositionSharedPenalty = 20;
constexpr int kPositionNotMadeLegalPenalty = 40;
// Reach costs of the movement search count from 10 at the start hex.
constexpr int kPositionSearchBase = 10;

constexpr int kPositionObstacleNormal = 3;
constexpr int kPositionObstacleHalved = 4;
constexpr int kPositionObstacleNoAttack = 5;

// topStepIndex counts from 0, so a unit with index 0 still has one step.
int positionUnitSteps(const UnitRecord& unit) { return unit.topStepIndex + 1; }

// A unit of another minor country than `country` in the hex.
bool positionHoldsForeignMinorUnit(const HexCell& cell, int country) {
  for (int slot = 0; slot < kUnitSlotCount; ++slot) {
    const UnitRecord* other = recordAt(gameDatabase().units, unitSlot(cell, slot));
    if (other != nullptr && !countriesShareHexes(other->country, country)) return true;
  }
  return false;
}

// What a neighbour of the target would hold once the unit joins it: the units
// there and those already planned into it from elsewhere.
struct PositionPlannedStack {
  int count = 0;
  int steps = 0;
  // Set by planned units only; those already standing in the hex are checked by
  // positionHoldsForeignMinorUnit before the stack is counted.
  bool mixesMinorCountries = false;
};

PositionPlannedStack positionPlannedStack(const AttackMatrixEntry& entry, const HexCell& cell, int column, int row,
                                          const UnitRecord& unit) {
  PositionPlannedStack stack;
  for (int slot = 0; slot < kUnitSlotCount; ++slot) {
    const UnitRecord* standing = recordAt(gameDatabase().units, unitSlot(cell, slot));
    if (standing == nullptr) continue;
    ++stack.count;
    stack.steps += positionUnitSteps(*standing);
  }
  for (int slot = 0; slot < kAttackersPerEntry; ++slot) {
    const UnitRecord* planned = recordAt(gameDatabase().units, entry.attackers[static_cast<size_t>(slot)]);
    if (planned == nullptr) continue;
    if (entry.fromColumn[static_cast<size_t>(slot)] != column || entry.fromRow[static_cast<size_t>(slot)] != row) {
      continue;
    }
    // A unit that attacks from the hex it stands in was counted by the first loop. Without this
    // test a three-step unit would add six steps and take two places.
    if (planned->column == column && planned->row == row) continue;
    ++stack.count;
    stack.steps += positionUnitSteps(*planned);
    if (!countriesShareHexes(planned->country, unit.country)) stack.mixesMinorCountries = true;
  }
  return stack;
}

// 0 when the side's attack across the hexside is legal only with the unit's
// own steps added to the attacking hex; 40 otherwise.
int positionLegalityPenalty(const AttackMatrixEntry& entry, int column, int row, const UnitRecord& unit) {
  const auto targetColumn = static_cast<int16_t>(entry.targetColumn);
  const auto targetRow = static_cast<int16_t>(entry.targetRow);
  const int16_t direction =
      hexDirection(targetColumn, targetRow, static_cast<int16_t>(column), static_cast<int16_t>(row));
  const int16_t side = gameState().sideToMove;
  // The attack is legal already, so the unit is not needed here and gets the penalty; this steers
  // it to a hex where its steps make the difference.
  if (isAttackLegalAcrossHexside(targetColumn, targetRow, direction, side) == kAttackLegal) {
    return kPositionNotMadeLegalPenalty;
  }
  const auto ownSteps = static_cast<int16_t>(positionUnitSteps(unit));
  const int16_t withUnit =
      isAttackLegalAcrossHexside(targetColumn, targetRow, direction, side, nullptr, nullptr, ownSteps);
  return withUnit == kAttackLegal ? 0 : kPositionNotMadeLegalPenalty;
}

bool positionIsAttackerOf(const AttackMatrixEntry& entry, int unit) {
  return std::find(entry.attackers.begin(), entry.attackers.end(), unit) != entry.attackers.end();
}

}  // namespace

int hexsideObstacleClass(int column, int row, int direction) {
  const HexCell* cell = hexAt(gameDatabase().hexMap, column, row);
  if (cell == nullptr || !isHexsideDirection(direction)) return 0;
  const uint16_t word = hexsideBits(*cell, direction);
  // A bridge that carries the attack cancels the river or cliff, so it is tested before the
  // obstacle bits.
  if (bridgeCarriesAttack(column, row, direction, word)) return 0;
  if ((word & (kMinorRiver | kMajorRiver | kCliff)) == 0) return 0;
  switch (
      hexsideCombatResult(static_cast<int16_t>(column), static_cast<int16_t>(row), static_cast<int16_t>(direction))) {
    case kHexsideCombatNormal: return kPositionObstacleNormal;
    case kHexsideCombatHalved: return kPositionObstacleHalved;
    case kHexsideCombatNone: return kPositionObstacleNoAttack;
    default: return 0;
  }
}

int16_t findOrAddAttackMatrixEntry(int column, int row) {
  std::vector<AttackMatrixEntry>& entries = attackMatrix();
  for (size_t index = 0; index < entries.size(); ++index) {
    // An existing entry is returned even if its target has no attack; the state and the map are
    // consulted just for a new one.
    if (entries[index].targetColumn == column && entries[index].targetRow == row) return static_cast<int16_t>(index);
  }
  const AttackMatrixState& state = attackMatrixState();
  const HexCell* cell = hexAt(gameDatabase().hexMap, column, row);
  // The -1 can be passed straight to assignAttackPosition, which then does nothing.
  if (state.matrixCountry == -1 || cell == nullptr) return -1;
  AttackMatrixEntry entry;
  entry.targetColumn = static_cast<uint8_t>(column);
  entry.targetRow = static_cast<uint8_t>(row);
  entry.attackingCountry = static_cast<uint8_t>(state.matrixCountry);
  // No unit is a battle candidate yet: the set-up enters no attacker and
  // only reports what an attack across each hexside needs.
  HexsideSums needs{};
  setupBattleAt(static_cast<int16_t>(column), static_cast<int16_t>(row), state.matrixCountry, &needs);
  for (int direction = 0; direction < kHexsideCount; ++direction) {
    const auto side = static_cast<size_t>(direction);
    // The need is kept in one byte, so a sum of 300 is stored as 255.
    entry.hexsideNeed[side] = static_cast<uint8_t>(std::clamp<int>(needs[side], 0, UINT8_MAX));
    const uint16_t word = hexsideBits(*cell, direction);
    // The major river is tested first, so a hexside with both bits set counts as major.
    entry.hexsideRiver[side] = (word & kMajorRiver) != 0 ? 2 : (word & kMinorRiver) != 0 ? 1 : 0;
  }
  // Growing the vector can move the entries, which is why callers get an index and not a pointer.
  entries.push_back(entry);
  return static_cast<int16_t>(entries.size() - 1);
}

void assignAttackPosition(int unitIndex, uint8_t lowSupply, int16_t entryIndex) {
  UnitRecord* unit = recordAt(gameDatabase().units, unitIndex);
  AttackMatrixEntry* entry = recordAt(attackMatrix(), entryIndex);
  // Several enemy units in one hex lead here repeatedly with the same unit and entry; the attacker
  // test keeps the unit from taking a second slot.
  if (unit == nullptr || entry == nullptr || positionIsAttackerOf(*entry, unitIndex)) return;
  const auto freeSlot = std::find(entry->attackers.begin(), entry->attackers.end(), -1);
  if (freeSlot == entry->attackers.end()) return;
  const int limit = sideStackLimit(countrySide(attackMatrixState().matrixCountry));
  // Only units that may move to attack look beyond their own hex.
  const bool mayMove = aiUnitMarks(unitIndex).attackPermission != 0;
  NeighbourList neighbours;
  listNeighbourHexes(entry->targetColumn, entry->targetRow, neighbours);
  int best = kPositionNoScore;
  int chosen = -1;
  int chosenCost = 0;
  // Goes from the highest direction down, and a later hex must score strictly lower, so a tie
  // stays with the higher direction.
  for (int direction = kHexsideCount - 1; direction >= 0; --direction) {
    const NeighbourHex& neighbour = neighbours[static_cast<size_t>(direction)];
    const HexCell* cell = hexAt(gameDatabase().hexMap, neighbour.column, neighbour.row);
    if (cell == nullptr || !hasTerrainAndSide(*cell) || hexField(*cell, kRouteExcluded) != 0) continue;
    // Units of a country that passes isMajorCountry skip this test and may join any stack that has
    // room.
    if (recordAt(gameDatabase().units, topUnit(*cell)) != nullptr && !isMajorCountry(unit->country) &&
        positionHoldsForeignMinorUnit(*cell, unit->country)) {
      continue;
    }
    const bool crossable =
        hexsideObstacleClass(entry->targetColumn, entry->targetRow, direction) != kPositionObstacleNoAttack;
    if (unit->column == neighbour.column && unit->row == neighbour.row) {
      // A unit whose own hexside forbids the attack may still move to another neighbour, so the
      // search goes on.
      if (!crossable) continue;
      chosen = direction;
      chosenCost = 0;
      // Standing next to the target beats any score: the unit needs no move, and stack limit and
      // penalties are not consulted.
      break;
    }
    // A search value of 13 means a cost of 3. A result of 0 or less is treated below as out of
    // reach.
    const int cost = pathCostAt(neighbour.column, neighbour.row) - kPositionSearchBase;
    if (!mayMove || cost <= 0 || !crossable) continue;
    PositionPlannedStack stack = positionPlannedStack(*entry, *cell, neighbour.column, neighbour.row, *unit);
    // The count does not include the unit yet: with a limit of 3, two units leave room for it and
    // three do not.
    if (stack.mixesMinorCountries || stack.count >= limit) continue;
    // Added after the stack count was tested, so the strength below is judged with the unit in
    // place.
    stack.steps += positionUnitSteps(*unit);
    const auto side = static_cast<size_t>(direction);
    // Example: cost 4 across a minor river, 5 steps against a need of 8, other units present and
    // no gain in legality scores 4 + 40 + 40 + 20 + 40 = 144. An empty hex at cost 12 without a
    // river, where the unit alone is strong enough and makes the attack legal, scores 12 and wins.
    const int score = cost + (entry->hexsideRiver[side] != 0 ? kPositionRiverPenalty : 0) +
                      (stack.steps < entry->hexsideNeed[side] ? kPositionTooWeakPenalty : 0) +
                      (stack.count != 0 ? kPositionSharedPenalty : 0) +
                      positionLegalityPenalty(*entry, neighbour.column, neighbour.row, *unit);
    if (score < best) {
      best = score;
      chosen = direction;
      chosenCost = cost;
    }
  }
  // A new entry may stay without attackers this way; evaluateAttackMatrixEntry then flags it as no
  // attack.
  if (chosen < 0) return;
  // New entries start with the flag set, and the first attacker of more than one step clears it
  // for good.
  if (unit->topStepIndex > 0) entry->flags = static_cast<uint16_t>(entry->flags & ~kEntrySingleStepAttackers);
  const auto slot = static_cast<size_t>(freeSlot - entry->attackers.begin());
  const NeighbourHex& from = neighbours[static_cast<size_t>(chosen)];
  entry->attackers[slot] = static_cast<int16_t>(unitIndex);
  entry->moveCost[slot] = static_cast<uint8_t>(chosenCost & 0xFF);
  entry->lowSupply[slot] = lowSupply;
  entry->fromColumn[slot] = static_cast<uint8_t>(from.column);
  entry->fromRow[slot] = static_cast<uint8_t>(from.row);
  // The evaluation moves the unit and restores it from these two values, so they must hold its
  // present hex.
  entry->startColumn[slot] = unit->column;
  entry->startRow[slot] = unit->row;
}

}  // namespace vostrel
