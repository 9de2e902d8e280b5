#pragma once

#include <cstdint>

namespace vostrel {

// The candidate attacker whose targets are being added to the matrix, and
// the limits of its search.
struct AttackTargetScope {
  int unit = -1;
  uint8_t lowSupply = 0;
  int16_t wholeSide = 0;
  bool nearAreaOnly = false;  // targets only within 3 hexes of the operation's area
  bool otherCountry = false;  // targets only next to the unit
  bool softTargets = false;   // only hexes without enemy combat units
};

// Adds the hexes of the enemy units, then of the enemy strong points, that
// the unit could attack to the matrix, with the unit as their attacker; the
// unit's movement search must have run.
void addUnitTargets(const AttackTargetScope& scope);
void addStrongPointTargets(const AttackTargetScope& scope);

// 1 when a neighbour of the target is the unit's own hex, or one it may reach
// and attack from.
int16_t canReachAttackPosition(int16_t wholeSide, int unit, int column, int row);

}  // namespace vostrel
