#pragma once

#include <cstdint>

namespace vostrel {

// The movement and readiness a unit keeps after landing, by the lane's
// landing choice: 0-1 full movement, 2-3 half, 4-5 (or anything else) none;
// the even choices leave the unit able to act, the odd ones mark it acted.
void setUnitLandingState(int16_t unit, int choice);

// The unit leaves the lane it stands on: its landing state is set from the
// lane and the lane's landing fire is rolled. The hits taken; 0 when it
// stands on no lane.
int16_t landUnitFromLane(int16_t unit);

// What the landing fire of the unit's lane would be, shown before a landing.
// 1 when the unit stands on a lane with a landing fire (dice, range, to-hit
// number and whether it may act after landing are written), else 0.
int16_t unitFeatureAttackOdds(int16_t unit, int16_t& dice, int16_t& range, int16_t& toHit, int16_t& canActAfter);

// Rolls the landing fire against the unit at its hex and applies the hits.
// lostSteps is the smaller of the hits and the steps left afterwards;
// eliminated is 1 when the unit went. The hits.
int16_t rollFeatureAttack(int16_t unit, int toHit, int range, int divisor, int16_t& lostSteps, int16_t& eliminated);

// The dice of a landing fire: the enemy steps (units and active strong
// points) within range of the hex, or of the unit's own hex when column or
// row is 0, divided by divisor + 1 when divisor is set, at most the unit's
// own steps. 0 without a to-hit number or range.
int16_t countEnemyStepsInRange(int16_t unit, int toHit, int range, int divisor, int column, int row);

}  // namespace vostrel
