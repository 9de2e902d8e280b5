#pragma once

#include <cstdint>

namespace vostrel {

struct OmaRecord;

// OMA record `oma` (0..11) of side 1 or 2; nullptr for anything out of range.
OmaRecord* sideOmaRecord(int side, int oma);

// How a unit may come in through one position of an OMA.
inline constexpr int16_t kOmaEntryUnusable = 0;
inline constexpr int16_t kOmaEntryByRoad = 1;
inline constexpr int16_t kOmaEntryByRail = 2;
inline constexpr int16_t kOmaEntryByLane = 3;

// The kind of entry at position 0..2 of OMA record `oma` (0..11) of side 1
// or 2. A position on the map needs the road or railroad its arrival kind
// names; a position off the map comes in by sea, and `lane` receives the
// first of its hex's lanes (0..5, -1 none). Anything out of range is unusable.
int16_t classifyOmaEntryHex(int16_t side, int16_t oma, int16_t position, int16_t& lane);

// Upkeep pass for the side to move: units that reached an OMA and chose an
// entry position come onto the map (loaded on trucks or trains, or at sea on
// a lane); units bound for another OMA move there when it has room.
void enterUnitsAtOmas();

// Upkeep pass for the side to move: units travelling towards an OMA count
// down and, on arrival, are bound to it.
void countDownOmaTravel();

// Units an OMA takes in ready to enter at once.
inline constexpr int16_t kOmaArrivalRoom = 12;

// Units of `side` bound to OMA record `oma` and ready to enter; true while
// the count is below 12 (room for another).
bool countOmaArrivalsNextTurn(int16_t side, int16_t oma, int16_t& count);

// Units of the side to move waiting at their OMA without a chosen entry, at
// most 12 counted per OMA.
int16_t tallyOmaArrivals();

// Sets the closed flag of every position of the side's active OMAs: a map
// position is closed when the side does not hold it or, with a terminate
// range, an enemy combat unit is that close.
void updateOmaPositions(int16_t side);

}  // namespace vostrel
