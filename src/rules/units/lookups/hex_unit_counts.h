#pragma once

namespace vostrel {

struct HexStepCounts {
  int combatSteps = 0;  // steps of combat units and of a strong point
  int allSteps = 0;     // steps of every listed unit
};

// The present steps of the units listed in the hex and of its strong point.
HexStepCounts countHexSteps(int column, int row);

// The occupied unit slots of the hex; 0 off the map.
int countUnitsInHex(int column, int row);

// Units of the whole list that stand on the hex in play: on the map, not
// withdrawn and not still to arrive.
int countMovableUnitsAt(int column, int row);

}  // namespace vostrel
