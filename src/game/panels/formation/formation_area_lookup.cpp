/*
 * Answers questions about formations, their areas and their units, and holds the one state that
 * the panel's drawing and pointer handling share. Indexes read from records go through recordAt,
 * so an index that names nothing ends as null, false or 0 in the callers here. The area functions
 * build on that: the picked slot leads to an area, and the area to its objectives.
 */
#include "game/panels/formation/formation_area_lookup.h"

#include "data/game_database.h"
#include "game/panels/formation/formation_panel.h"
#include "game/panels/formation/formation_panel_parts.h"

namespace vostrel {

namespace {

bool objectiveStandsOn(int16_t objective, int16_t column, int16_t row) {
  const ObjectiveRecord* record = recordAt(gameDatabase().objectives, objective);
  return record != nullptr && record->column == column && record->row == row;
}

// Side 1 gives 2; every other value gives 1.
int16_t enemySideOf(uint8_t side) { return side == 1 ? 2 : 1; }

// Column 0 or row 0 counts as off the map even when the onMap word is set.
bool standsOnMapHex(const UnitRecord& unit) { return unit.column != 0 && unit.row != 0 && unit.onMap != 0; }

}  // namespace

const UnitRecord* panelUnitRecord(int16_t unit) { return recordAt(gameDatabase().units, unit); }

const FormationRecord* panelFormationRecord(int16_t formation) {
  return recordAt(gameDatabase().formations, formation);
}

const FormationAreaRecord* formationSlotArea(const FormationRecord& formation, int slot) {
  // This also turns away kNoPanelAreaSlot (100), so callers may pass the panel's picked slot
  // without testing it first.
  if (slot < 0 || slot >= kFormationAreaSlotCount) return nullptr;
  return recordAt(gameGlobals().formationAreas, formation.areaIndexes[static_cast<size_t>(slot)]);
}

bool isPanelUnitOnMap(int16_t unit) {
  const UnitRecord* record = panelUnitRecord(unit);
  return record != nullptr && standsOnMapHex(*record);
}

// Both turns belong to the window, and a turn of 0 leaves that end open. With start 5 and stop 8,
// turn 4 gives 2, turns 5 to 8 give 0 and turn 9 gives 1. drawSlotFaces uses the result as an
// index into three faces, so a new value needs a new face there.
int16_t formationAreaTurnState(int16_t area) {
  const FormationAreaRecord* record = recordAt(gameGlobals().formationAreas, area);
  if (record == nullptr) return 0;
  const int16_t turn = gameState().turn;
  if (record->stopTurn != 0 && record->stopTurn < turn) return 1;
  if (record->startTurn != 0 && record->startTurn > turn) return 2;
  return 0;
}

// Goes through every slot of every entry of the formation; slots that name no unit are passed
// over.
int16_t countFormationUnitsOnMap(int16_t formation) {
  const FormationRecord* record = panelFormationRecord(formation);
  if (record == nullptr) return 0;
  int16_t count = 0;
  for (const auto& slots : record->entrySlots) {
    for (const int16_t slot : slots) {
      const UnitRecord* unit = panelUnitRecord(slot);
      if (unit != nullptr && standsOnMapHex(*unit) && unit->withdrawn == 0 && unit->arrivalTurn == 0) ++count;
    }
  }
  return count;
}

// The state is created on the first call and lives as long as the program. Callers get a
// reference, so what one writes the others read.
FormationPanelState& formationPanelState() {
  static FormationPanelState state;
  return state;
}

// panelHoverShown is left as it is, since it belongs to the pointer handling and not to the
// selection.
void resetPanelFormationSelection() {
  FormationPanelState& panel = formationPanelState();
  panel.panelUpperHq = -1;
  panel.panelMemberUnit = -1;
  panel.panelFormation = -1;
  panel.panelHqUnit = -1;
  panel.panelAreaSlot = kNoPanelAreaSlot;
  panel.panelCurrentAreaSlot = kNoPanelAreaSlot;
}

// `kind` is written only when the result is true. The two lists are searched side by side, so if
// both name an objective on this hex, the lower place wins, and at equal places the enemy list
// does.
bool isAreaObjectiveHex(int16_t column, int16_t row, int16_t& kind) {
  const FormationPanelState& panel = formationPanelState();
  const FormationRecord* formation = panelFormationRecord(panel.panelFormation);
  if (formation == nullptr) return false;
  const FormationAreaRecord* area = formationSlotArea(*formation, panel.panelAreaSlot);
  if (area == nullptr) return false;
  for (int i = 0; i < kAreaObjectiveCount; ++i) {
    if (objectiveStandsOn(area->enemyObjectives[static_cast<size_t>(i)], column, row)) {
      kind = enemySideOf(formation->side);
      return true;
    }
    if (objectiveStandsOn(area->friendlyObjectives[static_cast<size_t>(i)], column, row)) {
      kind = formation->side;
      return true;
    }
  }
  return false;
}

}  // namespace vostrel
