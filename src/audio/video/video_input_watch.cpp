/*
 * Empties the message queue while a video plays, dropping keyboard, mouse and timer messages and
 * holding back the others until the destructor posts them again.
 */
#include "audio/video/video_input_watch.h"

#include "platform/messages/message_queue.h"
#include "platform/messages/virtual_key.h"

namespace vostrel {

namespace {

using namespace platform;

bool isStopKey(const WindowMessage& message) {
  return message.message == kKeyDownMessage &&
         (message.wParam == kVkEnter || message.wParam == kVkEscape || message.wParam == kVkSpace);
}

bool isVideoInput(uint32_t message) {
  const bool keyboard = message >= kKeyDownMessage && message <= kSystemKeyUpMessage;
  const bool pointer = message >= kMouseMoveMessage && message <= kMouseWheelMessage;
  // The window timer comes again by itself.
  return keyboard || pointer || message == kTimerMessage;
}

}  // namespace

VideoInputWatch::~VideoInputWatch() {
  for (const WindowMessage& message : heldBack_) {
    // A quit goes back through postQuitMessage, with the exit code that its wParam carries.
    if (message.message == kQuitMessage) {
      postQuitMessage(static_cast<int32_t>(message.wParam));
    } else {
      postMessage(message);
    }
  }
}

bool VideoInputWatch::stopKeyPressed() {
  WindowMessage message;
  while (peekMessage(message, PeekMode::remove)) {
    // The stop key is already off the queue and is not held back, so the program does not receive
    // it afterwards.
    if (isStopKey(message)) return true;
    if (!isVideoInput(message.message)) heldBack_.push_back(message);
  }
  return false;
}

}  // namespace vostrel
