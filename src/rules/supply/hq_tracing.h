#pragma once

#include <cstdint>

namespace vostrel {

// `supplySourceIndex` of a unit that traces to no source.
inline constexpr uint8_t kNoSupplySource = 255;
// How many operation points a headquarters' supply line may cost.
inline constexpr int kHqTraceAllowance = 400;

// Chooses, among the sources the last search reached at a cost of at most
// maxCost that can supply the country, the one that supplies the unit: the
// first found, replaced by a later one that is cheaper or, when it is not, by
// one nearer in straight distance to the unit (a source without replacements
// counting 20 hexes farther). Its index goes into the unit's
// `supplySourceIndex`. replacementsOk: some usable source gives replacements.
bool findBestSupplySource(int side, int country, int maxCost, int unit, bool& replacementsOk);

// The search along which a headquarters traces supply: over its side's own
// hexes, up to kHqTraceAllowance operation points, by its trace movement.
void searchHqSupplyReach(int hq);

// Searches the headquarters' supply line and, when it reaches a source, marks
// it traced.
void traceHqToSource(int hq);

// Clears and redoes the supply trace of every headquarters of the side on the map.
void traceHqSupply(int side);

// The unit's source index and the source's hex; kNoSupplySource (and the hex
// left as it was) when it has none, or when the source belongs to another
// side and does not operate for the unit's enemy.
int findUnitSupplySource(int unit, int& column, int& row);

// For the overlay of a selected headquarters, after the caller's search from
// it: marks the supply zone on the hexes its supply line can reach, then
// answers as findUnitSupplySource.
int markHqSupplyRange(int hq, int& column, int& row);

}  // namespace vostrel
