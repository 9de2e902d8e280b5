/*
 * Tells the AI's moves whether a hex can take one more unit, how many steps stand on it, how the
 * current operation's area lies from a unit, and which area hex that unit reaches most cheaply.
 * The room and step queries walk a hex's unit slots, stop at the first unit that may not share the
 * hex, and fill the caller's struct only on success. The area queries depend on which operation is
 * current. nearestAreaHexByCost also runs a movement search, so path costs from an earlier search
 * must be read before calling it.
 */
#include "ai/moves/area_queries.h"

#include <algorithm>

#include "ai/ai_work_marks.h"
#include "ai/moves/supply_keeping.h"
#include "ai/phases/phase_state.h"
#include "data/game_database.h"
#include "data/records/ai/ai_operation_record.h"
#include "data/records/forces/unit_record.h"
#include "data/records/map/hex_cell.h"
#include "rules/map/geometry/hex_geometry.h"
#include "rules/map/hex_state/country_sides.h"
#include "rules/map/hex_state/hex_stacks.h"
#include "rules/map/movement/move_search.h"
#include "rules/map/queries/map_queries_units.h"
#include "rules/units/values/sub_formation_support.h"

namespace vostrel {
namespace {

// Either mark is enough, so a unit taken by a card counts as finished even while its aiFinished is
// still 0.
bool areaQueryFinished(int unit) {
  const AiUnitMarks& marks = aiUnitMarks(unit);
  return marks.aiFinished != 0 || marks.cardCommitted != 0;
}

// Only -1 is mapped; other values go on unchanged to hexAt, and the callers answer false when that
// yields no cell.
int areaQueryCoordinate(int value) { return value == -1 ? 0 : value; }

// Counts the hex's units for a newcomer of `country`, leaving `self` out;
// false as soon as a unit the newcomer may not stack with stands there.
bool countHexRoom(int country, int self, const HexCell& cell, HexRoomCounts& counts) {
  for (int slot = kUnitSlotCount - 1; slot >= 0; --slot) {
    const int16_t index = unitSlot(cell, slot);
    const UnitRecord* other = unitRecordAt(index);
    if (other == nullptr) continue;
    if (!countriesShareHexes(other->country, country)) return false;
    if (index == self) continue;
    const bool combat = other->unitType == kUnitTypeCombat;
    ++counts.units;
    if (combat) ++counts.combatUnits;
    if (areaQueryFinished(index)) {
      ++counts.finishedUnits;
      // topStepIndex counts from 0, so a unit whose top index is 2 adds 3 steps. Units of every
      // type add to finishedSteps, not just combat units.
      counts.finishedSteps = static_cast<int16_t>(counts.finishedSteps + other->topStepIndex + 1);
      if (combat) ++counts.finishedCombatUnits;
    }
  }
  return true;
}

bool answerHexRoom(int country, int self, int column, int row, HexRoomCounts* out) {
  const HexCell* cell = hexAt(gameDatabase().hexMap, column, row);
  if (cell == nullptr) return false;
  HexRoomCounts counts;
  if (!countHexRoom(country, self, *cell, counts)) return false;
  // The newcomer is added to the units already counted: with a limit of 3, two others leave room
  // and three do not.
  if (counts.units + 1 > sideStackLimit(countrySide(country))) return false;
  if (out != nullptr) *out = counts;
  return true;
}

// Lower is a better objective to head for: key defensive hexes first, then
// primary, secondary, tertiary, and last hexes of no class.
int objectivePenalty(const HexCell& cell) {
  const uint16_t flags = cell.words[kAiMarkWord];
  // Tested before the class, so a key defensive hex gets 0 whatever class it also carries.
  if ((flags & kKeyDefensiveHex) != 0) return 0;
  switch (flags & kHexClassMask) {
    case kHexClassPrimary:
      return 1;
    case kHexClassSecondary:
      return 5;
    case kHexClassTertiary:
      return 10;
    default:
      return 15;
  }
}

// Scores each enemy-held objective marked by kAiWorkMark as distance plus penalty and keeps the
// lowest, the first in the list on a tie. A primary hex 6 away scores 7 and so beats a secondary
// one 3 away, which scores 8. Gives -1 when no objective qualifies.
int16_t targetObjectiveFor(const UnitRecord& unit) {
  // The enemy is taken from the side to move, not from the unit, so the answer only makes sense
  // for a unit of that side.
  const uint16_t enemy = gameState().sideToMove == kControlSide1 ? kControlSide2 : kControlSide1;
  const std::vector<ObjectiveRecord>& objectives = gameDatabase().objectives;
  int16_t target = -1;
  int bestScore = kNoAreaDistance;
  for (size_t index = 0; index < objectives.size(); ++index) {
    const ObjectiveRecord& objective = objectives[index];
    const HexCell* cell = hexAt(gameDatabase().hexMap, objective.column, objective.row);
    if (cell == nullptr || hexField(*cell, kControl) != enemy || hexField(*cell, kAiWorkMark) == 0) continue;
    const int score = hexDistance(unit.column, unit.row, objective.column, objective.row) + objectivePenalty(*cell);
    if (score < bestScore) {
      bestScore = score;
      target = static_cast<int16_t>(index);
    }
  }
  return target;
}

}  // namespace

bool hexHasRoomForUnit(int unit, int column, int row, HexRoomCounts* counts) {
  const UnitRecord* record = unitRecordAt(unit);
  if (record == nullptr) return false;
  // One coordinate at -1 replaces both, so a half-given hex is never mixed with the unit's own
  // position.
  if (column == -1 || row == -1) {
    column = record->column;
    row = record->row;
  }
  return answerHexRoom(record->country, unit, column, row, counts);
}

bool hexHasRoomForCountry(int country, int column, int row, HexRoomCounts* counts) {
  return answerHexRoom(country, -1, areaQueryCoordinate(column), areaQueryCoordinate(row), counts);
}

bool countHexCombatSteps(int unit, int column, int row, HexCombatSteps* steps) {
  const UnitRecord* record = unitRecordAt(unit);
  const HexCell* cell = hexAt(gameDatabase().hexMap, areaQueryCoordinate(column), areaQueryCoordinate(row));
  if (record == nullptr || cell == nullptr) return false;
  HexCombatSteps found;
  for (int slot = kUnitSlotCount - 1; slot >= 0; --slot) {
    const int16_t index = unitSlot(*cell, slot);
    const UnitRecord* other = unitRecordAt(index);
    if (other == nullptr) continue;
    if (!countriesShareHexes(other->country, record->country)) return false;
    // Units of other types add no steps, but they have already passed the stacking test above and
    // can still turn the answer to false.
    if (other->unitType != kUnitTypeCombat) continue;
    const int unitSteps = other->topStepIndex + 1;
    found.combatSteps = static_cast<int16_t>(found.combatSteps + unitSteps);
    if (areaQueryFinished(index))
      found.finishedCombatSteps = static_cast<int16_t>(found.finishedCombatSteps + unitSteps);
  }
  if (steps != nullptr) *steps = found;
  return true;
}

bool summarizeOperationArea(int unit, OperationAreaSummary* summary) {
  OperationAreaSummary result;
  const UnitRecord* record = unitRecordAt(unit);
  const AiOperationRecord* operation = currentOperationRecord();
  if (record == nullptr || operation == nullptr) {
    if (summary != nullptr) *summary = result;
    return false;
  }
  int columnSum = 0;
  int rowSum = 0;
  int count = 0;
  for (const AiAreaHex& hex : operation->areaHexes) {
    // At distance 0 nothing can be nearer, so the measuring stops, while the sums below still need
    // every hex.
    if (result.nearestAreaDistance != 0) {
      if (hex.column == record->column && hex.row == record->row) {
        result.nearestAreaDistance = 0;
      } else {
        result.nearestAreaDistance =
            std::min(result.nearestAreaDistance, hexDistance(record->column, record->row, hex.column, hex.row));
      }
    }
    columnSum += hex.column;
    rowSum += hex.row;
    ++count;
  }
  if (count > 0) {
    // Integer division drops the fraction: columns 10, 11 and 13 give 34 / 3 = 11. The average
    // need not be an area hex itself.
    result.averageColumn = static_cast<int16_t>(columnSum / count);
    result.averageRow = static_cast<int16_t>(rowSum / count);
  }
  result.targetObjective = targetObjectiveFor(*record);
  if (summary != nullptr) *summary = result;
  return true;
}

bool isNearFinishedGroupLead(int unit, int column, int row) {
  const UnitRecord* record = unitRecordAt(unit);
  if (record == nullptr || recordAt(gameDatabase().formations, record->formationIndex) == nullptr) return false;
  const int16_t lead = formationPickUnit(record->formationIndex, record->subFormation).unit;
  if (unitRecordAt(lead) == nullptr) return false;
  // Must come before the finished test: while a lead values its own destinations its finished mark
  // is lifted, and it would otherwise be refused here.
  if (lead == unit) return true;
  if (aiUnitMarks(lead).aiFinished == 0) return false;
  return isUnitWithinGroupRange(unit, column, row);
}

AreaHexChoice nearestAreaHexByCost(int unit) {
  AreaHexChoice choice;
  const UnitRecord* record = unitRecordAt(unit);
  // Leaves before the search, so in this case the costs of the previous search stay in place.
  if (record == nullptr || unitOperationPoints(*record) < 5) return choice;
  searchUnitMoveRange(unit, true, 0, false);
  const AiOperationRecord* operation = currentOperationRecord();
  if (operation == nullptr) return choice;
  // A hex that keeps the unit in supply goes before any that does not.
  const bool inSupply = standsInSupply(*record);
  bool bestKeepsSupply = false;
  int bestCost = kNoAreaDistance;
  for (const AiAreaHex& hex : operation->areaHexes) {
    const int cost = pathCostAt(hex.column, hex.row);
    const HexCell* cell = hexAt(gameDatabase().hexMap, hex.column, hex.row);
    if (cost == 0 || cell == nullptr) continue;
    // A unit already out of supply has none to lose, so every hex counts as keeping it and cost
    // alone decides.
    const bool keepsSupply = !inSupply || suppliedFor(*record, *cell);
    // Supply ranks above cost. If an unsupplied hex at cost 30 is held, a supplied one at 50
    // replaces it, and an unsupplied one at 20 met later is passed over.
    if (bestKeepsSupply && !keepsSupply) continue;
    if (keepsSupply == bestKeepsSupply && cost >= bestCost) continue;
    bestKeepsSupply = keepsSupply;
    bestCost = cost;
    choice = {hex.column, hex.row};
  }
  return choice;
}

}  // namespace vostrel
