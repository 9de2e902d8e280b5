/*
 * Turns a click on the stack panel into one of two actions on the unit under the pointer. The hit
 * test depends on whether the battle panel is open, since that panel has its own layout. During an
 * unresolved battle the unit is toggled as a participant and the battle recomputed and redrawn;
 * otherwise it leads a newly selected stack.
 */
#include "rules/map/selection/stack_panel_command.h"

#include "data/game_database.h"
#include "rules/battles/battle_attackers.h"
#include "rules/battles/battle_odds.h"
#include "rules/battles/battle_setup.h"
#include "rules/game_panel_services.h"
#include "rules/map/selection/selected_stack.h"
#include "rules/map/selection/stack_selection.h"

namespace vostrel {

namespace {

// The clicked unit in the layout the panel shows, -1 none.
int16_t clickedUnit(int32_t x, int32_t y, bool battleLayout) {
  int16_t moving = 0;
  int16_t slot = 0;
  if (battleLayout) return gamePanels().battleStackPanelUnitAt(x, y, moving, slot);
  return gamePanels().stackPanelUnitAt(x, y, moving);
}

void clearSelectionStackGroups() {
  for (const int16_t index : selectedStack().units) {
    UnitRecord* unit = recordAt(gameDatabase().units, index);
    if (unit != nullptr) unit->stackGroup = 0;
  }
}

}  // namespace

void handleStackPanelCommand(int32_t x, int32_t y) {
  const bool battlePanelOpen = isBattlePanelOpen() != 0;
  const int16_t unitIndex = clickedUnit(x, y, battlePanelOpen);
  const UnitRecord* unit = recordAt(gameDatabase().units, unitIndex);
  if (unit == nullptr) return;
  if (battlePanelOpen && bitsOf(currentBattleRecord(0).stateFlags, kResolved) == 0) {
    toggleBattleParticipant(unitIndex);
    recomputeBattle(1, 0);
    gamePanels().drawBattlePanel();
    return;
  }
  // Has to run before selectStackAt, which empties the slot list this loop reads. A clicked unit
  // from the old selection then has group 0, so fillStackSlots adds no companions as movers.
  clearSelectionStackGroups();
  selectStackAt(unit->column, unit->row, unitIndex);
}

}  // namespace vostrel
