#include <vector>

#include "ui/screen/screen_state.h"
#include "ui/screen/text_entry/text_entry.h"
#include "ui/screen/text_entry/text_entry_fields.h"

namespace vostrel {

namespace {

// The current screen's fields that Tab and Enter can reach, in table order.
std::vector<ControlRecord*> focusCandidates() {
  std::vector<ControlRecord*> candidates;
  const ScreenState& screen = screenState();
  if (screen.active == 0) return candidates;
  forEachControl(screen.table, [&](ControlRecord& control) {
    if (isEntryFieldKind(control.kind) && control.drawnState == kControlStateNormal) candidates.push_back(&control);
  });
  return candidates;
}

}  // namespace

ControlRecord* findNextEntryField(const ControlRecord* control, int16_t backwards) {
  const std::vector<ControlRecord*> candidates = focusCandidates();
  if (candidates.empty()) return nullptr;
  const size_t count = candidates.size();
  for (size_t index = 0; index < count; ++index) {
    if (candidates[index] != control) continue;
    return backwards != 0 ? candidates[(index + count - 1) % count] : candidates[(index + 1) % count];
  }
  // A control that cannot take the focus lies before the first field going
  // forwards and after the last one going backwards.
  return backwards != 0 ? candidates.back() : candidates.front();
}

int16_t moveTextEntryFocus(int16_t backwards) {
  ControlRecord* current = getTextEntryControl();
  ControlRecord* next = findNextEntryField(current, backwards);
  if (next == nullptr || next == current) return 0;
  beginTextEntry(*next);
  return 1;
}

}  // namespace vostrel
