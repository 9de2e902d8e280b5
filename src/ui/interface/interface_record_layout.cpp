/*
 * Carries the fields of the interface definition records between a FixedRecord and the structs, at
 * fixed byte offsets. Each function names a field once by offset and reference, and the record's
 * field call does the transfer, so the same code runs in both directions. Bools, signed characters
 * and colours go through small helpers that turn them into unsigned bytes. layOutElement handles
 * the common part and then picks the one function for the element's kind, since bytes from 52 on
 * mean different things for each kind.
 */
#include "ui/interface/interface_record_layout.h"

namespace vostrel {

namespace {

// Goes through a byte because a bool is not passed to the record directly. Reading turns a nonzero
// byte into true, so a 5 in the file becomes true and would be written back as 1.
void flag(FixedRecord& record, size_t at, bool& value) {
  uint8_t byte = value ? 1 : 0;
  record.field(at, byte);
  value = byte != 0;
}

// Passes the same bits as an unsigned byte, so -1 travels as 255 and comes back as -1.
void signedByte(FixedRecord& record, size_t at, int8_t& value) {
  uint8_t byte = static_cast<uint8_t>(value);
  record.field(at, byte);
  value = static_cast<int8_t>(byte);
}

// Touches three bytes only. Colour groups lie 4 bytes apart, and the fourth byte, at + 3, is left
// out.
void colour(FixedRecord& record, size_t at, QviColour& value) {
  record.field(at, value.red);
  record.field(at + 1, value.green);
  record.field(at + 2, value.blue);
}

void layOutButton(FixedRecord& record, QviButtonFields& button) {
  record.field(52, button.pictureSlot);
  record.field(88, button.font);
  record.field(92, button.highlightFont);
  record.field(96, button.disabledFont);
  record.field(196, button.captionList);
  record.field(232, button.captionIndex);
  record.field(236, button.secondList);
  record.field(272, button.secondIndex);
  // A single byte, so 277 to 279 are not laid out and the next number starts at 280.
  signedByte(record, 276, button.hotKey);
  record.field(280, button.groupOrFirstFrame);
}

void layOutTextEntry(FixedRecord& record, QviTextEntryFields& entry) {
  colour(record, 52, entry.background);
  colour(record, 56, entry.frame);
  colour(record, 60, entry.caret);
  record.field(104, entry.font);
  record.field(144, entry.linkedScrollBarId);
  record.field(180, entry.maxLength);
  flag(record, 184, entry.numeric);
  flag(record, 185, entry.linked);
  flag(record, 186, entry.startsDisabled);
  record.field(188, entry.minimum);
  record.field(192, entry.maximum);
}

void layOutScrollBar(FixedRecord& record, QviScrollBarFields& bar) {
  record.field(52, bar.pictureSlot);
  record.field(88, bar.minimum);
  record.field(92, bar.maximum);
  record.field(96, bar.pageStep);
  flag(record, 100, bar.takesKeys);
}

void layOutScrollingText(FixedRecord& record, QviScrollingTextFields& text) {
  record.field(52, text.rowFont);
  record.field(56, text.selectedFont);
  record.field(124, text.backgroundPicture);
  colour(record, 160, text.fill);
  colour(record, 164, text.frame);
  colour(record, 168, text.selection);
  flag(record, 172, text.linked);
  record.field(176, text.linkedScrollBarId);
  record.field(212, text.backgroundMode);
  // The four bytes at 216 are passed over, and visibleRows has no place in the record.
  record.field(220, text.rowHeight);
}

void layOutTextLabel(FixedRecord& record, QviTextLabelFields& label) {
  record.field(52, label.textList);
  record.field(88, label.textIndex);
  record.field(92, label.font);
}

void layOutCounter(FixedRecord& record, QviCounterFields& counter) {
  record.field(52, counter.pictureSlot);
  record.field(104, counter.figureFont);
  record.field(140, counter.drawer);
  record.field(144, counter.figureX);
  record.field(148, counter.figureY);
  record.field(152, counter.pictureX);
  record.field(156, counter.pictureY);
}

void layOutFrame(FixedRecord& record, QviFrameFields& frame) {
  colour(record, 52, frame.colours[0]);
  colour(record, 56, frame.colours[1]);
  colour(record, 60, frame.colours[2]);
}

// Written out instead of looped because the spacing is uneven: the first two values are 36 bytes
// apart, the others 4.
void layOutCustom(FixedRecord& record, QviCustomFields& custom) {
  record.field(52, custom.values[0]);
  record.field(88, custom.values[1]);
  record.field(92, custom.values[2]);
  record.field(96, custom.values[3]);
  record.field(100, custom.values[4]);
}

}  // namespace

void layOutElement(FixedRecord& record, QviElement& element) {
  record.field(0, element.id);
  record.field(36, element.kind);
  record.field(40, element.look);
  // kind has to be transferred before this test, because when reading it comes from the record
  // itself. A kind such as 9 stops here, leaving width, height and the kind's fields as they were.
  if (element.kind < kElementButton || element.kind > kElementCustom) return;
  record.field(44, element.width);
  record.field(48, element.height);
  switch (element.kind) {
    case kElementButton: layOutButton(record, element.button); break;
    case kElementTextEntry: layOutTextEntry(record, element.textEntry); break;
    case kElementScrollBar: layOutScrollBar(record, element.scrollBar); break;
    case kElementScrollingText: layOutScrollingText(record, element.scrollingText); break;
    case kElementTextLabel: layOutTextLabel(record, element.textLabel); break;
    case kElementCounter: layOutCounter(record, element.counter); break;
    case kElementFrame: layOutFrame(record, element.frame); break;
    // After the range test above, only kElementCustom can arrive here.
    default: layOutCustom(record, element.custom); break;
  }
}

void layOutPanelHead(FixedRecord& record, QviPanel& panel) {
  record.field(0, panel.id);
  record.field(36, panel.x);
  record.field(40, panel.y);
  flag(record, 44, panel.moveEvents);
  flag(record, 45, panel.timerEvents);
  // Byte 46, between the timer and key switches, is not laid out; layOutStyle skips byte 198 in
  // the same way.
  flag(record, 47, panel.keyEvents);
  record.field(48, panel.controlCount);
}

void layOutControl(FixedRecord& record, PanelControl& control) {
  record.field(0, control.elementId);
  record.field(36, control.number);
  record.field(40, control.x);
  record.field(44, control.y);
  record.field(48, control.z);
  record.field(52, control.textList);
  record.field(88, control.textIndex);
}

void layOutStyle(FixedRecord& record, QviStyle& style) {
  record.field(0, style.id);
  record.field(36, style.kind);
  for (size_t i = 0; i < style.source.size(); ++i) record.field(40 + 4 * i, style.source[i]);
  // Three groups at 184, 188 and 192, ending just before the switches at 196.
  for (size_t i = 0; i < style.colours.size(); ++i) colour(record, 184 + 4 * i, style.colours[i]);
  flag(record, 196, style.moveEvents);
  flag(record, 197, style.timerEvents);
  flag(record, 199, style.keyEvents);
  record.field(200, style.elementId);
}

// QviTextList keeps its count in 16 bits, which cannot bind to this reference, so the caller
// supplies a 32-bit variable of its own.
void layOutTextListCount(FixedRecord& record, int32_t& count) { record.field(36, count); }

}  // namespace vostrel
