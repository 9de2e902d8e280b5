#pragma once

namespace vostrel {

// Leaves a delay detachment of the unit's country and side on a hex without a
// strong point and without a marker, lasting as the side's rules say. False
// when the hex is taken, off the map, or the unit or its side names none.
bool placeDelayDetachment(int column, int row, int unit);

// Clears the hex's marker, whatever its kind; false when it had none.
bool removeDelayDetachment(int column, int row);

}  // namespace vostrel
