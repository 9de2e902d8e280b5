/*
 * Shows the player which guns can bombard a chosen target hex by rewriting marks on units and map
 * hexes. Selecting a target looks up its matrix entry, dims the side to move, lights the entry's
 * firers and requests a redraw of the whole map. The selection is kept in the shared fire matrix
 * state, so the matrix must be built first for a target to be found.
 */
#include <cstdint>

#include "ai/ai_work_marks.h"
#include "ai/matrices/fire_matrix.h"
#include "data/game_database.h"
#include "rules/map/display_switches.h"
#include "rules/map/map_view_services.h"

namespace vostrel {

namespace {

bool fireOverlayListsUnit(const UnitRecord& unit) {
  return unit.side == gameState().sideToMove && unit.onMap != 0 && (unit.column != 0 || unit.row != 0);
}

// Every unit of the side dimmed and its gun's move target dropped, before
// the firers of the shown target are lit again.
void fireOverlayDimSide() {
  std::vector<UnitRecord>& units = gameDatabase().units;
  for (size_t index = 0; index < units.size(); ++index) {
    UnitRecord& unit = units[index];
    if (!fireOverlayListsUnit(unit)) continue;
    if (unit.unitType == kUnitTypeArtillery) {
      unit.moveTargetColumn = 0;
      unit.moveTargetRow = 0;
    }
    aiUnitMarks(static_cast<int>(index)).outOfShownAttack = 1;
    if (HexCell* cell = hexAt(gameDatabase().hexMap, unit.column, unit.row)) {
      setHexField(*cell, kDimMark, 1);
      setHexField(*cell, kAiAttackTargetMark, 0);
    }
  }
}

// The entry's firers lit, those with its best hit marked, and each sent
// toward the hex it fires from.
void fireOverlayShowFirers(const FireMatrixEntry& entry) {
  for (size_t slot = 0; slot < entry.firers.size(); ++slot) {
    UnitRecord* unit = recordAt(gameDatabase().units, entry.firers[slot]);
    if (unit == nullptr || !fireOverlayListsUnit(*unit) || unit->unitType != kUnitTypeArtillery) continue;
    aiUnitMarks(entry.firers[slot]).outOfShownAttack = 0;
    if (HexCell* cell = hexAt(gameDatabase().hexMap, unit->column, unit->row)) {
      // The dim mark belongs to the hex, so one firer lights its whole stack, while other units
      // there keep their own outOfShownAttack.
      setHexField(*cell, kDimMark, 0);
      // Die and dice count must both match: a 4 means 50 percent with one die but 25 with two.
      if (entry.hitDie[slot] == entry.bestDie && entry.hitTwoDice[slot] == entry.bestTwoDice) {
        setHexField(*cell, kAiAttackTargetMark, 1);
      }
    }
    // A gun already on its firing hex gets no move target and keeps the 0, 0 set while dimming.
    if (unit->column != entry.fireColumn[slot] || unit->row != entry.fireRow[slot]) {
      unit->moveTargetColumn = entry.fireColumn[slot];
      unit->moveTargetRow = entry.fireRow[slot];
    }
  }
}

}  // namespace

int16_t selectFireMatrixTarget(int column, int row) {
  FireMatrixState& state = fireMatrixState();
  if (state.fireOverlayTargetColumn == column && state.fireOverlayTargetRow == row) return 1;
  state.fireOverlayTargetColumn = static_cast<int16_t>(column);
  state.fireOverlayTargetRow = static_cast<int16_t>(row);
  const FireMatrixEntry* entry = findFireMatrixEntry(column, row);
  if (entry == nullptr) return 0;

  fireOverlayDimSide();
  fireOverlayShowFirers(*entry);
  setDisplayOption(SWITCH_PLACEMENT_MODE, 1);
  mapView().requestPanelRedraw(kMapRedrawRequest, kRedrawWholeMap);
  state.fireOverlayShown = 1;
  return 1;
}

// With -1 stored, selecting the same hex again no longer returns early and builds the overlay
// anew.
void clearFireOverlayTarget() {
  FireMatrixState& state = fireMatrixState();
  state.fireOverlayTargetColumn = -1;
  state.fireOverlayTargetRow = -1;
  state.fireOverlayShown = 0;
}

}  // namespace vostrel
