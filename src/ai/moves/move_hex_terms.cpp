/*
 * Turns terrain marks, distances and nearby units into signed terms that callers add up when
 * ranking a hex. The crowd terms share one path: countCellCrowd tallies a single cell,
 * countHexCrowd applies it to the hex itself and countNeighbourCrowd to the hexes around it.
 * Tallies are added to the caller's MoveCrowdCounts and not reset, so one struct can gather both,
 * but it must start out zeroed.
 */
#include "ai/moves/move_hex_terms.h"

#include "ai/ai_work_marks.h"
#include "data/game_database.h"
#include "data/records/ai/ai_operation_record.h"
#include "rules/map/geometry/hex_geometry.h"

namespace vostrel {
namespace {

constexpr int kMoveTermsBigStack = 4;

// Units of the side that are not finished count as nothing, while enemies count in any state. An
// enemy on a key hex that also has a class raises three counters.
void countCellCrowd(int side, const HexCell& cell, uint16_t flags, MoveCrowdCounts& counts, int32_t* lastFinishedSteps) {
  for (int slot = kUnitSlotCount - 1; slot >= 0; --slot) {
    const int16_t index = unitSlot(cell, slot);
    const UnitRecord* unit = unitRecordAt(index);
    if (unit == nullptr) continue;
    if (unit->side == side) {
      if (aiUnitMarks(index).aiFinished == 0) continue;
      ++counts.finished;
      // Overwritten at each match, so the finished unit in the lowest slot decides. A topStepIndex
      // of 3 gives 4 steps.
      if (lastFinishedSteps != nullptr) *lastFinishedSteps = unit->topStepIndex + 1;
      continue;
    }
    ++counts.enemies;
    if ((flags & kKeyDefensiveHex) != 0) ++counts.enemiesOnKey;
    if ((flags & kHexClassMask) != 0) ++counts.enemiesOnClass;
  }
}

}  // namespace

int16_t moveActivity(const AiOperationRecord& operation) {
  return operation.activityLevel >= kMoveDefend ? kMoveDefend : static_cast<int16_t>(operation.activityLevel);
}

bool isHeldByEnemyOfSideToMove(const HexCell& cell) {
  const uint16_t enemy = gameState().sideToMove == kControlSide1 ? kControlSide2 : kControlSide1;
  return hexField(cell, kControl) == enemy;
}

int32_t hexClassTerm(uint16_t areaFlags, int32_t perClass) {
  const int hexClass = areaFlags & kHexClassMask;
  return hexClass == 0 ? 0 : (4 - hexClass) * perClass;
}

int32_t enemyNearnessTerm(int enemyDistance) { return enemyDistance < 10 ? (10 - enemyDistance) * 10 : 0; }

int32_t objectiveApproachTerm(int objectiveDistance) {
  return objectiveDistance == 0 ? 0 : 1000 - 10 * objectiveDistance;
}

void countNeighbourCrowd(int side, int column, int row, MoveCrowdCounts& counts) {
  HexMap& map = gameDatabase().hexMap;
  for (int direction = 0; direction < kHexDirectionCount; ++direction) {
    // stepHex changes its arguments, so each direction starts again from fresh copies of the
    // centre.
    int16_t neighbourColumn = static_cast<int16_t>(column);
    int16_t neighbourRow = static_cast<int16_t>(row);
    stepHex(neighbourColumn, neighbourRow, direction, 1, ScenarioRect{});
    const HexCell* cell = hexAt(map, neighbourColumn, neighbourRow);
    if (cell != nullptr) countCellCrowd(side, *cell, areaFlagsOf(*cell), counts, nullptr);
  }
}

int32_t countHexCrowd(int side, int column, int row, MoveCrowdCounts& counts) {
  const HexCell* cell = hexAt(gameDatabase().hexMap, column, row);
  int32_t lastFinishedSteps = 0;
  if (cell != nullptr) countCellCrowd(side, *cell, areaFlagsOf(*cell), counts, &lastFinishedSteps);
  return lastFinishedSteps;
}

int32_t defendNeighbourTerm(int side, int column, int row) {
  MoveCrowdCounts counts;
  countNeighbourCrowd(side, column, row, counts);
  // One enemy on a key hex with a class brings 2 + 50 + 10 = 62.
  return -10 * counts.finished + 2 * counts.enemies + 50 * counts.enemiesOnKey + 10 * counts.enemiesOnClass;
}

int32_t probeCrowdTerm(int side, int column, int row) {
  MoveCrowdCounts counts;
  const int32_t steps = countHexCrowd(side, column, row, counts);
  int32_t value = 0;
  if (steps != 0) {
    value -= 20 * steps;
    if (steps >= kMoveTermsBigStack) value -= 20 * steps;
  }
  // The counts already hold the hex's own units, so a finished unit there costs its steps and
  // another 10: with 4 steps, -80 - 80 - 10 = -170.
  countNeighbourCrowd(side, column, row, counts);
  return value - 10 * counts.finished + 2 * counts.enemies + 5 * counts.enemiesOnKey + 2 * counts.enemiesOnClass;
}

}  // namespace vostrel
