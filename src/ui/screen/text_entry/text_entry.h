#pragma once

#include <cstdint>
#include <string>

#include "ui/control_table/control_record.h"

namespace vostrel {

// The one entry field of the current screen being edited from the keyboard:
// a text entry edits its string, a number entry its byte, a list field steps
// its byte through its items. A text entry's caption buffer must hold
// maxLength + 1 bytes: the entry keeps at most maxLength characters and
// writes them back with their terminator.
struct TextEntryState {
  int16_t picture = 0;  // the picture the edited field is drawn on
  int16_t editing = 0;
  int16_t kind = 0;
  int16_t maximum = 0;
  int16_t minimum = 0;
  int16_t firstDigit = 0;  // number entry: the next digit replaces the value
  int16_t caret = 0;
  int16_t value = 0;
  std::string text;
  ControlRecord* control = nullptr;
  int16_t blinkCount = 0;
  int16_t caretPhase = 0;
};

TextEntryState& textEntryState();

void setTextEntryPicture(int16_t picture);
// With null, whether an entry is in progress; else whether that control is
// the one being edited.
bool isTextEntryActive(const ControlRecord* control = nullptr);
ControlRecord* getTextEntryControl();
void beginTextEntry(ControlRecord& control);
// 0 when nothing is edited; else writes the value back and ends: 1.
int16_t endTextEntry();
// Writes the typed value into the control without ending the entry.
void commitTextEntry();
// Ends without writing anything back.
void cancelTextEntry();
void forwardKeyToTextEntry(int32_t key);
void handleTextEntryKey(int32_t key);
bool isAllowedEntryCharacter(int32_t key);
// 1 when another field of the screen took the focus, else 0.
int16_t moveTextEntryFocus(int16_t backwards);
// The next field that can be edited after (or before) `control`, wrapping;
// null when the screen has none.
ControlRecord* findNextEntryField(const ControlRecord* control, int16_t backwards);
// The caret's blink from the tick; `force` draws at once with the caret shown.
void blinkTextEntryCaret(int16_t force, int16_t full);
void drawTextEntry(int16_t phase, int16_t caret, int16_t full);

}  // namespace vostrel
