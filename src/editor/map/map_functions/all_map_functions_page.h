#pragma once

#include <cstdint>

namespace vostrel {

// The editor's door to its map pages (screen 30): map painting, terrain
// types and map building; it also switches the map's ground and, with the
// developer marker file present, exports the map as a small picture and the
// scenario's window as a terrain file.

inline constexpr int16_t kAllMapFunctionsScreen = 30;

// The opener of screen 30; the page does not open when its buttons picture
// cannot be loaded.
void openAllMapFunctionsPage(int16_t screen);
void drawAllMapFunctionsPage();
int16_t handleAllMapFunctionsCommand(int16_t id, int16_t modifier);
int16_t queryAllMapFunctionsControlState(int16_t id);

}  // namespace vostrel
