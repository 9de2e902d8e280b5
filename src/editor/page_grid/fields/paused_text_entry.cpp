/*
 * Fetches the active field before ending its entry, so that the caller can hand it back to begin
 * again.
 */
#include "editor/page_grid/fields/paused_text_entry.h"

#include "ui/screen/text_entry/text_entry.h"

namespace vostrel {

ControlRecord* pauseTextEntry() {
  if (!isTextEntryActive()) return nullptr;
  ControlRecord* field = getTextEntryControl();
  endTextEntry();
  return field;
}

void resumeTextEntry(ControlRecord* field) {
  if (field != nullptr) beginTextEntry(*field);
}

}  // namespace vostrel
