#pragma once

#include <cstdint>

namespace vostrel {

// "Game String Information" (screen 8): the scenario's side texts of the
// historic set-up and the variants, the turn labels, the description and the
// briefings, one item at a time in ten edit lines, written through into the
// game strings as they change. Without its buttons picture the page does not
// open.
inline constexpr int16_t kGameStringsScreen = 8;

void openGameStringsPage(int16_t screen);
void drawGameStringsPage();
int16_t handleGameStringsCommand(int16_t id, int16_t modifier);
int16_t queryGameStringsControlState(int16_t id);

}  // namespace vostrel
