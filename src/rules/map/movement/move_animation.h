#pragma once

#include <cstdint>

#include "rules/records/stack_move_record.h"

namespace vostrel {

// The walk of a stack along its route, one picture step per call: the rules
// of the move are applied hex by hex as the stack passes (operation points,
// supply, sighting, capture, bridges blown in front of it), and at the end the
// units are put down on the final hex. The map view draws the counter from
// this state; a run without a screen steps it until it stops.

// `animMode`: a normal move; a move hidden from the watching side jumps.
inline constexpr int16_t kAnimShown = 1;
inline constexpr int16_t kAnimPartlyHidden = 0;
inline constexpr int16_t kAnimAllHidden = 2;

// What stepMoveAnimation reports.
inline constexpr int16_t kAnimIdle = 0;
inline constexpr int16_t kAnimStepShown = 1;
inline constexpr int16_t kAnimStepHidden = 2;

struct MoveAnimation {
  int16_t animRunning = 0;  // 1 from the start of a move with route steps until its end
  StackMoveRecord record;   // the animation's own copy of the order
  int16_t animMode = kAnimShown;
  int16_t animStepsLeft = 0;
  int16_t animRouteIndex = 0;
  int16_t animDirection = -1;  // -1 once the route has ended
  int16_t column = 0;          // the hex the stack is leaving
  int16_t row = 0;
  int16_t animSubStep = 0;  // 0-11 within the hex
  int16_t dx = 0;           // the counter's pixel offset from the hex
  int16_t dy = 0;
  int32_t animStepCount = 0;  // calls since the start; 0: the next call is the first
  int16_t animShownUnit = -1;
  bool attackArmed = false;  // the computer's attack goes on when the stack ends on the hex below
  int16_t attackColumn = 0;
  int16_t attackRow = 0;
};

MoveAnimation& moveAnimation();

// Starts walking the record's usable route; a route without usable steps
// is not walked. Replaces a move still running.
void startMoveAnimation(const StackMoveRecord& record, int16_t mode);

// One picture step: 0 when no move runs, 1 after a step the watching side
// sees, 2 after one it does not.
int16_t stepMoveAnimation();

// Applies the hex the stack is leaving: the step's cost, the movers' supply
// there, sighting from it and its capture.
void enterNextRouteHex();

// Puts the movers down on the current hex and ends the move.
void finishMoveAnimation();

int16_t isMoveAnimationRunning();

// Arms (or disarms) the computer's attack for the move that follows.
void setAttackAfterMove(bool armed, int16_t column, int16_t row);

}  // namespace vostrel
