#include "ui/controls/text_entry_control.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "gfx/rect_clipping.h"
#include "gfx/system/graphics_system.h"
#include "platform/clock/millisecond_clock.h"
#include "ui/control_table/control_draw_contexts.h"
#include "ui/control_table/control_repaint.h"
#include "ui/controls/inner_area_clip.h"
#include "ui/input/input_event_sending.h"
#include "ui/interface/interface_manager.h"
#include "ui/input/key_codes.h"
#include "ui/controls/scroll_bar_control.h"

namespace vostrel {

namespace {

constexpr int32_t kLongestText = kControlTextBytes - 1;  // the buffer keeps room for its NUL
constexpr int32_t kFirstPrintable = 32;
constexpr int32_t kLastPrintable = 126;
constexpr int32_t kTextConfirmedFlag = 0x01;  // the event's flags after Enter

// An entry whose buffer could not be had when its panel opened has no text
// to edit or draw.
bool hasText(const PanelControl& entry) { return entry.textBuffer.size() >= static_cast<size_t>(kControlTextBytes); }

int32_t textLength(const PanelControl& entry) {
  return hasText(entry) ? static_cast<int32_t>(strnlen(entry.textBuffer.data(), kLongestText)) : 0;
}

std::string entryText(const PanelControl& entry) {
  return hasText(entry) ? std::string(entry.textBuffer.data(), static_cast<size_t>(textLength(entry))) : std::string();
}

void setText(PanelControl& entry, const char* text) {
  if (!hasText(entry)) return;
  const size_t length = strnlen(text, kLongestText);
  std::memcpy(entry.textBuffer.data(), text, length);
  entry.textBuffer[length] = '\0';
}

// The text read as a decimal number, 0 when it holds none.
int64_t textNumber(const PanelControl& entry) { return std::strtoll(entryText(entry).c_str(), nullptr, 10); }

// The scroll bar that follows a linked numeric entry; null when there is none.
PanelControl* linkedBar(const PanelControl& entry) {
  PanelControl* bar = entry.partner;
  const bool follows = entry.element->textEntry.linked && bar != nullptr && bar->element != nullptr &&
                       bar->element->kind == kElementScrollBar;
  return follows ? bar : nullptr;
}

// The bar takes the entry's range, steps by one and shows the number.
void moveBarToNumber(PanelControl& bar, const QviTextEntryFields& range, int64_t number) {
  QviScrollBarFields& barFields = bar.element->scrollBar;
  barFields.minimum = range.minimum;
  barFields.maximum = range.maximum;
  barFields.pageStep = 1;
  bar.value = saturate32(number);
  repaintControl(bar);
  setScrollBarState(bar, kControlNormal);
}

// Only digits and the minus sign count, and only while the number stays in
// range; a minus sign starts the number afresh.
void typeIntoNumber(PanelControl& entry, char character) {
  const QviTextEntryFields& fields = entry.element->textEntry;
  const int64_t oldNumber = textNumber(entry);
  int64_t number = oldNumber;
  if (character == '-') {
    setText(entry, "-");
  } else if (character >= '0' && character <= '9') {
    const int32_t length = textLength(entry);
    entry.textBuffer[static_cast<size_t>(length)] = character;
    entry.textBuffer[static_cast<size_t>(length) + 1] = '\0';
    number = textNumber(entry);
    if (number > fields.maximum || number < fields.minimum) {
      entry.textBuffer[static_cast<size_t>(length)] = '\0';
      number = oldNumber;
    }
  } else {
    return;
  }
  if (PanelControl* bar = linkedBar(entry)) moveBarToNumber(*bar, fields, number);
}

// False when the text is full (or missing): the character is refused.
bool typeCharacter(PanelControl& entry, char character) {
  const QviTextEntryFields& fields = entry.element->textEntry;
  const int32_t length = textLength(entry);
  if (!hasText(entry) || length >= std::min(fields.maxLength, kLongestText)) return false;
  if (fields.numeric) {
    typeIntoNumber(entry, character);
  } else {
    entry.textBuffer[static_cast<size_t>(length)] = character;
    entry.textBuffer[static_cast<size_t>(length) + 1] = '\0';
  }
  return true;
}

void eraseLastCharacter(PanelControl& entry) {
  const int32_t length = textLength(entry);
  if (length > 0) entry.textBuffer[static_cast<size_t>(length) - 1] = '\0';
}

void leaveEntry(InterfaceManager& manager, PanelControl& entry) {
  manager.setControlState(entry, kControlNormal);
  if (manager.input.focus.refersTo(entry)) manager.input.focus.clear();
}

// A numeric entry left empty, or with a lone minus sign, has no number to
// confirm and takes back the text it had when it took the focus.
void confirmText(InterfaceManager& manager, PanelControl& entry) {
  if (entry.element->textEntry.numeric && hasText(entry)) {
    const std::string text = entryText(entry);
    if (text.empty() || text == "-") setText(entry, manager.input.savedText.data());
    if (PanelControl* bar = linkedBar(entry)) {
      bar->value = saturate32(textNumber(entry));
      repaintControl(*bar);
    }
  }
  leaveEntry(manager, entry);
}

// The linked bar keeps the last number typed.
void cancelText(InterfaceManager& manager, PanelControl& entry) {
  setText(entry, manager.input.savedText.data());
  leaveEntry(manager, entry);
}

void reportKey(const InterfaceManager& manager, const QviPanel& panel, const PanelControl& entry, int32_t key,
               int32_t flags) {
  int32_t x = 0;
  int32_t y = 0;
  cursorScreenPosition(manager, x, y);
  InputEvent event = pointerEvent(kEventTextKey, x, y, flags, platform::currentMilliseconds());
  event.elementId = entry.elementId;
  event.number = entry.number;
  event.extra = key;
  sendToPanel(panel, event);
}

// The block caret shows in the blink's visible phase while the entry has the focus.
void drawCaret(GraphicsSystem& graphics, int32_t destination, const PanelControl& entry, int32_t x, int32_t y,
               int32_t width, int32_t height) {
  const QviColour& caret = entry.element->textEntry.caret;
  if (entry.value != 1 || entry.state != kControlHighlighted || isNoColour(caret)) return;
  graphics.qvgsFillRectRgb(destination, x, y, width, height, caret.red, caret.green, caret.blue);
}

// Look 6: the first line that fits, with room left for the caret after it.
void drawSingleLine(GraphicsSystem& graphics, int32_t destination, int32_t x, int32_t y, const PanelControl& entry) {
  const int32_t font = entry.element->textEntry.font;
  const int32_t spaceWidth = graphics.qvgsGetTextWidth(font, " ");
  const int32_t lineHeight = graphics.qvgsGetTextHeight(font, "Ay");
  std::string wrapped;
  graphics.qvgsWrapText(font, entryText(entry).c_str(), wrapped, entry.element->width - 4 - spaceWidth,
                        lineHeight + 1);
  const int32_t textWidth = graphics.qvgsGetTextWidth(font, wrapped.c_str());
  drawCaret(graphics, destination, entry, x + textWidth + 3, y + 2, spaceWidth, lineHeight);
  graphics.qvgsDrawText(font, destination, x + 2, y + 2, wrapped.c_str(), 0, 0);
}

// Look 7: one line per page, one pixel apart, the caret after the last line.
void drawWrappedLines(GraphicsSystem& graphics, int32_t destination, int32_t x, int32_t y,
                      const PanelControl& entry) {
  const int32_t font = entry.element->textEntry.font;
  const std::string text = entryText(entry);
  const int32_t spaceWidth = graphics.qvgsGetTextWidth(font, " ");
  const int32_t lineHeight = graphics.qvgsGetTextHeight(font, text.c_str());
  std::string wrapped;
  const int32_t pages = graphics.qvgsWrapText(font, text.c_str(), wrapped, entry.element->width - 4, lineHeight + 1);
  int32_t top = y + 2;
  std::string page;
  for (int32_t index = 0; index < pages; ++index) {
    graphics.qvgsGetTextPage(index, wrapped.c_str(), page);
    const int32_t pageHeight = graphics.qvgsGetTextHeight(font, page.c_str());
    if (index == pages - 1) {
      drawCaret(graphics, destination, entry, x + graphics.qvgsGetTextWidth(font, page.c_str()) + 3, top, spaceWidth,
                pageHeight);
    }
    graphics.qvgsDrawText(font, destination, x + 2, top, page.c_str(), 0, 0);
    top += pageHeight + 1;
  }
}

}  // namespace

bool uiInitTextEntry(PanelControl& control) {
  control.state = control.element->textEntry.startsDisabled ? kControlDisabled : kControlHidden;
  control.enabled = false;
  return true;
}

bool uiChooseTextEntryDrawer(QviPanel& /*panel*/, PanelControl& control, OverlayAttributes& content,
                             bool& transparent) {
  const QviElement& element = *control.element;
  if (element.look != kLookSingleLineEntry && element.look != kLookWrappedEntry) return false;
  content = controlDrawing<uiDrawTextEntry>(control);
  transparent = element.look == kLookWrappedEntry || isNoColour(element.textEntry.background);
  return true;
}

bool uiTextEntryKey(InterfaceManager& manager, QviPanel& panel, PanelControl& control, int32_t key) {
  if (control.element->textEntry.startsDisabled) {
    control.enabled = false;
    return false;
  }
  int32_t flags = 0;
  if (key >= kFirstPrintable && key <= kLastPrintable) {
    if (!typeCharacter(control, static_cast<char>(key))) return false;
  } else if (key == kKeyBackspace) {
    eraseLastCharacter(control);
  } else if (key == kKeyEnter) {
    confirmText(manager, control);
    flags = kTextConfirmedFlag;
  } else if (key == kKeyHome) {
    setText(control, "");
  } else if (key == kKeyEscape) {
    cancelText(manager, control);
  }
  reportKey(manager, panel, control, key, flags);
  // The callback may have closed the panel.
  if (isStillOpen(manager, &panel)) repaintControl(control);
  return true;
}

void uiDrawTextEntry(int32_t destination, int32_t x, int32_t y, int32_t partX, int32_t partY, int32_t partW,
                     int32_t partH, PanelControl& control, GraphicsSystem& graphics) {
  const QviElement& element = *control.element;
  const QviTextEntryFields& fields = element.textEntry;
  graphics.qvgsSetClipRect(x + partX, y + partY, partW, partH);
  if (!isNoColour(fields.background)) {
    graphics.qvgsFillRectRgb(destination, x, y, element.width, element.height, fields.background.red,
                             fields.background.green, fields.background.blue);
  }
  if (!isNoColour(fields.frame)) {
    graphics.qvgsFrameRectRgb(destination, x, y, element.width, element.height, fields.frame.red, fields.frame.green,
                              fields.frame.blue);
  }
  if (clipToInnerArea(graphics, x, y, element.width, element.height, partX, partY, partW, partH)) {
    if (element.look == kLookSingleLineEntry) {
      drawSingleLine(graphics, destination, x, y, control);
    } else {
      drawWrappedLines(graphics, destination, x, y, control);
    }
  }
  graphics.qvgsSetClipRect(0, 0, 0, 0);
}

}  // namespace vostrel
