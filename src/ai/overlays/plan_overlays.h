#pragma once

#include <cstdint>
#include <string>

namespace vostrel {

// The plan-overlay switch of the scenario editor's operations page: while it
// is on, the map leaves out the hexes' control markers.
inline constexpr int16_t kPlanOverlayHidesControl = 2;

void clearAiPlanOverlays();
// The switch of kinds 1 to 5; 0 for other kinds.
int16_t isAiPlanOverlayOn(int16_t kind);
// Flips the switch of kinds 1 to 5, then redraws the map when it is shown.
void toggleAiPlanOverlay(int16_t kind);

// Draws, over the hex at (x, y) of the picture, the plan of the selected
// computer unit's formation: its area's classes and markers.
void drawAiScriptHexMarks(int column, int row, int32_t picture, int32_t x, int32_t y);

// The computer turn's script-group line: always empty.
std::string describeAiScriptGroup(int16_t show);

// Clears every objective's computer target byte.
void resetScriptCardMarks();

}  // namespace vostrel
