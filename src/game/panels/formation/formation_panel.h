#pragma once

#include <cstdint>

#include "rules/game_panel_services.h"
#include "ui/input/input_event.h"

namespace vostrel {

// The unit/formation panel above the command bar: the shown unit's
// formation group, or a headquarters' formation with its six area slots.
// Its words live in formation_area_lookup.h (FormationPanelState).

// Draws the panel for the unit the side panels show.
void drawFormationPanel();
// Hover frames and presses on the panel.
void formationPanelPointerEvent(InputEvent& event);

void setPanelAreaSlot(int16_t slot);
// The headquarters on the map, the picked slot and whether it is the
// formation's current one (or none is picked).
PanelAreaSlot getPanelAreaSlot();
void getPanelFormationUnits(int16_t& upperHq, int16_t& memberUnit, int16_t& formation);

// 0 active, 1 over, 2 not begun yet; -1 (no area) counts as active.
int16_t formationAreaTurnState(int16_t area);
// The formation's units standing on the map, not withdrawn and not waiting to arrive.
int16_t countFormationUnitsOnMap(int16_t formation);

}  // namespace vostrel
