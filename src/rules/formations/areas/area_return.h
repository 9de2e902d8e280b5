#pragma once

namespace vostrel {

// Brings back units and headquarters that stand outside the area of
// operations their formation is held to. A unit goes to the best reachable
// hex inside the area that its side holds and supplies, away from the enemy;
// a headquarters is redeployed (see redeployHqIntoArea). Nothing moves where
// the side plays without areas, nor when no hex qualifies.

// For each formation of `side` with a headquarters: with hqOnly its
// headquarters, otherwise every unit in its slots. Clears the area marks at the end.
void moveFormationUnitsOutOfArea(int side, bool hqOnly);

// Moves the unit back into the area of formation `formation` when it stands
// outside it; a unit riding transport that can still reach the area stays.
void moveUnitIntoArea(int formation, int unit);

// Whether the unit's moves can still take it into its formation's current
// area; true also when it has no area to reach. Leaves the area marks cleared.
bool canUnitReachItsArea(int unit);

// Takes the unit off its transport with its full operation points.
void resetUnitMovement(int unit);

}  // namespace vostrel
