#pragma once

#include <array>
#include <cstdint>

#include "data/records/forces/unit_record.h"
#include "rules/records/order_bodies.h"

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

// A stack move saves at most this many hexes; a longer one is not undoable.
inline constexpr int kUndoHexLimit = 100;
// HexCell words 0 to 4: supply, control, interdiction, marks and bombardment.
inline constexpr int kUndoHexHeadWords = 5;

using UndoHexHead = std::array<uint16_t, kUndoHexHeadWords>;

// A unit as it stood before the order.
struct SavedUnit {
  int16_t index = -1;  // -1: no unit
  UnitRecord copy;
};

// The one snapshot of the last undoable order.
struct UndoSnapshot {
  int16_t kind = kUndoNone;  // stays set after a drop until the next undo resets it
  int16_t available = 0;     // 1 while the snapshot can be undone
  int16_t viewColumn = 0;    // the map view origin when a stack move was taken
  int16_t viewRow = 0;
  int16_t unitIndex = -1;  // the unit whose record is kept, -1 none
  UnitRecord unitCopy{};
  // The other units that moved with a stack, so that an undo returns them all.
  std::array<SavedUnit, 3> otherMovers{};
  uint8_t hexCount = 0;  // hexes saved for a stack move
  std::array<uint8_t, kUndoHexLimit> hexColumn{};
  std::array<uint8_t, kUndoHexLimit> hexRow{};
  std::array<UndoHexHead, kUndoHexLimit> hexHead{};
  PlacementOrderBody placementBody{};  // the placement an undo cancels
  UnitOrderBody orderBody{};           // the unit or pontoon order of kinds 3 to 13
  // The number the snapshot's order takes in the turn script when it is
  // recorded (-1 while no recording runs): the undo takes that record back
  // only while it is still the script's last.
  int16_t scriptRecord = -1;
  // The side turn the order was given in: a snapshot belongs to that turn of
  // that side only, whatever brought another turn to the map (a hand-over,
  // a replay of the opponent's turn, a loaded game).
  int16_t takenBySide = 0;
  int16_t takenInTurn = 0;
};

UndoSnapshot& undoSnapshot();

// 1 while a snapshot is held that was taken in the current turn of the side
// to move; one from another side turn never counts as available.
int16_t isUndoAvailable();
int16_t undoSnapshotKind();
// Whether the held snapshot was taken in the side turn now being played.
bool isUndoSnapshotOfThisSideTurn();

// Holds the snapshot just filled in as the one to undo: stamps it with the
// side turn and the script record of the order about to be posted, and shows
// its kind on the action indicator.
void holdUndoSnapshot(int16_t kind);

// Called wherever an action makes undo impossible: the snapshot can no longer
// be undone, the indicator shows no action and no unit keeps its undo mark.
void dropUndoSnapshot();

void clearUnitUndoMarks();
// Clears the undo mark of the body's unit.
void clearUnitUndoMark(const UnitOrderBody& body);

// The script record the order about to be posted will take, for a new snapshot.
int16_t nextScriptRecordForUndo();


}  // namespace vostrel
