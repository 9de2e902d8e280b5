#pragma once

#include <cstdint>

#include "platform/messages/window_message.h"

namespace vostrel::platform {

// What the desktop does with a message that the program's window procedure
// passes on: the close message destroys the main window (its destroy message
// joins the queue); every other message is answered with 0.
int64_t defaultWindowProcedure(const WindowMessage& message);

}  // namespace vostrel::platform
