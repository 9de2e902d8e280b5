#pragma once

#include <cstdint>

#include "ui/input/input_event.h"

namespace vostrel {

// The command areas of the screens (control kind 5011) are served by their
// own libraries: each fills its ids here when it starts. An id without a
// handler does nothing.
using CommandAreaHandler = void (*)(int16_t id, InputEvent& event);

void setCommandAreaHandler(int16_t firstId, int16_t lastId, CommandAreaHandler handler);
void dispatchCommandAreaEvent(int16_t id, InputEvent& event);

// The battle panel's direction buttons (0 to 5): shows the battle's attackers
// in the neighbour hex of the target that way. 0 when nothing was shown.
int16_t showBattleAttackersInDirection(int16_t direction);

}  // namespace vostrel
