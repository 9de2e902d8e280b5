/*
 * Passes a stack and its move through a DataStream in declaration order, for reading and writing
 * alike.
 */
#include "rules/records/stack_move_record.h"

namespace vostrel {

void serializeStackMoveRecord(StackMoveRecord& record, DataStream& stream) {
  stream.values(record.units);
  stream.values(record.movingUnits);
  stream.value(record.strongPoint);
  stream.value(record.startCol);
  stream.value(record.startRow);
  stream.value(record.country);
  stream.value(record.reserved23);
  stream.value(record.maxStepCost);
  stream.value(record.penaltyScale);
  stream.value(record.offRoadPenalty);
  stream.value(record.stackFlags);
  stream.value(record.attackTotal);
  stream.value(record.defenceTotal);
  stream.value(record.moveType);
  stream.value(record.recomputedMark);
  stream.value(record.moveTypeUnitType);
  stream.value(record.reserved37);
  stream.value(record.targetCol);
  stream.value(record.targetRow);
  stream.values(record.reserved40);
  stream.value(record.tracedTargetCol);
  stream.value(record.tracedTargetRow);
  stream.value(record.tracedMoveType);
  stream.value(record.routeStepsUsable);
  // All 250 steps are carried, even those after the ending 0, so the fields behind the route keep
  // fixed places. A step of 203 means direction 2 at sighting level 2: (2 + 1) + 100 x 2.
  stream.values(record.route);
  stream.value(record.selected);
  stream.value(record.reserved299);
  stream.value(record.remainingOps);
}

}  // namespace vostrel
