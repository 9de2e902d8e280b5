#pragma once

#include <cstdint>

namespace vostrel {

// The areas-of-operations side option that turns areas off.
inline constexpr int16_t kNoAreasOfOps = 12;
// `active` of an area that holds its formation inside it.
inline constexpr uint8_t kAreaRestricts = 1;

// The force option the side plays with.
int sideForceOption(int side);

// The map marks of the area of operations a unit's formation is held to:
// `outsideAreaMark` on the hexes outside a restricting area and
// `areaTerrainMark` on those of them a unit in trucks (roads) or trains
// (railroads) may still use. The movement search closes the other outside
// hexes while an area is marked.

// Marks the area of the unit's formation's current area slot (for a
// headquarters, the slot chosen on the formation panel when there is one).
// Returns false, after clearing the marks, when its side plays without areas
// or the formation has no area that marks anything. Marking the restricting
// area that is already marked changes nothing.
bool markUnitFormationArea(int unit);

// Clears both marks on the whole map and forgets the last movement search;
// without `force`, only while an area is marked.
void clearAreaMarks(bool force);

// The index of the formation area whose marks are on the map, -1 none.
int16_t markedAreaIndex();

}  // namespace vostrel
