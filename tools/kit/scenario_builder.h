#pragma once

#include <cstdint>

namespace vostrel::kit {

// The small scenario that buildSmallScenario puts into the global data set.
//
// Map: 12 x 10 hexes, play area columns 1..10 and rows 1..8 (end exclusive
// 11 and 9). Clear ground with woods, two towns at (4, 4) and (8, 4) and
// hills at (9, 2)-(10, 2). A minor road runs along row 4 from column 0 to 11;
// a minor river runs down the east edge of column 5, crossed by two bridges:
// (5, 4)-(6, 4) on the road and (5, 7)-(6, 6). Side 1 holds columns 0..5,
// side 2 columns 6..11.
//
// Countries 0 and 1 are side 1 (Axis), 2 and 3 side 2 (Allied). Each side has
// a corps formation with a headquarters and a subordinate division with its
// own headquarters, combat, artillery and support units, and a supply unit of
// its second country without a formation (see kSmallUnit* for the indexes).
inline constexpr int kSmallMapColumns = 12;
inline constexpr int kSmallMapRows = 10;
inline constexpr int kSmallRiverColumn = 5;
inline constexpr int kSmallRoadRow = 4;

// Unit indexes: side 1 first, side 2 from kSmallAlliedUnitOffset on, in the same order.
inline constexpr int kSmallUnitCorpsHq = 0;
inline constexpr int kSmallUnitDivisionHq = 1;
inline constexpr int kSmallUnitCorpsCombat = 2;
inline constexpr int kSmallUnitDivisionCombat = 3;
inline constexpr int kSmallUnitArtillery = 4;
inline constexpr int kSmallUnitSupport = 5;
inline constexpr int kSmallUnitSupply = 6;
inline constexpr int kSmallUnitsPerSide = 7;
inline constexpr int kSmallAlliedUnitOffset = kSmallUnitsPerSide;

// Resets the global data set and fills every table with the scenario above.
// Writes no file.
void buildSmallScenario();

}  // namespace vostrel::kit
