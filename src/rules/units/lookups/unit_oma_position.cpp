/*
 * Matches a hex against the OMA positions of a unit's side. Each slot is first tested for being in
 * force, then, if it is exit-only, for admitting this unit, and only then are its positions
 * compared. The first match ends the search, so the highest slot wins where two OMAs share a hex.
 */
#include "rules/units/lookups/unit_oma_position.h"

#include <numeric>

#include "data/game_database.h"

namespace vostrel {

namespace {

constexpr uint8_t kOmaReinforcementsOnly = 1;
constexpr uint8_t kOmaExitOnly = 3;
constexpr int kUnlimitedExitSteps = 10000;

bool isInForce(const OmaRecord& oma, int turn) {
  if (oma.active == 0 || oma.omaType == kOmaReinforcementsOnly) return false;
  // Both ends are inclusive and 0 leaves an end open: start 3 and stop 5 cover turns 3, 4 and 5.
  if (oma.startTurn != 0 && oma.startTurn > turn) return false;
  return oma.stopTurn == 0 || oma.stopTurn >= turn;
}

bool admitsExit(const OmaRecord& oma, const UnitRecord& unit) {
  const FormationRecord* formation = recordAt(gameDatabase().formations, unit.formationIndex);
  if (formation == nullptr || formation->commandPatch != oma.exitFormation) return false;
  const int exited = std::accumulate(oma.omaBytes2.begin(), oma.omaBytes2.end(), 0);
  // With a limit of 6, a sum of 5 still admits the unit and a sum of 6 does not.
  return exited < (oma.maxExitSteps == 0 ? kUnlimitedExitSteps : oma.maxExitSteps);
}

}  // namespace

std::optional<OmaPosition> findUnitOmaPosition(int unitIndex, int column, int row) {
  const UnitRecord* unit = recordAt(gameDatabase().units, unitIndex);
  // The side also indexes the OMA table below, so other values must be turned away first.
  if (unit == nullptr || (unit->side != kSideAxis && unit->side != kSideAllied)) return std::nullopt;
  if (column == -1) column = unit->column;
  if (row == -1) row = unit->row;
  const auto& omas = gameDatabase().omas[unit->side];
  for (int slot = kOmasPerSide - 1; slot >= 0; --slot) {
    const OmaRecord& oma = omas[static_cast<size_t>(slot)];
    if (!isInForce(oma, gameState().turn)) continue;
    if (oma.omaType == kOmaExitOnly && !admitsExit(oma, *unit)) continue;
    for (int position = 0; position < kOmaPositions; ++position) {
      const int positionColumn = oma.positionColumn[static_cast<size_t>(position)];
      const int positionRow = oma.positionRow[static_cast<size_t>(position)];
      // An unused position must not match a unit that has no hex, whose column and row are 0 too.
      if (positionColumn == 0 || positionRow == 0) continue;
      if (positionColumn == column && positionRow == row) return OmaPosition{slot, position};
    }
  }
  return std::nullopt;
}

}  // namespace vostrel
