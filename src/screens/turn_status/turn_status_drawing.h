#pragma once

#include <cstdint>

#include "gfx/system/graphics_system.h"
#include "screens/turn_status/turn_status_screen.h"

namespace vostrel {

// The parts of the turn status screen, drawn with the display lock held at
// their places from the layout origin (dx, dy).

// The sides' names over the list's columns.
void drawTurnListHeaders(GraphicsSystem& graphics, int32_t dx, int32_t dy);
// The twelve rows; records which rows have a briefing picture.
void drawTurnList(GraphicsSystem& graphics, TurnStatusState& state, int32_t dx, int32_t dy);
// Empties the rows' area of the foreground before the list is drawn again.
void clearTurnListArea(GraphicsSystem& graphics, int32_t dx, int32_t dy);

// The whole-map picture reduced into the background, remembered in the state.
void drawTurnStatusMap(TurnStatusState& state, int32_t dx, int32_t dy);
// The combat markers of the selected turn over the reduced map, the side
// not to move first; the map area's foreground is cleared first.
void drawTurnCombatMarkers(GraphicsSystem& graphics, const TurnStatusState& state, int32_t dx, int32_t dy);

// The frame, the darkened map and the three tables of the status page.
void drawTurnStatusPage(GraphicsSystem& graphics, int32_t dx, int32_t dy);

}  // namespace vostrel
