/*
 * Decides whether the defenders fall back and by which hexside each of them leaves. retreatCheck
 * judges the likelihood and the die; planDefenderRetreats then builds one table of the target's
 * neighbours, takes the defenders strongest first and sends each through findRetreatHexside. That
 * table is shared state: every unit sent to a hex is counted there, so an earlier choice can close
 * a hex to the next unit or make it more attractive. The plan ends up in the entries'
 * retreatHexside and stepLosses, and no unit is moved here.
 */
#include "rules/battles/resolution/battle_retreats.h"

#include <algorithm>

#include "data/game_database.h"
#include "rules/battles/resolution/battle_losses.h"
#include "rules/map/geometry/active_map_geometry.h"
#include "rules/map/hex_state/country_sides.h"
#include "rules/map/control/held_neighbours.h"
#include "rules/map/hex_state/hex_stacks.h"
#include "rules/map/queries/map_queries.h"
#include "rules/map/geometry/play_area_passes.h"
#include "rules/map/hex_state/unit_states.h"
#include "rules/units/lookups/hex_unit_counts.h"
#include "rules/units/values/unit_defence.h"

namespace vostrel {

namespace {

// A setupRoll above the limit escapes the extra loss in addRetreatStepLoss. A roll of 40 fails
// against 50 but saves an elite unit, whose limit is 30.
constexpr int kNormalEscapeRoll = 50;
constexpr int kEliteEscapeRoll = 30;
// Beyond this distance the safe place no longer draws the retreat.
constexpr int kPlaceReach = 20;

BattleRecord& currentRecord() { return battleState().currentBattle; }

int defendingSide(const BattleRecord& record) { return bitsOf(record.sidesWord, kDefenderSide); }

bool forbidsClass(const TerrainClassBytes& illegal, int moveClass) {
  // A move class outside the table is forbidden nothing, and the range test keeps it from being
  // used as an index.
  return moveClass >= 0 && moveClass < kTerrainMoveClasses && illegal[static_cast<size_t>(moveClass)] != 0;
}

// The river crossing rule of the current ground for the hexside's river,
// nullptr when the hexside has no river.
const TerrainClassBytes* riverCrossingRule(uint16_t hexside) {
  // When a hexside carries both rivers, the rule of the minor one is used.
  const bool minor = (hexside & kMinorRiver) != 0;
  if (!minor && (hexside & kMajorRiver) == 0) return nullptr;
  const TerrainTypeRecord& river = gameDatabase().terrainTypes[minor ? kTerrainMinorRiver : kTerrainMajorRiver];
  return groundCondition(gameState()) == 1 ? &river.moveIllegalGood : &river.moveIllegalBad;
}

// The hex and the hexside must carry the same kind of road: a minor road in the hex does not pair
// with a major road on the hexside. A blown bridge breaks either.
bool followsRoad(const HexCell& target, uint16_t hexside) {
  if ((hexside & kBridgeBlown) != 0) return false;
  return (hexField(target, kMinorRoad) != 0 && (hexside & kMinorRoadSide) != 0) ||
         (hexField(target, kMajorRoad) != 0 && (hexside & kMajorRoadSide) != 0);
}

// The country of the last unit listed in the hex that belongs to no major country, -1 none.
int16_t lastMinorCountryInHex(const HexCell& cell) {
  int16_t country = -1;
  for (int slot = 0; slot < kUnitSlotCount; ++slot) {
    const UnitRecord* unit = recordAt(gameDatabase().units, unitSlot(cell, slot));
    if (unit != nullptr && !isMajorCountry(unit->country)) country = unit->country;
  }
  return country;
}

// The slot with the highest positive score, the lower slot on a tie; -1 none.
int strongestScore(const std::array<int, kBattleDefenderSlots>& scores) {
  int best = -1;
  for (int slot = 0; slot < static_cast<int>(kBattleDefenderSlots); ++slot) {
    const int score = scores[static_cast<size_t>(slot)];
    if (score > 0 && (best == -1 || score > scores[static_cast<size_t>(best)])) best = slot;
  }
  return best;
}

}  // namespace

int16_t retreatCheck(const BattleRecord& record, int16_t& retreat) {
  retreat = 0;
  if (record.retreatLikelihood == 0 || bitsOf(record.stateFlags, kPoliticalDefender) != 0) return 0;
  // Defenders out of supply retreat without a look at the die.
  if (bitsOf(record.stateFlags, kDefendersUnsupplied) != 0) {
    retreat = 1;
    return 1;
  }
  const int likelihood = record.retreatLikelihood;
  // A likelihood of 4 means retreat on a die of 4, 5 or 6. Likelihood 1 needs no die, and one
  // above 6 cannot be rolled.
  const bool rolled = likelihood >= 2 && likelihood <= 6 && record.retreatDie >= likelihood;
  if (likelihood == 1 || rolled) retreat = 1;
  // A stack that surrendered on this roll does not retreat, so the loss calculation has to update
  // the surrender result before this check. The likelihood is still returned.
  if (bitsOf(record.shiftWord, kSurrenderResult) != 0) retreat = 0;
  return static_cast<int16_t>(likelihood);
}

int16_t hasEnemyNeighbour(int col, int row, int side) {
  return anyHeldNeighbour(col, row, [side](const HexCell& cell) {
    // The top unit stands for its whole stack; the units below it are not looked at.
    const UnitRecord* top = recordAt(gameDatabase().units, topUnit(cell));
    return top != nullptr && top->side != side;
  });
}

RetreatWorkTable buildRetreatWorkTable(const BattleRecord& record) {
  RetreatWorkTable table;
  // -1 means that no minor country is in the hex, which lets every unit pass the country test in
  // findRetreatHexside.
  table.minorCountry.fill(-1);
  const int side = defendingSide(record);
  NeighbourList neighbours;
  listNeighbourHexes(record.targetCol, record.targetRow, neighbours);
  for (size_t direction = 0; direction < kBattleHexsides; ++direction) {
    const NeighbourHex& neighbour = neighbours[direction];
    const HexCell* cell = hexAt(gameDatabase().hexMap, neighbour.column, neighbour.row);
    if (cell == nullptr) continue;
    table.unitCount[direction] = static_cast<int16_t>(countUnitsInHex(neighbour.column, neighbour.row));
    const UnitRecord* top = recordAt(gameDatabase().units, topUnit(*cell));
    if (top != nullptr) {
      if (top->side == side) {
        table.minorCountry[direction] = lastMinorCountryInHex(*cell);
      } else {
        table.enemyPresent[direction] = 1;
      }
    }
    const StrongPointRecord* fort = recordAt(gameDatabase().strongPoints, strongPoint(*cell));
    // An enemy strong point closes the hex even when no unit stands in it.
    if (fort != nullptr && fort->side != side) table.enemyPresent[direction] = 1;
  }
  table.safePlace = findNearestPlace(record.targetCol, record.targetRow, true).index;
  return table;
}

// Scores each neighbour the unit may enter and returns the direction of the best, the lower one on
// a tie. mustLose tells whether going there costs a step. When no neighbour is open it stays 0,
// and the caller has to deal with the missing way out.
int16_t findRetreatHexside(RetreatWorkTable& table, int unitIndex, int16_t& mustLose) {
  mustLose = 0;
  const BattleRecord& record = currentRecord();
  const UnitRecord* unit = recordAt(gameDatabase().units, unitIndex);
  const HexCell* target = hexAt(gameDatabase().hexMap, record.targetCol, record.targetRow);
  if (unit == nullptr || target == nullptr) return kNoRetreatHexside;
  const int side = defendingSide(record);
  const ObjectiveRecord* place = recordAt(gameDatabase().objectives, table.safePlace);
  NeighbourList neighbours;
  listNeighbourHexes(record.targetCol, record.targetRow, neighbours);
  int16_t best = kNoRetreatHexside;
  int bestScore = 0;
  std::array<bool, kBattleHexsides> candidateMustLose{};
  for (size_t direction = 0; direction < kBattleHexsides; ++direction) {
    const NeighbourHex& neighbour = neighbours[direction];
    const HexCell* cell = hexAt(gameDatabase().hexMap, neighbour.column, neighbour.row);
    const uint16_t hexside = target->words[kHexsidesWord + direction];
    if (cell == nullptr || !hasTerrainAndSide(*cell) || table.enemyPresent[direction] != 0 ||
        (hexside & kCliff) != 0) {
      continue;
    }
    const int16_t stackCountry = table.minorCountry[direction];
    // A minor country's unit does not join a stack in which the last minor-country unit listed
    // belongs to another country. Units of major countries skip this test.
    if (!isMajorCountry(unit->country) && stackCountry != -1 && stackCountry != unit->country) continue;
    const int16_t count = table.unitCount[direction];
    // The count includes defenders sent here by earlier calls, so the stack limit holds for the
    // retreat as a whole.
    if (count >= sideStackLimit(side)) continue;
    const bool enemyControlled = hexField(*cell, kControl) != unit->side;
    if (forbidsClass(gameDatabase().terrainTypes[hexField(*cell, kTerrain)].moveIllegalGood, unit->moveClass)) {
      continue;
    }
    const bool adjacentEnemy = hasEnemyNeighbour(neighbour.column, neighbour.row, side) != 0;
    // A usable road lifts the river's ban, and the hexside then also earns the 100 points for
    // having no river.
    const TerrainClassBytes* river = followsRoad(*target, hexside) ? nullptr : riverCrossingRule(hexside);
    if (river != nullptr && forbidsClass(*river, unit->moveClass)) continue;
    // Under threat a hex with friends beats an empty one (300 to 100); elsewhere an empty hex is
    // better (700 to 500). The extras below add at most 120, less than the 200 between these
    // steps, so they decide only among hexes of the same kind. A quiet empty hex without a river,
    // 5 hexes from the safe place, scores 700 + 100 + 15 = 815.
    int score = adjacentEnemy || enemyControlled ? (count > 0 ? 300 : 100) : (count > 0 ? 500 : 700);
    if (river == nullptr) score += 100;
    if (place != nullptr) {
      const int distance = hexDistance(static_cast<int16_t>(neighbour.column), static_cast<int16_t>(neighbour.row),
                                       place->column, place->row);
      score += kPlaceReach - std::min(distance, kPlaceReach);
    }
    // Only the first unit into an empty hex beside an enemy pays; once it is counted there, the
    // next one finds company and does not.
    candidateMustLose[direction] = adjacentEnemy && count == 0;
    if (score > bestScore) {
      bestScore = score;
      best = static_cast<int16_t>(direction);
    }
  }
  if (best == kNoRetreatHexside) return kNoRetreatHexside;
  mustLose = candidateMustLose[static_cast<size_t>(best)] ? 1 : 0;
  table.unitCount[static_cast<size_t>(best)] += 1;
  return best;
}

void addRetreatStepLoss(BattleRecord& record, int slot) {
  if (slot < 0 || slot >= static_cast<int>(kBattleDefenderSlots)) return;
  BattleDefenderEntry& entry = record.defenders[static_cast<size_t>(slot)];
  const UnitRecord* unit = recordAt(gameDatabase().units, entry.unit);
  if (unit == nullptr || unit->unitType == kUnitTypeHeadquarters) return;
  // Units out of supply or of substandard quality take the loss without a roll.
  if (!isUnitOutOfSupply(entry.unit) && unit->troopQuality != kTroopSubStandard) {
    const int escapeRoll = unit->troopQuality == kTroopElite ? kEliteEscapeRoll : kNormalEscapeRoll;
    if (entry.setupRoll > escapeRoll) return;
  }
  addDefenderStepLoss(entry);
}

void planDefenderRetreats() {
  BattleRecord& record = currentRecord();
  RetreatWorkTable table = buildRetreatWorkTable(record);
  std::array<int, kBattleDefenderSlots> scores{};
  for (size_t slot = 0; slot < kBattleDefenderSlots; ++slot) {
    const BattleDefenderEntry& entry = record.defenders[slot];
    const UnitRecord* unit = recordAt(gameDatabase().units, entry.unit);
    if (unit == nullptr) continue;
    // Step indexes start at 0: topStepIndex 3 with 1 loss leaves 3 - 1 + 1 = 3 steps, worth 90
    // points before defence is added. A unit with no steps left keeps score 0 and is not planned
    // for.
    const int remaining = unit->topStepIndex - entry.stepLosses + 1;
    if (remaining > 0) scores[slot] = remaining * 30 + unitStepValues(entry.unit).defence;
  }
  for (int slot = strongestScore(scores); slot != -1; slot = strongestScore(scores)) {
    // Marks the slot as handled; without it strongestScore would return the same slot forever.
    scores[static_cast<size_t>(slot)] = 0;
    BattleDefenderEntry& entry = record.defenders[static_cast<size_t>(slot)];
    int16_t mustLose = 0;
    const int16_t hexside = findRetreatHexside(table, entry.unit, mustLose);
    if (hexside == kNoRetreatHexside) {
      // A unit with no way out keeps kNoRetreatHexside, so it stays in the target hex and faces
      // the step loss instead.
      mustLose = 1;
    } else {
      entry.retreatHexside = static_cast<uint8_t>(hexside);
    }
    if (mustLose != 0) addRetreatStepLoss(record, slot);
  }
}

}  // namespace vostrel
