#include "ai/assets/landings/landings.h"

#include <algorithm>

#include "ai/ai_work_marks.h"
#include "ai/assets/landings/landing_choice.h"
#include "ai/assets/landing_state.h"
#include "ai/moves/area_queries.h"
#include "ai/moves/move_hex_terms.h"
#include "ai/phases/phase_state.h"
#include "data/game_database.h"
#include "rules/dice.h"
#include "rules/map/geometry/play_area_passes.h"
#include "rules/map/hex_state/unit_states.h"
#include "rules/map/movement/move_search.h"
#include "rules/map/selection/stack_selection_actions.h"
#include "rules/orders/order_codes.h"
#include "rules/orders/undo/undo_snapshot.h"
#include "rules/units/orders/landing_orders.h"

namespace vostrel {

namespace {

constexpr int32_t kLandingAshoreStepsScale = 20;
constexpr int16_t kLandingDieSides = 6;

// Where the landing unit stood when it was last ordered to move. A unit
// whose move left it there is given up for the phase; each choice of a unit
// starts it afresh.
struct LandingMoveMemory {
  int16_t unit = kNoIndex;
  int16_t column = 0;
  int16_t row = 0;
};

LandingMoveMemory& landingMoveMemory() {
  static LandingMoveMemory memory;
  return memory;
}

bool standsOnLandingTarget(const UnitRecord& unit, const LandingState& state) {
  return unit.column == state.targetColumn && unit.row == state.targetRow;
}

// Orders the unit toward the target; false when its last ordered move left
// it where it stands.
bool orderLandingMove(int16_t unit, const UnitRecord& record, const LandingState& state) {
  LandingMoveMemory& memory = landingMoveMemory();
  if (memory.unit == unit && memory.column == record.column && memory.row == record.row) return false;
  memory = {.unit = unit, .column = record.column, .row = record.row};
  selectUnitForMove(unit, state.targetColumn, state.targetRow);
  return true;
}

int16_t dropLandingUnit() {
  resetLandingState();
  return 1;
}

bool landingUnitTravelsToOma(const UnitRecord& unit) {
  return unit.arrivalStatus >= kFirstTravelStatus && unit.arrivalStatus <= kLastTravelStatus;
}

// Whether a unit of one step goes ashore into the enemy's fire around its
// landing hex: one that sailed there stays at sea; one that was there
// already goes when its die comes up within the lane's attrition.
bool singleStepUnitLands(int16_t unit, const UnitRecord& record, LandingState& state) {
  if (state.moved == 0 && record.unitType != kUnitTypeHeadquarters &&
      rollDice(1, kLandingDieSides, 0) <= landingLaneRules(unit).attrition) {
    state.threat = 0;
  }
  return state.threat == 0;
}

// The unit at sea comes ashore on its hex; false when the hex is no land.
bool landingUnitGoesAshore(int16_t unit, const UnitRecord& record) {
  const HexCell* cell = hexAt(gameDatabase().hexMap, record.column, record.row);
  if (cell == nullptr || !hasTerrainAndSide(*cell) || hexField(*cell, kRouteExcluded) != 0) return false;
  clearUnitUndoMarks();
  // The rule is applied directly: no order is sent or recorded.
  executeUnitLands(UnitOrderBody{.column = record.column,
                                 .row = record.row,
                                 .unitIndex = unit,
                                 .value = kUnitLandsValue,
                                 .issuedFlag = 1});
  return true;
}

int32_t landingAshoreHexValue(const UnitRecord& record, const AiOperationRecord& operation, const HexCell& cell,
                              int16_t finishedSteps, const HexOccupants& occupants) {
  const uint16_t flags = areaFlagsOf(cell);
  int32_t value = 100 + (kLandingAshoreStepsScale - occupants.combatSteps) * 200;
  const bool stepsWanted = finishedSteps < operation.keyHexSteps || finishedSteps < operation.vitalHexSteps;
  if (stepsWanted && isDefensiveLanding(operation)) {
    if ((flags & kVitalDefensiveHex) != 0) value += 500;
    if ((flags & kKeyDefensiveHex) != 0) value += 3000;
  }
  if (occupants.combatSteps < 3) {
    value += 100;
    if ((flags & kVitalDefensiveHex) != 0) value += 50;
    if ((flags & kKeyDefensiveHex) != 0) value += 100;
    value += landingClassTerm(flags);
    if (record.topStepIndex != 0) value += landingEnemyNearTerm(hexEnemyDistance(cell), 500, 200);
  }
  if (occupants.units == 0) {
    value += 10;
    if (hexField(cell, kPlaceMarker) != 0) value += 5;
    if (hexField(cell, kPlaceNamePriority) != 0) value += 20;
  }
  return value;
}

// The best hex ashore within the unit's reach becomes its target.
void chooseLandingHexAshore(int16_t unit, const UnitRecord& record, const AiOperationRecord& operation,
                            LandingState& state) {
  searchUnitMoveRange(unit, false, 0, false);
  int32_t best = 0;
  forEachPlayAreaHex([&](int column, int row, HexCell& cell) {
    HexRoomCounts room;
    if (!isOpenForLanding(cell, column, row) || !hexHasRoomForUnit(unit, column, row, &room)) return;
    const HexOccupants occupants = countHexOccupants(unit, column, row);
    const int32_t value = landingAshoreHexValue(record, operation, cell, room.finishedSteps, occupants);
    if (value <= best) return;
    best = value;
    state.targetColumn = static_cast<int16_t>(column);
    state.targetRow = static_cast<int16_t>(row);
  });
  state.bestValue = static_cast<int16_t>(std::min<int32_t>(best, INT16_MAX));
}

int16_t stepLandingUnit(const AiOperationRecord& operation) {
  LandingState& state = landingState();
  const int16_t unit = state.landingUnit;
  const UnitRecord* record = unitRecordAt(unit);
  if (record == nullptr || record->withdrawn != 0 || record->column == 0 || record->row == 0 ||
      landingUnitTravelsToOma(*record)) {
    return dropLandingUnit();
  }
  if (isDefensiveLanding(operation)) aiUnitMarks(unit).cardCommitted = 1;
  if (!standsOnLandingTarget(*record, state)) {
    if (!orderLandingMove(unit, *record, state)) return dropLandingUnit();
    state.moved = 1;
    return 1;
  }
  if (record->atSea != 0) {
    if (record->topStepIndex == 0 && !singleStepUnitLands(unit, *record, state)) return dropLandingUnit();
    if (landingUnitGoesAshore(unit, *record)) return 1;
  }
  if (record->unitType == kUnitTypeCombat) {
    chooseLandingHexAshore(unit, *record, operation, state);
    if (!standsOnLandingTarget(*record, state)) {
      return orderLandingMove(unit, *record, state) ? int16_t{1} : dropLandingUnit();
    }
  }
  attackFromLandingHex(*record, operation);
  return dropLandingUnit();
}

}  // namespace

HexOccupants countHexOccupants(int unit, int column, int row) {
  HexOccupants occupants;
  const HexCell* cell = hexAt(gameDatabase().hexMap, column, row);
  if (cell == nullptr) return occupants;
  for (int slot = 0; slot < kUnitSlotCount; ++slot) {
    const int16_t index = unitSlot(*cell, slot);
    const UnitRecord* other = unitRecordAt(index);
    if (other == nullptr || index == unit) continue;
    const auto steps = static_cast<int16_t>(other->topStepIndex + 1);
    ++occupants.units;
    occupants.steps = static_cast<int16_t>(occupants.steps + steps);
    if (other->unitType == kUnitTypeCombat) {
      occupants.combatSteps = static_cast<int16_t>(occupants.combatSteps + steps);
    }
  }
  return occupants;
}

int16_t moveOffBeach(int16_t formation, int16_t operation) {
  static const AiOperationRecord kNoOperation;
  const AiOperationRecord* found = sideOperationRecord(operation);
  const AiOperationRecord& settings = found != nullptr ? *found : kNoOperation;
  if (landingState().landingUnit != kNoIndex) return stepLandingUnit(settings);
  if (chooseNextLandingUnit(formation, settings)) {
    // A new unit's moves start afresh.
    landingMoveMemory() = LandingMoveMemory{};
    return 1;
  }
  resetLandingState();
  clearPhaseMarks();
  return 0;
}

}  // namespace vostrel
