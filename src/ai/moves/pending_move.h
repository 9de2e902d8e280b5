#pragma once

#include <cstdint>

namespace vostrel {

// The formation moves of the computer: one unit per call, each move ordered
// at once; what the move asks to be done at its end waits for the next call,
// when the unit stands where the move really took it.

// The work a destination choice asks for after the move.
using MoveFollowUp = int16_t;
inline constexpr MoveFollowUp FOLLOW_UP_NONE = 0;
inline constexpr MoveFollowUp FOLLOW_UP_BLOW_BRIDGE = 1;  // blow a bridge from the reached hex
inline constexpr MoveFollowUp FOLLOW_UP_EXIT = 2;         // hold the reached hex when it is an exit position
inline constexpr MoveFollowUp FOLLOW_UP_PONTOON = 3;      // lay a pontoon from the reached hex

inline constexpr int16_t kNoPendingUnit = -1;

// Units with fewer operation points are left where they stand.
inline constexpr int kLeastFormationMoveOperationPoints = 5;

// What the combat, support, artillery and headquarters moves share.
struct PendingMove {
  int16_t pendingUnit = kNoPendingUnit;   // the unit whose follow-up is due at the next call
  MoveFollowUp pendingResult = FOLLOW_UP_NONE;
  int16_t lastGroupLead = kNoPendingUnit;  // the sub-group lead the combat moves moved last
  int16_t keyHexHoldersChosen = 0;         // 1 once the garrisons of key and vital hexes are fixed
};

PendingMove& pendingMove();

// Back to the state of program start: nothing pending, no lead, holders to choose.
void resetPendingMove();

// The next combat moves choose the garrisons of key and vital hexes afresh.
void rearmKeyHexHolders();

// The follow-up of a move to an exit: the unit holds its hex when it is an
// exit position of its OMA now.
void holdPositionOnExit(int unit);

// A unit of the current formation that the formation moves look at: on the
// map and in play, of the side to move. Finished or not.
bool isCurrentFormationMover(int unit);

}  // namespace vostrel
