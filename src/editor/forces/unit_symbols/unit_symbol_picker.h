#pragma once

#include <cstdint>

#include "ui/input/input_event.h"

namespace vostrel {

// Screen 34: the counter sheet of a unit's country as a grid of pictures; a
// press stores the pressed picture's code as the unit's counter symbol.

inline constexpr int16_t kUnitSymbolPickerScreen = 34;

// The unit whose symbol is chosen, by its place in the unit list.
void setSymbolPickerUnit(int16_t unit);
void openUnitSymbolPickerPage(int16_t screen);
void drawUnitSymbolPickerPage();
int16_t handleUnitSymbolPickerCommand(int16_t id, int16_t modifier);
int16_t queryUnitSymbolPickerControlState(int16_t id);
// Mouse areas 28 and 29: true when the press picked a symbol.
bool pickUnitSymbol(const InputEvent& event);
// The code of the shown cell under (x, y), 0 for none.
int16_t unitSymbolAt(int32_t x, int32_t y);
// As at start (tests).
void resetUnitSymbolPicker();

}  // namespace vostrel
