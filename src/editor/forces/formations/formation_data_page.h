#pragma once

#include <cstdint>

namespace vostrel {

// "Formation Data" (screen 32): the formations one at a time, their name,
// badges, reserve OMA, entries and the computer's cohesion limits, edited in
// a dialog over the map; the formation list beside the map; the formation's
// units in a roster, moved within their entry or numbered by strength;
// formations inserted, copied, pasted and deleted.

inline constexpr int16_t kFormationDataScreen = 32;

// Without its buttons picture the page does not open.
void openFormationDataPage(int16_t screen);
void drawFormationDataPage();
int16_t handleFormationDataCommand(int16_t id, int16_t modifier);
int16_t queryFormationDataControlState(int16_t id);

}  // namespace vostrel
