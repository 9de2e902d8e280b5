#pragma once

#include <cstdint>

namespace vostrel {

// Option buttons show the current value of one setting as text and step it
// by one on each click. The setting is a display switch, a game-start choice
// or a play-mode word of the settings; single-action buttons have one value.

// The text of the button's current value, and that value through `value`
// when given. "String not Found" (value 0) for an id that is no option button.
const char* getOptionButtonText(int16_t id, int16_t* value = nullptr);

// Steps the button's value: 0 when done, -1 when the id is no option button.
// The areas-of-operations buttons skip the variants the scenario has no
// areas for, and stay on "No Areas of Ops" for a side without any.
int16_t cycleOptionButton(int16_t id);

}  // namespace vostrel
