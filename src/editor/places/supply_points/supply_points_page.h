#pragma once

#include <cstdint>

namespace vostrel {

inline constexpr int16_t kSupplyPointsScreen = 16;

// The opener of screen 16; without its buttons picture the page does not open.
void openSupplyPointsPage(int16_t screen);
void drawSupplyPointsPage();
int16_t handleSupplyPointsCommand(int16_t id, int16_t modifier);
// Also hears the press on a map hex (-93).
int16_t querySupplyPointsControlState(int16_t id);

}  // namespace vostrel
