#pragma once

namespace vostrel {

// Settles, for the side that now moves, what happened since it last moved:
// arrivals and their countdowns, objectives held, replacement pools, the
// asset table, the current country, hex control and strong-point steps.
// `first` is set only once, before the scenario's first turn, and clears the
// step-loss accumulators.
void sideTurnUpkeep(bool first);

}  // namespace vostrel
