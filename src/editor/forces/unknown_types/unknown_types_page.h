#pragma once

#include <cstdint>

namespace vostrel {

struct InputEvent;

// "Unknown unit types" (screen 13), reached from the units page: a
// country's unknown types, their names, strength rows and chance groups
// edited a type at a time, with the country's units that carry the type and
// what their values add up to.

inline constexpr int16_t kUnknownTypesScreen = 13;

// Opens on the units page's country. Without its buttons picture the page
// does not open.
void openUnknownTypesPage(int16_t screen);
void drawUnknownTypesPage();
int16_t handleUnknownTypesCommand(int16_t id, int16_t modifier);
int16_t queryUnknownTypesControlState(int16_t id);
// A press in the unit grid shows the pressed unit.
void pressUnknownTypesGrid(const InputEvent& event);

}  // namespace vostrel
