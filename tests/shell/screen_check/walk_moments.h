#pragma once

// What the walk opens over a screen, beside the screens themselves: a list
// field's menu, a prompt and the information pop-up, each pictured and
// checked while it is open, then closed again.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "gfx/text/drawn_text_watch.h"

namespace vostrel::test {

struct WalkedMoment {
  const char* name;
  void (*open)();
  bool (*shown)();
  void (*close)();
  // Given the texts shown on every tick until the moment is shown, to add
  // what it finds wrong with them to the moment's faults; none for a moment
  // that is checked only once shown.
  void (*watch)(const std::string& moment, const std::vector<DrawnText>& texts,
                std::vector<std::string>& faults) = nullptr;
  // A moment that comes by itself after so many of the program's ticks: it is
  // waited for over that many ticks, however long a busy machine takes to run
  // them, instead of the step's time; 0 for one that comes as soon as opened.
  int32_t ticksToShow = 0;
};

// On the credits page: the credits rolled as play rolls them, tick by tick,
// until the first line stands on the top row and every line of the kit's
// credits is in view; every line on every tick inside the light panel the
// roll runs over.
std::span<const WalkedMoment> creditsMoments();
// Over the options screen: its first list field's menu.
std::span<const WalkedMoment> optionsMoments();
// Over the main screen: the end-turn prompt with its undone work, the
// combat table's pop-up with its legend, and the pop-up of a hex with a unit
// on its terrain page.
std::span<const WalkedMoment> mainScreenMoments();

}  // namespace vostrel::test
