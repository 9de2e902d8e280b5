#pragma once

#include <cstdint>

namespace vostrel::test {

// The small scenario that buildTestScenario puts into the global data set.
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
// its second country without a formation (see kTestUnit* for the indexes).
inline constexpr int kTestMapColumns = 12;
inline constexpr int kTestMapRows = 10;
inline constexpr int kTestRiverColumn = 5;
inline constexpr int kTestRoadRow = 4;

// Unit indexes: side 1 first, side 2 from kTestAlliedUnitOffset on, in the same order.
inline constexpr int kTestUnitCorpsHq = 0;
inline constexpr int kTestUnitDivisionHq = 1;
inline constexpr int kTestUnitCorpsCombat = 2;
inline constexpr int kTestUnitDivisionCombat = 3;
inline constexpr int kTestUnitArtillery = 4;
inline constexpr int kTestUnitSupport = 5;
inline constexpr int kTestUnitSupply = 6;
inline constexpr int kTestUnitsPerSide = 7;
inline constexpr int kTestAlliedUnitOffset = kTestUnitsPerSide;

// Resets the global data set and fills every table with the scenario above.
// Writes no file.
void buildTestScenario();

}  // namespace vostrel::test
