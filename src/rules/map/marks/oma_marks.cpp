/*
 * Rewrites the OMA fields of the whole map from one side's records. The old marks go first, then
 * the records in force write theirs, a later write replacing an earlier one. Nothing is kept
 * between calls, so a new turn needs another call.
 */
#include "rules/map/marks/oma_marks.h"

#include "data/game_database.h"
#include "rules/map/geometry/hex_map_passes.h"

namespace vostrel {

namespace {

bool isOmaInForce(const OmaRecord& oma, int turn) {
  if (oma.active == 0 || (oma.pictureActive == 0 && oma.pictureNotWorking == 0)) return false;
  // A turn of 0 leaves that end open and both ends count: start 3 with stop 5 holds on turns 3, 4
  // and 5.
  if (oma.startTurn != 0 && oma.startTurn > turn) return false;
  return oma.stopTurn == 0 || oma.stopTurn >= turn;
}

}  // namespace

void markOmaHexes(int side, bool clearOnly) {
  forEachMapCell([](HexCell& cell) {
    setHexField(cell, kOmaNumber, 0);
    setHexField(cell, kOmaSide1Mark, 0);
    setHexField(cell, kOmaPositionFlag, 0);
  });
  if (clearOnly) return;
  if (side == 0) side = gameState().sideToMove;
  // Any other side value leaves the map cleared.
  if (side != kSideAxis && side != kSideAllied) return;
  const int turn = gameState().turn;
  const auto& omas = gameDatabase().omas[static_cast<size_t>(side)];
  // From the last record to the first, so the lowest number ends up on a shared hex.
  for (int index = kOmasPerSide - 1; index >= 0; --index) {
    const OmaRecord& oma = omas[static_cast<size_t>(index)];
    if (!isOmaInForce(oma, turn)) continue;
    for (int position = kOmaPositions - 1; position >= 0; --position) {
      HexCell* cell = hexWithColumnAndRow(oma.positionColumn[position], oma.positionRow[position]);
      if (cell == nullptr) continue;
      setHexField(*cell, kOmaNumber, static_cast<uint16_t>(index + 1));
      setHexField(*cell, kOmaSide1Mark, side == kSideAxis ? 1 : 0);
      setHexField(*cell, kOmaPositionFlag, oma.positionFlag[position] & 1u);
    }
  }
}

}  // namespace vostrel
