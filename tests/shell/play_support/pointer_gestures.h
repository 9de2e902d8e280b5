#pragma once

// What the plays through the program's window do with the pointer and the
// Ctrl key: gestures queued by a step and made one at a time at the pace of
// a hand, and the places of the controls and file-list rows they aim at.

#include <cstdint>
#include <deque>
#include <optional>
#include <string>

#include "demo_play_support.h"
#include "ui/control_table/control_record.h"

namespace vostrel::test {

struct Gesture {
  // A right click opens a list field's menu; typing hands `text` to the
  // field being edited; a cleared field has lost every character after the
  // caret, which a field starts with at its beginning.
  enum class Kind { move, press, release, rightClick, holdCtrl, letCtrlGo, type, clearField, pressEnter } kind;
  ScreenPoint at;
  uint32_t held = 0;  // the mouse buttons held during a move
  std::string text{};
};

class GestureQueue {
public:
  void push(Gesture gesture) { gestures_.push_back(gesture); }
  // Move there, press and release.
  void click(ScreenPoint at);
  // Clicks the field, empties it, types the text and ends the entry with Enter.
  void typeInto(ScreenPoint field, const std::string& text);
  // Makes the next gesture once the last is far enough behind (a second
  // pointer event within 100 ms of the one before counts as a bounce);
  // false when none is waiting.
  bool makeNext();
  void clear();

private:
  std::deque<Gesture> gestures_;
  uint32_t lastGesture_ = 0;
};

ScreenPoint controlCentre(const ControlRecord& control);
// The current screen shows, drawn by `draw`, and none is waiting to open.
bool isScreenShown(void (*draw)());
// Where a click picks the file list's row of that name; none when it is not
// listed.
std::optional<ScreenPoint> fileListRowPoint(const std::string& name);

}  // namespace vostrel::test
