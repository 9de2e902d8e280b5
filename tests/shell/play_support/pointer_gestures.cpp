#include "pointer_gestures.h"

#include <gtest/gtest.h>

#include "platform/clock/millisecond_clock.h"
#include "platform/messages/event_injection.h"
#include "platform/messages/key_state.h"
#include "platform/messages/virtual_key.h"
#include "shell/screens/screen_switching.h"
#include "ui/file_list/file_list_state.h"
#include "ui/screen/screen_state.h"

namespace vostrel::test {

namespace {

// Slower than the 100 ms the controls take a second event within as a bounce.
constexpr uint32_t kGestureGap = 150;

// The file list's rows begin 33 pixels below its corner, 30 pixels apart.
constexpr int32_t kListRowsTop = 33;
constexpr int32_t kListRowPitch = 30;
constexpr int32_t kListRowTextX = 60;

// More than any field of the program holds.
constexpr int kClearingDeletes = 64;

// While the user holds Ctrl, the only key held.
bool onlyCtrlHeld(uint32_t virtualKey) { return virtualKey == platform::kVkControl; }

void pressAndRelease(const char* key) {
  EXPECT_TRUE(platform::injectKey(key, true));
  EXPECT_TRUE(platform::injectKey(key, false));
}

void rightClickAt(ScreenPoint at) {
  pointTo(at);
  EXPECT_TRUE(platform::injectButton(platform::PointerButton::right, true, 1, at.x, at.y));
  EXPECT_TRUE(platform::injectButton(platform::PointerButton::right, false, 1, at.x, at.y));
}

void perform(const Gesture& gesture) {
  switch (gesture.kind) {
    case Gesture::Kind::move: pointTo(gesture.at, gesture.held); break;
    case Gesture::Kind::press: injectButton(gesture.at, true); break;
    case Gesture::Kind::release: injectButton(gesture.at, false); break;
    case Gesture::Kind::rightClick: rightClickAt(gesture.at); break;
    case Gesture::Kind::type: EXPECT_TRUE(platform::injectText(gesture.text)); break;
    case Gesture::Kind::clearField:
      for (int key = 0; key < kClearingDeletes; ++key) pressAndRelease("Delete");
      break;
    case Gesture::Kind::pressEnter: pressAndRelease("Return"); break;
    case Gesture::Kind::holdCtrl: platform::setKeyStateSource(onlyCtrlHeld); break;
    case Gesture::Kind::letCtrlGo: platform::setKeyStateSource(nullptr); break;
  }
}

}  // namespace

void GestureQueue::click(ScreenPoint at) {
  push({Gesture::Kind::move, at});
  push({Gesture::Kind::press, at});
  push({Gesture::Kind::release, at});
}

void GestureQueue::typeInto(ScreenPoint field, const std::string& text) {
  click(field);
  push({Gesture::Kind::clearField, field});
  push({Gesture::Kind::type, field, 0, text});
  push({Gesture::Kind::pressEnter, field});
}

bool GestureQueue::makeNext() {
  if (gestures_.empty()) return false;
  const uint32_t now = platform::currentMilliseconds();
  if (now - lastGesture_ < kGestureGap) return true;
  // The file list times its bounce from the press it last handled, which on
  // a busy machine can be later than the gesture that caused it.
  const FileListState& list = fileListState();
  if (list.shown != 0 && now - list.lastPressTime < kGestureGap) return true;
  perform(gestures_.front());
  gestures_.pop_front();
  lastGesture_ = now;
  return true;
}

void GestureQueue::clear() {
  gestures_.clear();
  lastGesture_ = 0;
}

ScreenPoint controlCentre(const ControlRecord& control) {
  return {control.x + control.w / 2, control.y + control.h / 2};
}

bool isScreenShown(void (*draw)()) { return pendingScreen() == kNoScreen && screenState().draw == draw; }

std::optional<ScreenPoint> fileListRowPoint(const std::string& name) {
  const FileListState& list = fileListState();
  if (list.shown == 0) return std::nullopt;
  for (int16_t row = 0; row < kFileListRows; ++row) {
    const FileListEntry& entry = list.rows[static_cast<size_t>(row)];
    if (entry.shown == 0 || entry.name != name) continue;
    const int32_t rowTop = list.y + kListRowsTop + kListRowPitch * row;
    return ScreenPoint{list.x + kListRowTextX, rowTop + kListRowPitch / 2};
  }
  return std::nullopt;
}

}  // namespace vostrel::test
