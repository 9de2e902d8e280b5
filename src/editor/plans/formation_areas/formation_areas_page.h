#pragma once

#include <cstdint>

namespace vostrel {

// "Formation Areas" (screen 36): a formation's areas of operation, six slots
// under the historic set and each variant, with their turns, priority,
// suppression and objectives; areas copied between formations and from the
// historic set into a variant; a slot's hexes painted on the area hex
// painter (screen 37). Opening and leaving drop impossible and duplicate
// areas.

inline constexpr int16_t kFormationAreasScreen = 36;

// Without its buttons picture the page does not open.
void openFormationAreasPage(int16_t screen);
void drawFormationAreasPage();
int16_t handleFormationAreasCommand(int16_t id, int16_t modifier);
int16_t queryFormationAreasControlState(int16_t id);

}  // namespace vostrel
