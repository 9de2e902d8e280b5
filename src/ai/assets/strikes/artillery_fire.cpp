#include "ai/assets/strikes/artillery_fire.h"

#include <algorithm>

#include "ai/assets/strikes/air_strike_cycle.h"
#include "ai/assets/hex_road_class.h"
#include "ai/matrices/fire_matrix.h"
#include "data/game_database.h"
#include "rules/battles/bombardment/bombardment.h"
#include "rules/map/geometry/play_area_passes.h"
#include "rules/map/selection/bombardment_targets.h"
#include "rules/map/selection/stack_selection.h"
#include "rules/map/selection/stack_selection_actions.h"

namespace vostrel {

namespace {

// The hit value: a low to-hit number is worth more, twice over on one die.
constexpr int kFireDieBase = 8;
constexpr int kFireSingleDieBase = 7;

constexpr int kFireLoneStepPoint = 2;
constexpr int kFireUnlocatedPoint = 10;
constexpr int kFireSeenUnits = 12;
constexpr int kFireLargestOne = 10;
constexpr int kFireLargestTwo = 5;
constexpr int kFireHeavyClass = 10;
constexpr uint8_t kFireHeavyClassCode = 3;

// Road bonus of the target hex: major, minor, lesser road or railway.
constexpr int kFireMajorRoad = 8;
constexpr int kFireMinorRoad = 5;
constexpr int kFireLesserRoad = 2;

int fireSteps(uint8_t topStepIndex) { return topStepIndex + 1; }

// What the hex holds that the guns can see.
struct FireHolding {
  bool exposed = false;
  int value = 0;
};

FireHolding fireHolding(const HexCell& cell) {
  const GameDatabase& database = gameDatabase();
  if (const StrongPointRecord* point = recordAt(database.strongPoints, strongPoint(cell))) {
    int value = fireSteps(point->topStepIndex) == 1 ? kFireLoneStepPoint : 0;
    if (point->releaseColumn == 0) value += kFireUnlocatedPoint;
    return {true, value};
  }
  bool exposed = false;
  int largest = 0;
  bool heavyClass = false;
  for (int slot = kUnitSlotCount - 1; slot >= 0; --slot) {
    const UnitRecord* unit = recordAt(database.units, unitSlot(cell, slot));
    if (unit == nullptr || unit->fullySpotted == 0) continue;
    exposed = true;
    largest = std::max(largest, fireSteps(unit->topStepIndex));
    if (unit->classCode == kFireHeavyClassCode) heavyClass = true;
  }
  if (!exposed) return {};
  int value = kFireSeenUnits;
  if (largest == 1) value += kFireLargestOne;
  if (largest == 2) value += kFireLargestTwo;
  if (heavyClass) value += kFireHeavyClass;
  return {true, value};
}

bool isUnfiredTarget(const AirStrikeState& state, int column, int row) {
  const UnfiredTarget target{static_cast<int16_t>(column), static_cast<int16_t>(row)};
  return std::find(state.unfiredTargets.begin(), state.unfiredTargets.end(), target) != state.unfiredTargets.end();
}

// The best target of the matrix; false when none is worth anything.
bool chooseFireTarget(AirStrikeState& state) {
  int best = 0;
  state.fireTargetColumn = -1;
  state.fireTargetRow = -1;
  forEachPlayAreaHex([&](int column, int row, const HexCell&) {
    if (isUnfiredTarget(state, column, row)) return;
    const int value = artilleryTargetValue(column, row);
    if (value <= best) return;
    best = value;
    state.fireTargetColumn = static_cast<int16_t>(column);
    state.fireTargetRow = static_cast<int16_t>(row);
  });
  return state.fireTargetColumn != -1;
}

// The gun fires from wherever it stands, selected as a player selects it.
// A gun that could not fire after all (its move fell short, or the hex is
// one the rules refuse) is still ready: its target is not chosen again.
void fireGunAtTarget(AirStrikeState& state, int16_t gun) {
  state.pendingFireUnit = -1;
  const UnitRecord* unit = unitRecordAt(gun);
  if (unit == nullptr) return;
  clearSelection(false, false);
  pickStackInHex(unit->column, unit->row, gun, true);
  markBombardmentTargets(gun);
  bombardHex(state.fireTargetColumn, state.fireTargetRow);
  markBombardmentTargets(kNoIndex);
  unit = unitRecordAt(gun);
  if (unit != nullptr && unit->canAct != 0) {
    state.unfiredTargets.push_back({state.fireTargetColumn, state.fireTargetRow});
  }
}

}  // namespace

int artilleryTargetValue(int column, int row) {
  const HexCell* cell = hexAt(gameDatabase().hexMap, column, row);
  const FireMatrixEntry* entry = findFireMatrixEntry(column, row);
  if (cell == nullptr || entry == nullptr || entry->bestDie == 0) return 0;
  const FireHolding holding = fireHolding(*cell);
  if (!holding.exposed) return 0;
  int value = kFireDieBase - entry->bestDie;
  if (entry->bestTwoDice == 0) value += kFireSingleDieBase - entry->bestDie;
  return value + holding.value + hexRoadBonus(*cell, kFireMajorRoad, kFireMinorRoad, kFireLesserRoad);
}

int16_t stepArtilleryFire() {
  AirStrikeState& state = airStrikeState();
  if (state.pendingFireUnit != -1) {
    fireGunAtTarget(state, state.pendingFireUnit);
    return 1;
  }
  if (!chooseFireTarget(state)) return 0;
  int16_t gun = -1;
  int16_t fireColumn = 0;
  int16_t fireRow = 0;
  if (chooseArtilleryForTarget(gun, fireColumn, fireRow, state.fireTargetColumn, state.fireTargetRow) == 0) return 0;
  const UnitRecord* unit = unitRecordAt(gun);
  if (unit == nullptr) return 0;
  if (unit->column != fireColumn || unit->row != fireRow) {
    state.pendingFireUnit = gun;
    selectUnitForMove(gun, fireColumn, fireRow);
    return 1;
  }
  fireGunAtTarget(state, gun);
  return 1;
}

}  // namespace vostrel
