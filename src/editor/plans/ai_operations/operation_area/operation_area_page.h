#pragma once

#include <cstdint>

namespace vostrel {

// "AI Operation Area Data" (screen 35): the hexes of one computer-opponent
// operation painted on the map with their classes and flags, inside the
// operation's region; "Go Back" hands them to the Edit Operations page.

inline constexpr int16_t kOperationAreaScreen = 35;

// Without its buttons picture the page does not open.
void openOperationAreaPage(int16_t screen);
void drawOperationAreaPage();
int16_t handleOperationAreaCommand(int16_t id, int16_t modifier);
int16_t queryOperationAreaControlState(int16_t id);

bool isOperationAreaPageCurrent();

}  // namespace vostrel
