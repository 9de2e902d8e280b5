#pragma once

#include <cstdint>

namespace vostrel {

// Values of `arrivalMarker`: side 2 units arrive in 1..3 turns (1-3) or in 4
// or more (4), a side 2 entry is closed (5); 6-10 the same for side 1.
constexpr uint16_t kNoArrivalMarker = 0;
constexpr uint16_t kSide2ArrivalMarker = 1;
constexpr uint16_t kSide2ClosedEntryMarker = 5;
constexpr uint16_t kSide1ArrivalMarker = 6;
constexpr uint16_t kSide1ClosedEntryMarker = 10;

// Rebuilds `arrivalMarker` over the whole map: the hexes where units arrive
// within the scenario, nearer arrivals winning, then the reinforcement entries.
void markArrivalHexes(bool clearOnly);

// Clears the marker of an entry the side to move may not see (picture mode 1 of
// the other side, mode 2) and marks a visible closed entry.
void markReinforcementHexes();

}  // namespace vostrel
