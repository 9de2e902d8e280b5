#pragma once

#include <cstdint>

namespace vostrel {

// Stepping through the current country's units with the finder keys.

// Finder modes.
inline constexpr int kFinderUnitsToAct = 1;
inline constexpr int kFinderInfantryReplacement = 2;
inline constexpr int kFinderMechanizedReplacement = 3;
inline constexpr int kFinderTrucks = 4;
inline constexpr int kFinderTrains = 5;
inline constexpr int kFinderShips = 6;
inline constexpr int kFinderBattleAttackers = 7;
inline constexpr int kFinderBattleArtillery = 8;
inline constexpr int kFinderAnyUnit = 9;
inline constexpr int kFinderSupport = 10;
inline constexpr int kFinderArtillery = 11;

// The finder's order: formation units by formation, sub-formation and slot,
// headquarters just before their formation's units; then units without a
// formation by index.
int32_t unitOrderKey(int unit);

// The next unit in key order (forward: the next lower key) that passes the
// mode's filter, wrapping around (clearing the picked marks) after the last;
// -1 when none. Without collect, only 1 or 0 for whether any unit qualifies.
int findNextUnit(bool collect, bool backwards, int mode);

// Selects the stack of the next unit, or deselects when there is none.
void selectNextUnit(int mode, bool backwards);

// The finder starts afresh, as after program start.
void resetUnitFinder();

}  // namespace vostrel
