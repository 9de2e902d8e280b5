/*
 * Starts, commits and ends the editing of one field. beginTextEntry loads a working copy of the
 * field's text or number into the shared state, key handling changes that copy, and endTextEntry
 * writes it back, while cancelTextEntry just drops it. List fields have nothing to commit, because
 * each step is written to the control at once.
 */
#include "ui/screen/text_entry/text_entry.h"

#include <algorithm>
#include <cstring>

#include "ui/popup_menu/popup_menu.h"
#include "ui/screen/screen_controls/control_flags.h"
#include "ui/screen/text_entry/text_entry_fields.h"

namespace vostrel {

TextEntryState& textEntryState() {
  static TextEntryState state;
  return state;
}

void setTextEntryPicture(int16_t picture) {
  textEntryState().picture = picture;
  // An entry in progress is dropped here without being written back.
  textEntryState().editing = 0;
}

bool isTextEntryActive(const ControlRecord* control) {
  const TextEntryState& entry = textEntryState();
  if (entry.editing == 0) return false;
  return control == nullptr || control == entry.control;
}

ControlRecord* getTextEntryControl() { return textEntryState().editing != 0 ? textEntryState().control : nullptr; }

void beginTextEntry(ControlRecord& control) {
  if (!isEntryFieldKind(control.kind)) return;
  // There is one shared state, so a field still being edited is written back before its copy is
  // overwritten.
  endTextEntry();
  TextEntryState& entry = textEntryState();
  entry.control = &control;
  entry.editing = 1;
  entry.caret = 0;
  entry.kind = control.kind;
  entry.firstDigit = 0;
  entry.value = control.value != nullptr ? *control.value : 0;
  if (control.kind == kControlTextEntry) {
    entry.minimum = 0;
    entry.maximum = 0;
    // The caption buffer holds maxLength characters; never read past them.
    const size_t length = control.caption != nullptr ? strnlen(control.caption, captionCapacity(control)) : 0;
    entry.text.assign(control.caption != nullptr ? control.caption : "", length);
  } else if (control.kind == kControlNumberEntry) {
    // With this set, typing 5 over 12 gives 5 and not 125.
    entry.firstDigit = 1;
    entry.maximum = control.maximum;
    entry.minimum = control.minimum;
    entry.text = std::to_string(entry.value);
  } else {
    entry.text = getPopupItemText(control.items, entry.value);
  }
  blinkTextEntryCaret(1, 1);
}

int16_t endTextEntry() {
  TextEntryState& entry = textEntryState();
  if (entry.editing == 0) return 0;
  // The commit has to come while editing is still set, because commitTextEntry does nothing once
  // it is 0.
  commitTextEntry();
  entry.editing = 0;
  if (entry.control != nullptr) setControlFlags(*entry.control, kControlRedraw | kControlErase, true);
  return 1;
}

void commitTextEntry() {
  TextEntryState& entry = textEntryState();
  if (entry.editing == 0 || entry.control == nullptr) return;
  ControlRecord& control = *entry.control;
  if (entry.kind == kControlTextEntry && control.caption != nullptr) {
    // With a maxLength of 8, a text of 10 characters keeps its first 8 and the terminator goes to
    // index 8, the ninth byte of the buffer.
    const size_t length = std::min(entry.text.size(), captionCapacity(control));
    std::memcpy(control.caption, entry.text.data(), length);
    control.caption[length] = '\0';
  } else if (entry.kind == kControlNumberEntry && control.value != nullptr) {
    *control.value = static_cast<uint8_t>(entry.value & 0xFF);
  }
}

void cancelTextEntry() { textEntryState().editing = 0; }

void forwardKeyToTextEntry(int32_t key) {
  if (textEntryState().editing != 0) handleTextEntryKey(key);
}

}  // namespace vostrel
