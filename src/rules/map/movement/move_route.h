#pragma once

#include <cstdint>

#include "rules/map/movement/move_cost_grid.h"

namespace vostrel {

struct StackMoveRecord;

inline constexpr int kMaxRouteSteps = 248;
// A route byte is (direction + 1) + this x the sighting level where annotated.
inline constexpr int kSightingStepFactor = 100;

// The direction 0-5 of a route byte, and the sighting level it carries.
constexpr int routeStepDirection(uint8_t step) { return step % kSightingStepFactor - 1; }
constexpr int routeStepSighting(uint8_t step) { return step / kSightingStepFactor; }

// Traces the cheapest route the last search knows from its start to the
// target. Empty when the target is the start, unreached, or more than 248 steps away.
void buildRouteFromGrid(RouteBuffer& route, int targetCol, int targetRow);

// Searches the stack's reach from its record and traces its route to the
// record's target into the record; limitToOps limits the search to the
// stack's remaining operation points. Returns 1.
int16_t traceStackRoute(StackMoveRecord& record, bool limitToOps);

}  // namespace vostrel
