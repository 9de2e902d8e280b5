#include "ai/assets/strikes/barrage.h"

#include <cstddef>
#include <vector>

#include "ai/ai_work_marks.h"
#include "ai/assets/landing_state.h"
#include "ai/assets/side_units.h"
#include "data/game_database.h"
#include "rules/battles/bombardment/bombardment.h"
#include "rules/battles/resolution/combat_table_cells.h"
#include "rules/map/display_switches.h"
#include "rules/map/geometry/hex_geometry.h"
#include "rules/map/geometry/play_area_passes.h"
#include "rules/map/hex_state/country_sides.h"
#include "rules/map/hex_state/hex_stacks.h"
#include "rules/map/hex_state/unit_states.h"
#include "rules/map/map_view_services.h"
#include "rules/map/movement/move_search.h"
#include "rules/map/selection/bombardment_targets.h"
#include "rules/map/selection/stack_selection.h"
#include "rules/map/selection/stack_selection_actions.h"

namespace vostrel {

namespace {

// Guns with a shorter range stay out of the barrage.
constexpr uint8_t kBarrageShortestRange = 4;
// Ticks the player is given to follow a barrage at normal animation speed.
constexpr int16_t kBarragePause = 30;
// Reach costs of the movement search count from this at the start hex.
constexpr int16_t kBarrageStartCost = 10;

// Where the gun on its way stood when it was last ordered to its firing
// hex; -1 before its first order.
struct BarrageMemory {
  int16_t gun = -1;
  int16_t sentFromColumn = -1;
  int16_t sentFromRow = -1;
};

BarrageMemory& barrageMemory() {
  static BarrageMemory memory;
  return memory;
}

// No gun on its way; the gun last chosen keeps its leave mark.
void dropBarrageGun() {
  LandingState& state = landingState();
  state.landingUnit = -1;
  state.barrageStrongPoint = -1;
  state.targetColumn = 0;
  state.targetRow = 0;
  state.targetCost = 0;
  state.bestValue = 0;
  barrageMemory() = BarrageMemory{};
}

int32_t barrageGunValue(int unitIndex, const UnitRecord& unit) {
  if (!isInPlayForSideToMove(unit) || aiUnitMarks(unitIndex).fAiLeave != 0) return -1;
  if (unit.canAct != kCanActAndAttack || unit.ifAttackRating == 0 || unit.unitType != kUnitTypeArtillery) return -1;
  if (unit.artilleryRange < kBarrageShortestRange || unit.atSea == 0) return -1;
  return 50 - unit.artilleryRange + (unit.onNavalLane != 0 ? 50 : 0);
}

int16_t chooseBarrageGun() {
  int16_t chosen = -1;
  int32_t best = -1;
  const std::vector<UnitRecord>& units = gameDatabase().units;
  for (size_t index = 0; index < units.size(); ++index) {
    const int32_t value = barrageGunValue(static_cast<int>(index), units[index]);
    if (value > best) {
      best = value;
      chosen = static_cast<int16_t>(index);
    }
  }
  return chosen;
}

// Whether the gun may stand on the hex: every unit there is of its country
// and one more fits the stack limit.
bool barrageHexHasRoom(int gunIndex, const UnitRecord& gun, const HexCell& cell) {
  int others = 0;
  bool occupied = false;
  for (int slot = 0; slot < kUnitSlotCount; ++slot) {
    const int16_t index = unitSlot(cell, slot);
    const UnitRecord* unit = unitRecordAt(index);
    if (unit == nullptr) continue;
    occupied = true;
    if (unit->country != gun.country) return false;
    if (index != gunIndex) ++others;
  }
  return !occupied || others + 1 <= sideStackLimit(countrySide(gun.country));
}

int32_t adviceValue(uint8_t advice) {
  switch (advice) {
    case kStrongPointAdviceImportant:
      return 200;
    case kStrongPointAdviceHigh:
      return 400;
    case kStrongPointAdviceVital:
      return 600;
    default:
      return 0;
  }
}

bool hasTableShift(uint8_t table) {
  const CrtRecord* record = combatTable(table);
  return record != nullptr && record->tacticalShift != 0;
}

// What a barrage on the strong point is worth; it does not depend on the hex
// the gun fires from.
int32_t strongPointBarrageValue(const StrongPointRecord& point, const HexCell& cell, const UnitRecord& gun) {
  int32_t value = point.victoryPoints + adviceValue(point.aiAdvice);
  if (hexField(cell, kLaneFlags) != 0) value += 50;
  if (listedUnitCount(cell) != 0) value += 50;
  if (point.supplySource != 0) value += 20;
  if (hasTableShift(point.combatCrt)) value += 20;
  if (hexField(cell, kPlaceMarker) != 0) value += 5;
  if (hexField(cell, kPlaceNamePriority) != 0) value += 10;
  if (hexField(cell, kRouteExcluded) == 0) value += 30;
  for (const uint8_t state : point.stepStates) {
    if (state != 0 && state != 1) value += 20;
  }
  const int16_t distance = hexDistance(gun.column, gun.row, point.column, point.row);
  return value + 50 - 2 * distance;
}

const HexCell* barrageTargetCell(const StrongPointRecord& point) {
  if (point.side == gameState().sideToMove || point.destroyed != 0 || point.column == 0 || point.row == 0) {
    return nullptr;
  }
  if (point.aiAdvice == kStrongPointAdviceDoNotAttack) return nullptr;
  return hexAt(gameDatabase().hexMap, point.column, point.row);
}

// Offers the strong points in range of one firing hex. A strong point that
// loses to the best is not looked at again in this search.
void offerBarrageTargets(const UnitRecord& gun, int column, int row, int16_t cost, std::vector<bool>& rejected) {
  LandingState& state = landingState();
  const std::vector<StrongPointRecord>& points = gameDatabase().strongPoints;
  for (size_t index = 0; index < points.size(); ++index) {
    const StrongPointRecord& point = points[index];
    const HexCell* cell = barrageTargetCell(point);
    if (cell == nullptr || rejected[index]) continue;
    if (hexDistance(static_cast<int16_t>(column), static_cast<int16_t>(row), point.column, point.row) >
        gun.artilleryRange) {
      continue;
    }
    if (state.barrageStrongPoint == static_cast<int16_t>(index)) {
      if (cost < state.targetCost) {
        state.targetColumn = static_cast<int16_t>(column);
        state.targetRow = static_cast<int16_t>(row);
        state.targetCost = cost;
      }
      continue;
    }
    const int32_t value = strongPointBarrageValue(point, *cell, gun);
    if (value > state.bestValue) {
      state.barrageStrongPoint = static_cast<int16_t>(index);
      state.bestValue = static_cast<int16_t>(value);
      state.targetColumn = static_cast<int16_t>(column);
      state.targetRow = static_cast<int16_t>(row);
      state.targetCost = cost;
    } else {
      rejected[index] = true;
    }
  }
}

void searchBarrageTarget(int16_t gunIndex) {
  const UnitRecord& gun = gameDatabase().units[static_cast<size_t>(gunIndex)];
  searchUnitMoveRange(gunIndex, false, 0, false);
  std::vector<bool> rejected(gameDatabase().strongPoints.size(), false);
  forEachPlayAreaHex([&](int column, int row, const HexCell& cell) {
    const int16_t cost = pathCostAt(column, row);
    if (cost < kBarrageStartCost || !barrageHexHasRoom(gunIndex, gun, cell)) return;
    offerBarrageTargets(gun, column, row, cost, rejected);
  });
}

// The gun fires as a player's would: its targets marked for the selection,
// the strong point's hex shown, the marks gone again once it has fired.
void fireBarrage(int16_t gunIndex, const UnitRecord& gun, const StrongPointRecord& point) {
  clearSelection(false, false);
  pickStackInHex(gun.column, gun.row, gunIndex, true);
  mapView().makeHexVisible(point.column, point.row);
  markBombardmentTargets(gunIndex);
  bombardHex(point.column, point.row);
  markBombardmentTargets(kNoIndex);
  dropBarrageGun();
  if (getDisplayOption(SWITCH_FAST_ANIMATION) == 0) landingState().barrageDelay = kBarragePause;
}

// The gun on its way: fires from its firing hex, or is ordered there again
// unless its last move left it where it stood.
void carryOnWithBarrageGun(int16_t gunIndex, const UnitRecord& gun) {
  LandingState& state = landingState();
  const StrongPointRecord* point = recordAt(gameDatabase().strongPoints, state.barrageStrongPoint);
  if (point == nullptr) {
    dropBarrageGun();
    return;
  }
  if (gun.column == state.targetColumn && gun.row == state.targetRow) {
    fireBarrage(gunIndex, gun, *point);
    return;
  }
  BarrageMemory& memory = barrageMemory();
  if (memory.gun == gunIndex && memory.sentFromColumn == gun.column && memory.sentFromRow == gun.row) {
    dropBarrageGun();
    return;
  }
  memory = BarrageMemory{.gun = gunIndex, .sentFromColumn = gun.column, .sentFromRow = gun.row};
  selectUnitForMove(gunIndex, state.targetColumn, state.targetRow);
}

}  // namespace

int16_t stepBarrage() {
  LandingState& state = landingState();
  if (state.barrageDelay > 0) {
    --state.barrageDelay;
    return 1;
  }
  if (const UnitRecord* gun = unitRecordAt(state.landingUnit)) {
    carryOnWithBarrageGun(state.landingUnit, *gun);
    return 1;
  }
  const int16_t gunIndex = chooseBarrageGun();
  if (gunIndex == -1) {
    clearPhaseMarks();
    barrageMemory() = BarrageMemory{};
    return 0;
  }
  dropBarrageGun();
  state.landingUnit = gunIndex;
  searchBarrageTarget(gunIndex);
  aiUnitMarks(gunIndex).fAiLeave = 1;
  if (state.barrageStrongPoint == -1) dropBarrageGun();
  return 1;
}

}  // namespace vostrel
