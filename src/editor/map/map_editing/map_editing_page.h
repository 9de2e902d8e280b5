#pragma once

#include <cstdint>

namespace vostrel {

inline constexpr int16_t kMapEditingScreen = 7;

// Screen 7, "Map Editing": the map with the switches of the editor's map
// layers under it and a palette of painting tools beside it; a press on a
// map hex applies the armed tool. The screen switch's opener (the screen
// number is not used); nothing opens when its buttons picture cannot be loaded.
void openMapEditingPage(int16_t screen);

// The screen's callbacks.
void drawMapEditingPage();
int16_t handleMapEditingCommand(int16_t id, int16_t modifier);
int16_t queryMapEditingControlState(int16_t id);

bool isMapEditingPageOpen();

}  // namespace vostrel
