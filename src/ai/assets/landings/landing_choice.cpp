/*
 * Picks the next unit of a formation to bring ashore and the hex it should land on.
 * chooseNextLandingUnit takes the candidate with the most steps, marks it as used, clears the
 * shared LandingState and lets chooseLandingHex score the play area. That pass depends on the
 * movement search run just before it, since both the reach test and the stored cost read its path
 * costs. Each open hex gets a fighting or an ordinary value plus headquarters and group terms, and
 * the best one stays in LandingState for later calls.
 */
#include "ai/assets/landings/landing_choice.h"

#include <algorithm>
#include <cstddef>

#include "ai/ai_work_marks.h"
#include "ai/assets/landing_state.h"
#include "ai/assets/landings/landings.h"
#include "ai/moves/area_queries.h"
#include "ai/moves/move_hex_terms.h"
#include "data/game_database.h"
#include "rules/dice.h"
#include "rules/map/geometry/active_map_geometry.h"
#include "rules/map/geometry/play_area_passes.h"
#include "rules/map/movement/move_search.h"
#include "rules/units/lookups/unit_lane.h"
#include "rules/units/orders/lane_landing.h"

namespace vostrel {

namespace {

// Path costs of the movement search count from this at the start hex.
constexpr int16_t kLandingReachedCost = 10;
// A unit of one or two steps lands where its side already stands.
constexpr int kLandingSmallTopStep = 2;
constexpr int32_t kLandingStepsScale = 20;
constexpr int kLandingNoGroupDistance = 10000;

// A neighbour the enemy holds gets no weight; the others weigh by how few
// combat steps stand on them, and a key or vital one the operation still
// wants held adds its bonus, halved when units already hold it.
int32_t landingDefensiveNeighbourTerm(int unit, const UnitRecord& record, const AiOperationRecord& operation,
                                      int column, int row, int16_t finishedSteps) {
  // finishedSteps is counted at the landing hex, not at the neighbour, so this one answer holds
  // for the whole loop.
  const bool stepsWanted = finishedSteps < operation.keyHexSteps || finishedSteps < operation.vitalHexSteps;
  int32_t value = 0;
  int32_t bonus = 0;
  NeighbourList neighbours;
  listNeighbourHexes(column, row, neighbours);
  for (const NeighbourHex& neighbour : neighbours) {
    const HexCell* cell = usableLandingNeighbour(neighbour.column, neighbour.row);
    if (cell == nullptr) continue;
    const UnitRecord* top = unitRecordAt(topUnit(*cell));
    if (top != nullptr && top->side != record.side) continue;
    const int16_t held = countHexOccupants(unit, neighbour.column, neighbour.row).combatSteps;
    // An empty neighbour adds 20 * 50 = 1000, one with 4 combat steps 16 * 50 = 800.
    value += (kLandingStepsScale - held) * 50;
    if (stepsWanted) {
      if ((areaFlagsOf(*cell) & kVitalDefensiveHex) != 0) bonus = 500;
      // Tested after the vital flag so that a hex carrying both gets 2000. The bonus is a single
      // value: a later flagged neighbour replaces it and does not add to it.
      if ((areaFlagsOf(*cell) & kKeyDefensiveHex) != 0) bonus = 2000;
    }
    if (held != 0) bonus /= 2;
  }
  return value + bonus;
}

// The value of a landing hex for a unit that lands to fight; a value of 200
// or less does not stand.
int32_t strongLandingValue(int unit, const UnitRecord& record, const AiOperationRecord& operation,
                           const HexCell& cell, int column, int row, int16_t finishedSteps, int16_t combatSteps) {
  int32_t value = 200;
  const int enemyDistance = hexEnemyDistance(cell);
  // The result here is 100, 150 or 200, never above 200, so chooseLandingHex scores a non-combat
  // unit by normalLandingValue instead.
  if (record.unitType != kUnitTypeCombat) return value - landingEnemyNearTerm(enemyDistance, 100, 50);
  // Dominates the other terms: an empty hex gains 4000, one with 3 combat steps 3400.
  value += (kLandingStepsScale - combatSteps) * 200;
  if (isDefensiveLanding(operation)) {
    value += landingDefensiveNeighbourTerm(unit, record, operation, column, row, finishedSteps);
  }
  // Only a thinly held hex earns the area bonuses, and here a near enemy raises the value, unlike
  // for the non-combat unit above. An empty key hex next to the enemy gets 100 + 200 + 500 plus
  // its class term.
  if (combatSteps < 3) {
    const uint16_t flags = areaFlagsOf(cell);
    value += 100;
    if ((flags & kVitalDefensiveHex) != 0) value += 50;
    if ((flags & kKeyDefensiveHex) != 0) value += 200;
    value += landingClassTerm(flags) + landingEnemyNearTerm(enemyDistance, 500, 200);
  }
  return value;
}

// A small unit joins its side's crowd; a larger one takes a random empty
// hex, drawn to the objectives. Both keep away from the enemy's fire.
int32_t normalLandingValue(bool small, const HexCell& cell, const HexOccupants& occupants, int16_t enemySteps) {
  int32_t value = 0;
  if (small) {
    value += occupants.steps * 5;
  } else {
    value = rollDice(1, 10, 0);
    if (occupants.units == 0) {
      value += 20;
      if (hexField(cell, kPlaceMarker) != 0) value += 5;
      if (hexField(cell, kPlaceNamePriority) != 0) value += 20;
    }
    if (occupants.steps < 3) value += 5;
  }
  // The base of 50 keeps a quiet hex above 0, the least a hex must beat to be chosen. A small unit
  // joining 6 steps with 2 enemy steps in range scores 30 + 50 - 20 = 60.
  return value + 50 - enemySteps * 10;
}

bool isLandingHqParkNeighbour(int column, int row) {
  const HexCell* cell = usableLandingNeighbour(column, row);
  return cell != nullptr && isOperationAreaHex(*cell) && (areaFlagsOf(*cell) & kHqPark) != 0;
}

// The hex itself counts 100 and each park neighbour inside the operation area 50, so a park hex
// beside two others gives 200.
int32_t landingHqParkTerm(const HexCell& cell, int column, int row) {
  int32_t value = (areaFlagsOf(cell) & kHqPark) != 0 ? 100 : 0;
  NeighbourList neighbours;
  listNeighbourHexes(column, row, neighbours);
  for (const NeighbourHex& neighbour : neighbours) {
    if (isLandingHqParkNeighbour(neighbour.column, neighbour.row)) value += 50;
  }
  return value;
}

// A unit of a group lands near the members of its group already ashore.
int32_t landingGroupNearnessTerm(int unit, const UnitRecord& record, int column, int row) {
  const FormationRecord* formation = recordAt(gameDatabase().formations, record.formationIndex);
  // Subformation 0 means the unit has no group; the upper bound guards the index into entrySlots.
  if (record.subFormation == 0 || formation == nullptr || record.subFormation >= formation->entrySlots.size()) return 0;
  int nearest = kLandingNoGroupDistance;
  for (const int16_t member : formation->entrySlots[record.subFormation]) {
    const UnitRecord* other = unitRecordAt(member);
    // Only members standing on land count; the unit itself, empty slots and members withdrawn, not
    // yet arrived, off the map or still at sea are passed over.
    if (member == unit || other == nullptr || other->withdrawn != 0 || other->arrivalTurn != 0 || other->onMap == 0 ||
        other->atSea != 0) {
      continue;
    }
    nearest = std::min<int>(nearest, hexDistance(static_cast<int16_t>(column), static_cast<int16_t>(row),
                                                 other->column, other->row));
  }
  // Distances up to 2 give 100, 3 and 4 give 95, 5 and 6 give 90. With no member ashore the
  // distance is still 10000 and the term is 0.
  if (nearest < 3) return 100;
  if (nearest < 5) return 95;
  return nearest < 7 ? 90 : 0;
}

// Accepts units of the side to move that wait at sea in this formation and were not yet taken this
// phase; fAiLeave is what stops the same unit from being picked twice.
bool isLandingCandidate(int index, const UnitRecord& unit, int16_t formation) {
  if (aiUnitMarks(index).fAiLeave != 0 || unit.column == 0 || unit.row == 0 || unit.withdrawn != 0 ||
      unit.arrivalTurn != 0 || unit.side != gameState().sideToMove || unit.formationIndex != formation ||
      unit.atSea == 0 || unit.arrivalStatus == 0) {
    return false;
  }
  // A unit on no lane has nowhere to sail; a naval lane carries units that never land.
  const LandingLaneRules lane = landingLaneRules(index);
  return lane.onLane && lane.landingChoice != kNavalLandingChoice;
}

// The first unit with the most steps.
int16_t pickLandingUnit(int16_t formation) {
  int16_t chosen = kNoIndex;
  int32_t best = -1;
  const std::vector<UnitRecord>& units = gameDatabase().units;
  for (size_t index = 0; index < units.size(); ++index) {
    if (!isLandingCandidate(static_cast<int>(index), units[index], formation)) continue;
    const int32_t value = units[index].topStepIndex * 1000;
    // Starting from -1 lets a unit with topStepIndex 0 qualify, and the strict comparison keeps
    // the lowest index on a tie.
    if (value > best) {
      best = value;
      chosen = static_cast<int16_t>(index);
    }
  }
  return chosen;
}

void chooseLandingHex(int16_t unit, const AiOperationRecord& operation) {
  const UnitRecord& record = *unitRecordAt(unit);
  const bool small = record.topStepIndex < kLandingSmallTopStep;
  const LandingLaneRules lane = landingLaneRules(unit);
  // Without invasion odds, or with a topStepIndex of 0, every hex is scored by normalLandingValue
  // alone.
  const bool fightsItsWayIn = operation.invasionOdds != 0 && record.topStepIndex != 0;
  LandingState& state = landingState();
  // Must come before the scan: isOpenForLanding and targetCost read the path costs this search
  // leaves behind.
  searchUnitMoveRange(unit, false, 0, false);
  forEachPlayAreaHex([&](int column, int row, HexCell& cell) {
    if (!isOpenForLanding(cell, column, row)) return;
    const int16_t enemySteps = countEnemyStepsInRange(unit, lane.attrition, lane.enemyRange, lane.stepMultiple,
                                                      column, row);
    HexRoomCounts room;
    if (!hexHasRoomForUnit(unit, column, row, &room)) return;
    const HexOccupants occupants = countHexOccupants(unit, column, row);
    int32_t value = 0;
    if (fightsItsWayIn) {
      value = strongLandingValue(unit, record, operation, cell, column, row, room.finishedSteps,
                                 occupants.combatSteps);
    }
    // The fighting value is replaced, not added to, when it is 200 or less; the headquarters and
    // group terms below then apply to either kind.
    if (value <= 200) value = normalLandingValue(small, cell, occupants, enemySteps);
    if (record.unitType == kUnitTypeHeadquarters) value += landingHqParkTerm(cell, column, row);
    value += landingGroupNearnessTerm(unit, record, column, row);
    // bestValue starts at 0, so a hex worth 0 or less is never taken, and of equal hexes the first
    // one scanned stays. The value is capped before it is narrowed to the 16-bit field.
    if (value > state.bestValue) {
      state.bestValue = static_cast<int16_t>(std::min<int32_t>(value, INT16_MAX));
      state.threat = enemySteps;
      state.targetColumn = static_cast<int16_t>(column);
      state.targetRow = static_cast<int16_t>(row);
      state.targetCost = pathCostAt(column, row);
    }
  });
}

}  // namespace

// Distances 2 and 3 give the near value, and so does anything below 1; beyond 3 the term is 0.
int32_t landingEnemyNearTerm(int enemyDistance, int32_t adjacent, int32_t near) {
  if (enemyDistance == 1) return adjacent;
  return enemyDistance <= 3 ? near : 0;
}

// Class 1 gives 80, class 2 gives 40 and class 3 nothing; 0 means the hex has no class and also
// gives nothing.
int32_t landingClassTerm(uint16_t flags) {
  const int hexClass = flags & kHexClassMask;
  return hexClass == 0 ? 0 : (3 - hexClass) * 40;
}

// The lane code counts from 0 and is offset by kTerrainFirstLane to reach its terrain record; a
// code outside the lanes gives default rules.
LandingLaneRules landingLaneRules(int unit) {
  const int lane = unitTerrainFeatureCode(unit, nullptr);
  if (lane < 0 || lane >= kLaneCount) return {};
  const TerrainTypeRecord& type = gameDatabase().terrainTypes[static_cast<size_t>(kTerrainFirstLane + lane)];
  return {.onLane = true,
          .landingChoice = type.landingChoice,
          .attrition = type.attrition,
          .enemyRange = type.attritionRange,
          .stepMultiple = type.stepMultiple};
}

// Null tells the caller to skip the neighbour: it is off the map, lacks terrain or side, or is
// excluded from routes.
const HexCell* usableLandingNeighbour(int column, int row) {
  const HexCell* cell = hexAt(gameDatabase().hexMap, column, row);
  if (cell == nullptr || !hasTerrainAndSide(*cell) || hexField(*cell, kRouteExcluded) != 0) return nullptr;
  return cell;
}

// A cost below 10, the cost of the start hex, means the last movement search did not reach this
// hex.
bool isOpenForLanding(const HexCell& cell, int column, int row) {
  return hasTerrainAndSide(cell) && hexField(cell, kRouteExcluded) == 0 && isOperationAreaHex(cell) &&
         pathCostAt(column, row) >= kLandingReachedCost;
}

// False means only that the formation has no candidate left. A unit that found no hex still
// returns true, with landingUnit back at -1, so a caller must check the state as well.
bool chooseNextLandingUnit(int16_t formation, const AiOperationRecord& operation) {
  const int16_t unit = pickLandingUnit(formation);
  if (unit == kNoIndex) return false;
  // Set before the hex is chosen, so a unit without a landing hex is not tried again until
  // clearPhaseMarks.
  aiUnitMarks(unit).fAiLeave = 1;
  LandingState& state = landingState();
  state.landingUnit = unit;
  // The search fields must be cleared here because chooseLandingHex only overwrites them when a
  // hex beats bestValue; a leftover value would hide this unit's hexes. The barrage fields are
  // left as they are.
  state.moved = 0;
  state.threat = 0;
  state.targetColumn = 0;
  state.targetRow = 0;
  state.bestValue = 0;
  state.targetCost = 0;
  chooseLandingHex(unit, operation);
  // No hex to land on: the unit is left at sea for this phase.
  if (state.targetColumn == 0 || state.targetRow == 0) resetLandingState();
  return true;
}

}  // namespace vostrel
