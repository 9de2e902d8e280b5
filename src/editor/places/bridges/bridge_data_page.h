#pragma once

#include <cstdint>

namespace vostrel {

// "Bridge Data" (screen 18): the scenario's bridges listed beside the map,
// picked from the list or on the map, edited in a dialog over the map,
// copied, pasted, inserted, deleted, and generated from the painted rivers,
// roads and railways.

inline constexpr int16_t kBridgeDataScreen = 18;

// Without its buttons picture the page does not open.
void openBridgeDataPage(int16_t screen);
void drawBridgeDataPage();
int16_t handleBridgeDataCommand(int16_t id, int16_t modifier);
int16_t queryBridgeDataControlState(int16_t id);

}  // namespace vostrel
