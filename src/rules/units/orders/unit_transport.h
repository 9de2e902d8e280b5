#pragma once

namespace vostrel {

// Transport kinds, also the values of a unit's `transportMode` (0 none).
inline constexpr int kTransportByTrucks = 1;
inline constexpr int kTransportByTrains = 2;
inline constexpr int kTransportByShips = 3;

// Whether the unit may board trucks, trains or ships (`kind` 1..3) now:
// 0 it never may (its transport classes lack the kind, unless `force`),
// 1 not here and now, 2 yes. "Here and now" needs a road (trucks), a railroad
// (trains) or a lane (ships) on its hex, some of that transport left to its
// country this turn (unless `noCount`) and, unless `force`, a unit that may
// still act and has not moved this turn.
int unitTransportStatus(int unit, int kind, bool force, bool noCount);

}  // namespace vostrel
