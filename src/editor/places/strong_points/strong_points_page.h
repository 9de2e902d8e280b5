#pragma once

#include <cstdint>

namespace vostrel {

inline constexpr int16_t kStrongPointsScreen = 17;

// The opener of screen 17; without its buttons picture the page does not open.
void openStrongPointsPage(int16_t screen);
void drawStrongPointsPage();
int16_t handleStrongPointsCommand(int16_t id, int16_t modifier);
// Also hears the press on a map hex (-93).
int16_t queryStrongPointsControlState(int16_t id);

}  // namespace vostrel
