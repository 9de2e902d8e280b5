#include "platform/messages/default_window_procedure.h"

#include "platform/messages/message_queue.h"

namespace vostrel::platform {

int64_t defaultWindowProcedure(const WindowMessage& message) {
  // The program has one window, so closing it means destroying it; the
  // window procedure answers the destroy message by ending the message loop.
  if (message.message == kCloseMessage) postMessage(WindowMessage{.message = kDestroyMessage, .time = message.time});
  return 0;
}

}  // namespace vostrel::platform
