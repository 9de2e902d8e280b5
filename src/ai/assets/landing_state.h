#pragma once

#include <cstdint>

namespace vostrel {

// The unit the computer is bringing ashore, or the naval gun it is taking to
// a firing hex for a barrage: one at a time, over several calls.
struct LandingState {
  int16_t landingUnit = -1;  // the unit landing, or the barrage unit; -1 none
  int16_t targetColumn = 0;  // its landing hex, hex ashore or firing hex; 0 none
  int16_t targetRow = 0;
  int16_t moved = 0;       // 1 once the unit was ordered to sail to its landing hex
  int16_t threat = 0;      // enemy steps counted around the landing hex
  int16_t bestValue = 0;   // best value of the last search
  int16_t targetCost = 0;  // path cost of the target hex
  int16_t barrageStrongPoint = -1;  // the strong point the barrage unit fires at; -1 none
  int16_t barrageDelay = 0;         // ticks still to wait after a barrage
};

LandingState& landingState();

// No unit landing and no barrage under way.
void resetLandingState();

// Every unit may be taken again by the next phase action (its leave and seen
// marks cleared), and the landing and barrage state is reset.
void clearPhaseMarks();

}  // namespace vostrel
