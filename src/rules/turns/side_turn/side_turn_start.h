#pragma once

#include <cstdint>

namespace vostrel {

// Prepares the map, the units and supply for the side that now moves,
// showing the progress bar as it goes.
void startSideTurn();

// 1 when the first unit of the side to move, in list order, that has an OMA
// assigned has no arrival countdown; 0 otherwise and when there is none.
int16_t firstOmaUnitReady();

// Boards the units that arrived by rail or road this turn onto trains or
// trucks and clears their pending flag.
void loadPendingTransports();

// Damaged steps of the side to move's units on the map recover one stage.
void recoverUnitSteps();

}  // namespace vostrel
