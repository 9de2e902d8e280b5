#pragma once

namespace vostrel {

// What countryArrivalState answers.
inline constexpr int kNoActivationTurn = 0;
inline constexpr int kBeforeActivationTurn = 1;
inline constexpr int kFromActivationTurn = 2;

// Whether the unit's country's reserves are activated: kNoActivationTurn when
// the country has none (or the unit names no country), else whether the turn
// has come.
int countryArrivalState(int unit);

// The side's activation distance this turn, in hexes; 0 for no side.
int activationDistance(int side);

// Whether a hex with terrain that another side holds (a hex taken this turn
// included) lies within the side's activation distance of (column, row).
bool isEnemyWithinRange(int column, int row, int side);

// Whether the unit is free of the pin rule: activated before, within the
// activation distance of enemy ground, or in a formation with a unit on the
// map that is (a unit other than a headquarters looks only at its own
// sub-formation, and only when it has one).
bool unitNearEnemy(int unit, int side);

}  // namespace vostrel
