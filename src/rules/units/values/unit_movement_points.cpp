/*
 * Answers movement questions from a unit's record: points left, allowance per turn and movement
 * type.
 */
#include "rules/units/values/unit_movement_points.h"

#include "data/game_database.h"
#include "rules/units/orders/unit_transport.h"

namespace vostrel {

int unitMovementPoints(int unitIndex) {
  const UnitRecord* unit = recordAt(gameDatabase().units, unitIndex);
  return unit != nullptr ? unit->operationPoints + unit->extraOperationPoints : 0;
}

int16_t unitMovementAllowance(int16_t unitIndex) {
  const UnitRecord* unit = recordAt(gameDatabase().units, unitIndex);
  return unit != nullptr ? unit->unitOps : 0;
}

int unitMoveType(int unitIndex) {
  const UnitRecord* unit = recordAt(gameDatabase().units, unitIndex);
  if (unit == nullptr) return -1;
  // Transport overrides the unit's own class, so its movement type changes as soon as
  // `transportMode` does, with `moveClass` left untouched.
  if (unit->transportMode == kTransportByTrucks || unit->transportMode == kTransportByTrains) return kMoveClassWheel;
  return unit->moveClass;
}

}  // namespace vostrel
