#pragma once

#include "ui/input/input_event.h"

namespace vostrel {

// The map's keyboard commands, for every key event while no screen switch is
// pending; most act only on the main game screen.
void mapKeyCommands(InputEvent& event);

}  // namespace vostrel
