#pragma once

#include <cstdint>

namespace vostrel {

// The kinds of order that can be taken back; each is also the action the
// indicator shows while its snapshot is held.
inline constexpr int16_t kUndoNone = 0;
inline constexpr int16_t kUndoStackMove = 1;
inline constexpr int16_t kUndoPlacement = 2;
inline constexpr int16_t kUndoReplaceStep = 3;
inline constexpr int16_t kUndoLoadTransport = 4;
inline constexpr int16_t kUndoDelayDetachment = 5;
inline constexpr int16_t kUndoDigIn = 6;
inline constexpr int16_t kUndoCreateFort = 7;
inline constexpr int16_t kUndoReleaseUnit = 8;
inline constexpr int16_t kUndoLayPontoon = 11;
inline constexpr int16_t kUndoReleasePontoon = 13;

// The one snapshot of the last undoable order.
struct UndoSnapshot {
  int16_t kind = kUndoNone;  // stays set after a drop until the next undo resets it
  int16_t available = 0;     // 1 while the snapshot can be undone
};

UndoSnapshot& undoSnapshot();

int16_t isUndoAvailable();
int16_t undoSnapshotKind();

// Called wherever an action makes undo impossible: the snapshot can no longer
// be undone, the indicator shows no action and no unit keeps its undo mark.
void dropUndoSnapshot();

void clearUnitUndoMarks();

}  // namespace vostrel
