/*
 * Keeps the formation panel's selection and tells whether a map hex holds an objective of the
 * selected formation's area, going from the panel's formation and area slot to an area record and
 * on to its objective records.
 */
#include "game/panels/formation_area_lookup.h"

#include "data/game_database.h"

namespace vostrel {

namespace {

bool objectiveStandsOn(int16_t objective, int16_t column, int16_t row) {
  const ObjectiveRecord* record = recordAt(gameDatabase().objectives, objective);
  return record != nullptr && record->column == column && record->row == row;
}

int16_t enemySideOf(uint8_t side) { return side == 1 ? 2 : 1; }

}  // namespace

FormationPanelState& formationPanelState() {
  static FormationPanelState state;
  return state;
}

void resetPanelFormationSelection() {
  FormationPanelState& panel = formationPanelState();
  panel.panelUpperHq = -1;
  panel.panelMemberUnit = -1;
  panel.panelFormation = -1;
  panel.panelHqUnit = -1;
  panel.panelAreaSlot = kNoPanelAreaSlot;
  panel.panelCurrentAreaSlot = kNoPanelAreaSlot;
}

// `kind` is written only when the answer is true. It is a side number seen from the formation: for
// a formation of side 2, a friendly objective gives 2 and an enemy one gives 1.
bool isAreaObjectiveHex(int16_t column, int16_t row, int16_t& kind) {
  const FormationPanelState& panel = formationPanelState();
  const FormationRecord* formation = recordAt(gameDatabase().formations, panel.panelFormation);
  if (formation == nullptr || panel.panelAreaSlot < 0 || panel.panelAreaSlot >= kFormationAreaSlotCount) {
    return false;
  }
  const FormationAreaRecord* area =
      recordAt(gameGlobals().formationAreas, formation->areaIndexes[static_cast<size_t>(panel.panelAreaSlot)]);
  if (area == nullptr) return false;
  // The first match wins, so within one slot the enemy objective takes precedence over a friendly
  // one on the same hex.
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
