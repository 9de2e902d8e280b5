#pragma once

#include <cstdint>

namespace vostrel {

// The terrain page (screen 14), reached from the all map functions page and
// returning there: the rules of the scenario's terrain types, one group per
// sub-page (hex terrains, rivers and cliffs, roads and railways, sea lanes),
// with a picker column of the group's types at the right. Its state lives in
// terrain_page_state.h.

inline constexpr int16_t kTerrainScreen = 14;

// The opener: counts the rivers and cliffs, names the unnamed rivers,
// cliffs, roads and railway, fills the combat table and lane owner lists,
// selects the type of the last visit (type 1 on the first), then opens the
// page unless its buttons picture cannot be loaded.
void openTerrainPage(int16_t screen);
void drawTerrainPage();
int16_t handleTerrainCommand(int16_t id, int16_t modifier);
int16_t queryTerrainControlState(int16_t id);

// Shows sub-page 0..3: its picker faces and labels, its fields and the type
// last used there.
void showTerrainSubPage(int16_t subPage);

}  // namespace vostrel
