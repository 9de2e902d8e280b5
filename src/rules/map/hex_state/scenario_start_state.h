#pragma once

namespace vostrel {

// Once, when a scenario's first turn is prepared: resolves the unknown unit
// types, puts on the map the placed units due at the start inside the play
// area (an alerted unit waits for its alert as arrival turn 101), lets an
// unknown type next to an enemy be known, sets the strong points' on-map
// flags, gives each objective its hex's side with fresh counters and clears
// the countries' per-game counters.
void initialiseOnMapState();

}  // namespace vostrel
