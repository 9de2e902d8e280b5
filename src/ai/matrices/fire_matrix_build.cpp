#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "ai/ai_work_marks.h"
#include "ai/matrices/fire_matrix.h"
#include "ai/phases/phase_state.h"
#include "data/game_database.h"
#include "rules/battles/battle_setup.h"
#include "rules/formations/areas/formation_area_marks.h"
#include "rules/map/geometry/hex_geometry.h"
#include "rules/map/geometry/hex_map_passes.h"
#include "rules/map/geometry/play_area_passes.h"
#include "rules/map/hex_state/country_sides.h"
#include "rules/map/hex_state/hex_stacks.h"
#include "rules/map/hex_state/unit_states.h"
#include "rules/map/movement/move_cost_grid.h"
#include "rules/map/movement/move_search.h"
#include "rules/map/queries/map_queries.h"
#include "rules/map/queries/map_queries_fire.h"
#include "rules/map/queries/map_queries_units.h"
#include "rules/map/selection/bombardment_targets.h"

namespace vostrel {

namespace {

// An operation's `ifOption` that lets its artillery join the air-strike phase's fire.
constexpr uint8_t kFireBuildAreaFireOption = 2;
// A strong point's AI advice that keeps the guns off it.
// Move-search kinds.
constexpr int kFireBuildProbeSearch = 1;
constexpr int kFireBuildNoMovementSearch = 2;
// Reach costs of the movement search count from this at the start hex.
constexpr int kFireBuildStartCost = 10;
// Ranking of the units still to be collected: a unit stacked with the one
// just searched, in the same supply, goes first.
constexpr int kFireBuildElsewherePenalty = 100;

bool fireBuildHasMapPosition(int column, int row) { return column != 0 || row != 0; }

int fireBuildDistance(int column1, int row1, int column2, int row2) {
  return hexDistance(static_cast<int16_t>(column1), static_cast<int16_t>(row1), static_cast<int16_t>(column2),
                     static_cast<int16_t>(row2));
}

int fireBuildFiringSide() { return countrySide(fireMatrixState().fireCountry); }

// The operation of the unit's formation; nullptr when the unit has no formation or it no operation.
const AiOperationRecord* fireBuildUnitOperation(const UnitRecord& unit) {
  const FormationRecord* formation = recordAt(gameDatabase().formations, unit.formationIndex);
  return formation != nullptr ? sideOperationRecord(formation->aiOperationIndex) : nullptr;
}

// The hexes a unit may fire from while `fireFromOwnArea` holds; no limit
// otherwise and for ships. A unit bound to an area it does not have fires
// from nowhere.
struct FireBuildArea {
  bool limited = false;
  std::vector<uint16_t> hexes;  // column << 8 | row, sorted

  bool allows(int column, int row) const {
    return !limited || std::binary_search(hexes.begin(), hexes.end(), static_cast<uint16_t>(column << 8 | row));
  }
};

FireBuildArea fireBuildAreaOf(const UnitRecord& unit) {
  FireBuildArea area;
  if (fireMatrixState().fireFromOwnArea == 0 || unit.onNavalLane != 0) return area;
  area.limited = true;
  if (const AiOperationRecord* operation = fireBuildUnitOperation(unit)) {
    for (const AiAreaHex& hex : operation->areaHexes) {
      area.hexes.push_back(static_cast<uint16_t>(hex.column << 8 | hex.row));
    }
    std::sort(area.hexes.begin(), area.hexes.end());
  }
  return area;
}

bool isFireCandidateUnit(const UnitRecord& unit) {
  const FireMatrixState& state = fireMatrixState();
  if (unit.arrivalTurn != 0 || unit.canAct != kCanActAndAttack || unit.onMap == 0 || unit.ifAttackRating == 0) {
    return false;
  }
  if (state.fireCountry == -1 || unit.side != fireBuildFiringSide()) return false;
  if (state.fireMixedSide == 0 && unit.country != state.fireCountry) return false;
  // A gun whose stored hex lies off the map has nowhere to search from.
  return unit.unitType == kUnitTypeArtillery && hexAt(gameDatabase().hexMap, unit.column, unit.row) != nullptr;
}

bool fireBuildMayCollect(int unitIndex, const UnitRecord& unit) {
  const AiUnitMarks& marks = aiUnitMarks(unitIndex);
  if (marks.fAiLeave != 0 || !isFireCandidateUnit(unit) || marks.attackPermission == 2) return false;
  if (fireMatrixState().areaFireOnly == 0) return true;
  const AiOperationRecord* operation = fireBuildUnitOperation(unit);
  return operation != nullptr && operation->ifOption == kFireBuildAreaFireOption;
}

// Whether the unit may bombard the hex at all: the hex has room left under
// the country's limit of bombardments (ships are exempt against strong
// points), no own unit stands inside the gun's danger-close distance, and no
// battle was fought there.
bool canFireAtHex(const UnitRecord& unit, const HexCell& cell, int column, int row, bool navalExempt) {
  if (!(unit.onNavalLane != 0 && navalExempt) && hexField(cell, kBombardCount) >= artilleryMaximum(unit)) {
    return false;
  }
  if (unit.friendlySafeZone != 0 &&
      distanceToNearestUnitOfSide(column, row, gameState().sideToMove, kNoIndex, false, true) <=
          unit.friendlySafeZone) {
    return false;
  }
  return hexField(cell, kBattleFoughtMark) == 0;
}

bool fireBuildHasCombatTable(const HexCell& cell) {
  if (!hasTerrainAndSide(cell)) return false;
  const TerrainTypeRecord& terrain = gameDatabase().terrainTypes[hexField(cell, kTerrain)];
  switch (gameState().sideToMove) {
    case kSideAxis: return terrain.crtGood != 0;
    case kSideAllied: return terrain.crtGoodSide2 != 0;
    default: return false;
  }
}

// Whether the gun may join the stack on the hex: room under the side's
// limit, and no other country's unit unless one of the two may mix.
bool fireBuildFitsStack(const UnitRecord& unit, const HexCell& cell, int stackLimit) {
  if (recordAt(gameDatabase().units, topUnit(cell)) == nullptr) return true;
  int count = 0;
  for (int slot = 0; slot < kUnitSlotCount; ++slot) {
    const UnitRecord* standing = recordAt(gameDatabase().units, unitSlot(cell, slot));
    if (standing == nullptr) continue;
    ++count;
    if (standing->country != unit.country && !isMajorCountry(standing->country) && !isMajorCountry(unit.country)) {
      return false;
    }
  }
  return count < stackLimit;
}

struct FireBuildPosition {
  int column = 0;
  int row = 0;
  uint8_t cost = 0;
};

// Where the gun fires at the target from: its own hex when the target lies
// in range, else the cheapest reachable hex in range (the first of equals,
// column by column); none when it cannot get in range this turn.
std::optional<FireBuildPosition> findFirePosition(const UnitRecord& unit, const FireBuildArea& area,
                                                  int targetColumn, int targetRow) {
  if (area.limited && area.hexes.empty()) return std::nullopt;
  if (area.allows(unit.column, unit.row) &&
      fireBuildDistance(unit.column, unit.row, targetColumn, targetRow) <= unit.artilleryRange) {
    return FireBuildPosition{unit.column, unit.row, 0};
  }
  if (unitOperationPoints(unit) <= 0) return std::nullopt;

  const int stackLimit = sideStackLimit(fireBuildFiringSide());
  std::optional<FireBuildPosition> best;
  const HexBox box = playAreaBoxAround(targetColumn, targetRow, unit.artilleryRange);
  for (int column = box.firstColumn; column <= box.lastColumn; ++column) {
    for (int row = box.firstRow; row <= box.lastRow; ++row) {
      const int cost = pathCostAt(column, row) - kFireBuildStartCost;
      if (cost <= 0 || (best && cost >= best->cost)) continue;
      const HexCell* cell = hexAt(gameDatabase().hexMap, column, row);
      if (cell == nullptr || fireBuildDistance(column, row, targetColumn, targetRow) > unit.artilleryRange ||
          !area.allows(column, row) || !fireBuildFitsStack(unit, *cell, stackLimit)) {
        continue;
      }
      best = FireBuildPosition{column, row, static_cast<uint8_t>(std::min(cost, 255))};
    }
  }
  return best;
}

int findOrAddFireMatrixEntry(int column, int row) {
  std::vector<FireMatrixEntry>& entries = fireMatrix();
  for (size_t index = 0; index < entries.size(); ++index) {
    if (entries[index].targetColumn == column && entries[index].targetRow == row) return static_cast<int>(index);
  }
  const int16_t country = fireMatrixState().fireCountry;
  setupBattleAt(static_cast<int16_t>(column), static_cast<int16_t>(row), country, nullptr);
  FireMatrixEntry entry;
  entry.targetColumn = static_cast<uint8_t>(column);
  entry.targetRow = static_cast<uint8_t>(row);
  entry.firingCountry = static_cast<uint8_t>(country);
  entries.push_back(entry);
  return static_cast<int>(entries.size()) - 1;
}

// Enters the gun as a firer of the entry with its to-hit number at the
// target; the entry's best changes only for a strictly better hit chance.
void addFirer(FireMatrixEntry& entry, const FireBuildPosition& position, int unitIndex) {
  const UnitRecord& unit = gameDatabase().units[static_cast<size_t>(unitIndex)];
  HexCell& target = *hexAt(gameDatabase().hexMap, entry.targetColumn, entry.targetRow);
  // The fire values are only given for a hex marked as a reachable target.
  setHexField(target, kBombardTarget, 1);
  setHexField(target, kBombardOutOfReach, 0);
  IndirectFireValues values;
  const bool canFire = hexCombatValues(unitIndex, entry.targetColumn, entry.targetRow, values);
  setHexField(target, kBombardTarget, 0);
  if (!canFire) return;

  if (std::find(entry.firers.begin(), entry.firers.end(), unitIndex) != entry.firers.end()) return;
  const auto slot = std::find(entry.firers.begin(), entry.firers.end(), kNoIndex);
  if (slot == entry.firers.end()) return;

  const uint8_t die = static_cast<uint8_t>(values.fireNumber);
  const uint8_t twoDice = values.fixedTarget ? 1 : 0;
  if (hitChance(die, twoDice != 0) > hitChance(entry.bestDie, entry.bestTwoDice != 0)) {
    entry.bestHeavy = values.heavy;
    entry.bestTwoDice = twoDice;
    entry.bestDie = die;
  }
  const size_t index = static_cast<size_t>(slot - entry.firers.begin());
  entry.firers[index] = static_cast<int16_t>(unitIndex);
  entry.hitDie[index] = die;
  entry.fireCost[index] = position.cost;
  entry.fireColumn[index] = static_cast<uint8_t>(position.column);
  entry.fireRow[index] = static_cast<uint8_t>(position.row);
  entry.startColumn[index] = unit.column;
  entry.startRow[index] = unit.row;
  entry.hitTwoDice[index] = twoDice;
}

// The target joins the matrix with the gun when the gun can get in range of
// it; unit targets carry the target mark on the map.
void fireBuildOffer(int unitIndex, const FireBuildArea& area, HexCell& cell, int column, int row, bool markTarget) {
  const UnitRecord& unit = gameDatabase().units[static_cast<size_t>(unitIndex)];
  const std::optional<FireBuildPosition> position = findFirePosition(unit, area, column, row);
  if (!position) return;
  if (markTarget) setHexField(cell, kAiMark7, 1);
  addFirer(fireMatrix()[static_cast<size_t>(findOrAddFireMatrixEntry(column, row))], *position, unitIndex);
}

// Hexes of seen enemy units without a strong point.
void addFireUnitTargets(int unitIndex, const FireBuildArea& area) {
  const UnitRecord& firer = gameDatabase().units[static_cast<size_t>(unitIndex)];
  const int firingSide = fireBuildFiringSide();
  for (const UnitRecord& enemy : gameDatabase().units) {
    if (enemy.onMap == 0 || !fireBuildHasMapPosition(enemy.column, enemy.row) || enemy.side == firingSide ||
        enemy.sighting != kSightingSeen) {
      continue;
    }
    HexCell* cell = hexAt(gameDatabase().hexMap, enemy.column, enemy.row);
    if (cell == nullptr) continue;
    if (fireMatrixState().artilleryRulesActive != 0 && hexField(*cell, kAiWorkMark) == 0) continue;
    if (recordAt(gameDatabase().strongPoints, strongPoint(*cell)) != nullptr ||
        !canFireAtHex(firer, *cell, enemy.column, enemy.row, false) || !fireBuildHasCombatTable(*cell)) {
      continue;
    }
    fireBuildOffer(unitIndex, area, *cell, enemy.column, enemy.row, true);
  }
}

// Enemy strong points, seen or not.
void addFireStrongPointTargets(int unitIndex, const FireBuildArea& area) {
  const UnitRecord& firer = gameDatabase().units[static_cast<size_t>(unitIndex)];
  const int firingSide = fireBuildFiringSide();
  for (const StrongPointRecord& point : gameDatabase().strongPoints) {
    if (!fireBuildHasMapPosition(point.column, point.row) || point.destroyed != 0 || point.side == firingSide) {
      continue;
    }
    HexCell* cell = hexAt(gameDatabase().hexMap, point.column, point.row);
    if (cell == nullptr || !canFireAtHex(firer, *cell, point.column, point.row, true) ||
        point.aiAdvice == kStrongPointAdviceDoNotAttack || !fireBuildHasCombatTable(*cell)) {
      continue;
    }
    fireBuildOffer(unitIndex, area, *cell, point.column, point.row, false);
  }
}

int fireBuildSearchKind() {
  const FireMatrixState& state = fireMatrixState();
  if (state.artilleryRulesActive == 0) return 0;
  switch (state.artilleryRules.movementRule) {
    case 1: return kFireBuildProbeSearch;
    case 2: return kFireBuildNoMovementSearch;
    default: return 0;
  }
}

// Takes the guns one at a time, the shortest range first and a gun that
// shares the previous one's hex and supply before all others (the later of
// equals), and enters what each can reach.
void collectFireCandidates() {
  setMoveGridStale();
  int previousColumn = -1;
  int previousRow = -1;
  int previousSupply = -1;
  const std::vector<UnitRecord>& units = gameDatabase().units;
  for (;;) {
    int chosen = kNoIndex;
    int lowest = 0;
    for (size_t index = 0; index < units.size(); ++index) {
      const UnitRecord& unit = units[index];
      if (!fireBuildMayCollect(static_cast<int>(index), unit)) continue;
      const bool besidePrevious =
          unit.column == previousColumn && unit.row == previousRow && unit.inSupply == previousSupply;
      const int value = unit.artilleryRange + (besidePrevious ? 0 : kFireBuildElsewherePenalty);
      if (chosen == kNoIndex || value <= lowest) {
        chosen = static_cast<int>(index);
        lowest = value;
      }
    }
    if (chosen == kNoIndex) return;

    const UnitRecord& unit = units[static_cast<size_t>(chosen)];
    previousColumn = unit.column;
    previousRow = unit.row;
    previousSupply = unit.inSupply;
    aiUnitMarks(chosen).fAiLeave = 1;
    searchUnitMoveRange(chosen, false, fireBuildSearchKind(), false);
    const FireBuildArea area = fireBuildAreaOf(unit);
    addFireUnitTargets(chosen, area);
    addFireStrongPointTargets(chosen, area);
  }
}

bool fireBuildSideMayMixStacks(int side) {
  for (int country = 0; country < kCountryCount; ++country) {
    if (countrySide(country) == side && isMajorCountry(country)) return true;
  }
  return false;
}

}  // namespace

int16_t buildFireMatrix(int16_t /*wholeSide: every caller plans for the whole side*/) {
  const int side = gameState().sideToMove;
  std::vector<UnitRecord>& units = gameDatabase().units;
  for (size_t index = 0; index < units.size(); ++index) {
    const UnitRecord& unit = units[index];
    if (unit.side == side && fireBuildHasMapPosition(unit.column, unit.row) && unit.withdrawn == 0) {
      aiUnitMarks(static_cast<int>(index)).attackPermission = 1;
    }
  }

  FireMatrixState& state = fireMatrixState();
  const int16_t country = gameState().currentCountry;
  state.fireCountry = countryRecord(country) != nullptr ? country : int16_t{-1};
  state.fireMixedSide = fireBuildSideMayMixStacks(side) ? 1 : 0;
  forEachPlayAreaHex([](int, int, HexCell& cell) { setHexField(cell, kAiMark7, 0); });
  for (size_t index = 0; index < units.size(); ++index) {
    units[index].aiAttackMark = 0;
    aiUnitMarks(static_cast<int>(index)).fAiLeave = 0;
  }
  fireMatrix().clear();

  if (state.fireCountry != -1) collectFireCandidates();

  state.areaFireOnly = 0;
  state.fireFromOwnArea = 0;
  for (size_t index = 0; index < units.size(); ++index) aiUnitMarks(static_cast<int>(index)).nearAreaOnly = 0;
  clearAreaMarks(false);
  return 1;
}

}  // namespace vostrel
