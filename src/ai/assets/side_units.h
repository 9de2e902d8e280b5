#pragma once

#include "data/game_database.h"
#include "data/records/forces/unit_record.h"

namespace vostrel {

// A unit of the side to move that stands in play: it has a hex, has arrived
// and is not withdrawn. The replacements, the barrage and the rescue work on
// these only.
inline bool isInPlayForSideToMove(const UnitRecord& unit) {
  return unit.column != 0 && unit.row != 0 && unit.withdrawn == 0 && unit.arrivalTurn == 0 &&
         unit.side == gameState().sideToMove;
}

}  // namespace vostrel
