#include <algorithm>
#include <string>

#include "gfx/system/ready_graphics.h"
#include "gfx/text/bitmap_font_layout.h"
#include "gfx/text/bitmap_font_state.h"
#include "gfx/text/text_alignment.h"
#include "ui/popup_menu/popup_menu.h"
#include "ui/screen/screen_controls/control_kind_drawing.h"
#include "ui/screen/text_entry/text_entry.h"
#include "ui/screen/text_entry/text_entry_fields.h"
#include "ui/interface/ui_colours.h"

namespace vostrel {

namespace {

// The text stands this far inside the field's box.
constexpr int32_t kFieldInset = 4;
// The caret's area invalidated when only the caret changes.
constexpr int32_t kCaretAreaSide = 20;
// Ticks between caret toggles: a period of 20 ticks of 25 ms.
constexpr int16_t kCaretToggleTicks = 10;

// Each kind of field shows it is being edited in its own colours. What is
// typed stands out from the fill by at least 3 to 1: a text in dark green on
// the yellow (mid green stood at 2.3 to 1) and a number in white on the red
// (olive stood at 2.1 to 1).
struct EntryColours {
  const UiColour& text;
  const UiColour& blink;
  const UiColour& fill;
};

EntryColours entryColours(int16_t kind) {
  const UiColourTable& colours = uiColours();
  if (kind == kControlNumberEntry) return {colours.colourWhite, colours.colourYellow, colours.colourRed};
  if (isListFieldKind(kind)) return {colours.colourGreen, colours.colourOlive, colours.colourMidGreen};
  return {colours.colourDarkGreen, colours.colourRed, colours.colourYellow};
}

struct FieldPainter {
  GraphicsSystem& graphics;
  int32_t picture;
  const ControlRecord& control;

  int32_t innerX() const { return control.x + kFieldInset; }
  int32_t innerY() const { return control.y + kFieldInset; }

  void fill(const UiColour& colour) const {
    graphics.qvgsFillRect(picture, colour.packed, innerX(), innerY(), control.w, control.h, 0);
  }
  void write(const char* text, int32_t x, const UiColour& colour, int32_t alignment) const {
    graphics.qvgsDrawBitmapText(kBitmapFontPicture, picture, text, x, innerY(), colour.packed,
                                uiColours().colourBlack.packed, kEntryFont, true, alignment, kNoBackground);
  }
  // Numbers stand right-aligned where the field shows them when not edited:
  // a number as wide as the field then fills the inner rectangle and no
  // more. Texts stand at its left.
  void writeField(const char* text, const UiColour& colour) const {
    if (control.kind == kControlNumberEntry) {
      write(text, numberEntryRightEdge(graphics, control, text, kEntryFont), colour, kBitmapAlignRightEdge);
    } else {
      write(text, innerX(), colour, kBitmapAlignLeft);
    }
  }
  void invalidateInner() const { graphics.qvgsInvalidateRect(innerX(), innerY(), control.w, control.h); }
};

// The caret shows the character under it in the blinking colour, or an
// underscore where there is none to show.
void drawCaret(const FieldPainter& painter, const std::string& text, int16_t caret, const UiColour& colour,
               int16_t full) {
  const size_t at = std::min(static_cast<size_t>(std::max<int16_t>(caret, 0)), text.size());
  int16_t before = 0;
  painter.graphics.qvgsMeasureBitmapText(text.substr(0, at).c_str(), kEntryFont, &before, nullptr);
  const bool blankOrEnd = at == text.size() || text[at] == ' ';
  const char glyph[] = {blankOrEnd ? '_' : text[at], '\0'};
  const int32_t x = painter.innerX() + before;
  painter.write(glyph, x, colour, kBitmapAlignLeft);
  if (full == 0) painter.graphics.qvgsInvalidateRect(x, painter.innerY(), kCaretAreaSide, kCaretAreaSide);
}

}  // namespace

void blinkTextEntryCaret(int16_t force, int16_t full) {
  TextEntryState& entry = textEntryState();
  if (entry.editing == 0) return;
  if (force != 0) {
    entry.blinkCount = 0;
    entry.caretPhase = 1;
    drawTextEntry(1, entry.caret, full);
    return;
  }
  if (++entry.blinkCount < kCaretToggleTicks) return;
  entry.blinkCount = 0;
  entry.caretPhase = entry.caretPhase != 0 ? 0 : 1;
  drawTextEntry(entry.caretPhase, entry.caret, 0);
}

void drawTextEntry(int16_t phase, int16_t caret, int16_t full) {
  TextEntryState& entry = textEntryState();
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (entry.editing == 0 || entry.control == nullptr || graphics == nullptr) return;
  const DisplayLock lock(graphics);
  // The caret is placed by measuring, which needs the glyph widths that
  // drawing would only scan later.
  graphics->qvgsPrepareBitmapFont(kBitmapFontPicture);
  const ControlRecord& control = *entry.control;
  const FieldPainter painter{*graphics, entry.picture, control};
  const EntryColours colours = entryColours(entry.kind);
  const UiColour& blinking = phase != 0 ? colours.blink : colours.text;
  if (full != 0) {
    // A list field shows the item its byte holds, whatever changed it.
    if (isListFieldKind(entry.kind)) {
      entry.text = getPopupItemText(control.items, control.value != nullptr ? *control.value : entry.value);
    }
    painter.fill(colours.fill);
    painter.writeField(entry.text.c_str(), colours.text);
    painter.invalidateInner();
  }
  if (entry.kind == kControlTextEntry) {
    drawCaret(painter, entry.text, caret, blinking, full);
    return;
  }
  // Numbers and list fields flash as a whole.
  painter.fill(colours.fill);
  painter.writeField(entry.text.c_str(), blinking);
  painter.invalidateInner();
}

}  // namespace vostrel
