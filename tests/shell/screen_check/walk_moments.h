#pragma once

// What the walk opens over a screen, beside the screens themselves: a list
// field's menu, a prompt and the information pop-up, each pictured and
// checked while it is open, then closed again.

#include <span>

namespace vostrel::test {

struct WalkedMoment {
  const char* name;
  void (*open)();
  bool (*shown)();
  void (*close)();
};

// Over the options screen: its first list field's menu.
std::span<const WalkedMoment> optionsMoments();
// Over the main screen: the end-turn prompt with its undone work, the
// combat table's pop-up with its legend, and the pop-up of a hex with a unit
// on its terrain page.
std::span<const WalkedMoment> mainScreenMoments();

}  // namespace vostrel::test
