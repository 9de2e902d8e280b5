#pragma once

#include <vector>

#include "platform/messages/window_message.h"

namespace vostrel {

// While a video plays it covers the program's window and has the keyboard
// and the pointer: their messages are its own, and Enter, Escape or Space
// stops it. Every other message (activation, paint, close, quit) waits for
// the program and is posted again, in its order, once the video ends.
class VideoInputWatch {
public:
  VideoInputWatch() = default;
  ~VideoInputWatch();
  VideoInputWatch(const VideoInputWatch&) = delete;
  VideoInputWatch& operator=(const VideoInputWatch&) = delete;

  // Takes every waiting message; true at a stop key (the rest stay queued).
  bool stopKeyPressed();

private:
  std::vector<platform::WindowMessage> heldBack_;
};

}  // namespace vostrel
