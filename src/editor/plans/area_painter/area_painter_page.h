#pragma once

#include <cstdint>

namespace vostrel {

// "AI Region Data" (screen 37): the hexes of an area of operation painted on
// the whole map one by one or by a movement-range fill, removed, cleared,
// copied and pasted; "Go Back" hands the set to the page that opened the
// painter, or returns to the hub when no page did.

inline constexpr int16_t kAreaPainterScreen = 37;

// Without its buttons picture the page does not open.
void openAreaPainterPage(int16_t screen);
void drawAreaPainterPage();
int16_t handleAreaPainterCommand(int16_t id, int16_t modifier);
int16_t queryAreaPainterControlState(int16_t id);

}  // namespace vostrel
