/*
 * Draws the current screen's controls and keeps their drawn state in step with the requested one.
 * Full passes walk the table and call drawControl, which hands a control to the drawing routine of
 * its kind. A control of width or height 0 is not drawn, so drawScreenControls measures those of
 * width 0 first, while redrawScreenControls takes the sizes as they stand. Both passes suppress
 * the single repaints in favour of one for the whole screen, which drawScreenControls may leave to
 * its caller.
 */
#include "ui/screen/screen_controls/control_drawing.h"

#include <algorithm>
#include <optional>
#include <string>

#include "gfx/system/ready_graphics.h"
#include "ui/file_list/file_list.h"
#include "ui/popup_menu/popup_menu.h"
#include "ui/screen/screen_controls/control_flags.h"
#include "ui/screen/screen_controls/control_kind_drawing.h"
#include "ui/screen/screen_dispatch.h"
#include "ui/screen/screen_pages.h"
#include "ui/screen/screen_pictures.h"
#include "ui/screen/screen_state.h"
#include "ui/screen/text_entry/text_entry_fields.h"

namespace vostrel {

namespace {

constexpr int32_t kMeasureFont = 0;
// A static text is measured with room for its shadow and a margin.
constexpr int16_t kStaticTextExtraWidth = 28;
constexpr int16_t kStaticTextHeight = 30;
// A number entry is wide enough for at least this many digits.
constexpr int16_t kMinimumNumberDigits = 3;
// Entry fields draw their box and its shadow beyond their rectangle, and page
// controls may be such fields: these repaint that margin too, or the end of
// an entry would leave the edit fill's last rows on the screen.
constexpr int32_t kBoxRepaintMargin = 9;

// A control just asked to hide still has another drawn state, so it is drawn once more and can be
// erased; after that it is skipped.
bool hiddenInBothStates(const ControlRecord& control) {
  return control.requestedState == kControlStateHidden && control.drawnState == kControlStateHidden;
}

bool isPageControl(const ControlRecord& control) {
  return control.id >= kEveryPageId && control.id <= kLastPageId;
}

// Counts by widening a limit of nines: 250 passes 9 and 99 and stops at 999, giving 3. A negative
// value gives 1. The limit is 32-bit because 32767 drives it up to 99999.
int16_t decimalDigits(int16_t value) {
  int16_t digits = 1;
  for (int32_t limit = 9; value > limit; limit = limit * 10 + 9) ++digits;
  return digits;
}

// How many "M" characters wide an entry field is; 0 for the other kinds.
int16_t widthInCharacters(const ControlRecord& control) {
  switch (control.kind) {
    case kControlTextEntry: return control.maxLength;
    case kControlNumberEntry: return std::max(decimalDigits(control.maximum), kMinimumNumberDigits);
    case kControlPopupList:
    case kControlFixedPopupList: return measurePopupMenu(control.items).textLength;
    default: break;
  }
  return 0;
}

struct TextSize {
  int16_t w = 0;
  int16_t h = 0;
};

// Nothing for a text the font cannot show.
std::optional<TextSize> measureText(const char* text) {
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr || text == nullptr) return std::nullopt;
  TextSize size;
  if (!graphics->qvgsMeasureBitmapText(text, kMeasureFont, &size.w, &size.h)) return std::nullopt;
  return size;
}

void repaintControl(GraphicsSystem& graphics, const ControlRecord& control) {
  const ScreenRect area = controlDrawnArea(control);
  graphics.qvgsInvalidateRect(area.x, area.y, area.w, area.h);
}

void drawKind(GraphicsSystem& graphics, ControlRecord& control) {
  switch (control.kind) {
    case kControlTextEntry:
    case kControlNumberEntry:
    case kControlPopupList:
    case kControlFixedPopupList: drawEntryField(graphics, control); break;
    case kControlPictureButton: drawButton(graphics, control); break;
    case kControlCaptionedButton: drawCaptionedButton(graphics, control); break;
    case kControlOptionButton: drawOptionButton(graphics, control); break;
    case kControlStaticText: drawStaticText(graphics, control); break;
    case kControlFileList:
      if (control.drawnState != kControlStateHidden) {
        showFileList(control.id, kScreenWorkPicture, control.x, control.y);
      }
      break;
    case kControlStatusText: drawStatusText(graphics, control); break;
    default: break;
  }
}

// Kinds whose pixels belong to others: only their state follows.
bool drawnByOthers(int16_t kind) { return kind == kControlMapView || kind == kControlFileListScrollBar; }

}  // namespace

ScreenRect controlDrawnArea(const ControlRecord& control) {
  // The entry box is 8 pixels wider than the field and its shadow lies 1 further out, hence 9: a
  // field 100 wide repaints 109.
  const int32_t margin = isPageControl(control) || isEntryFieldKind(control.kind) ? kBoxRepaintMargin : 0;
  return {control.x, control.y, control.w + margin, control.h + margin};
}

void drawScreenControls(int16_t resetHover) {
  ScreenState& screen = screenState();
  GraphicsSystem* graphics = readyGraphicsSystem();
  {
    // The inner block ends this lock before the screen is invalidated; drawControl takes a
    // DisplayLock of its own inside it.
    const DisplayLock lock(graphics);
    forEachControl(screen.table, [&](ControlRecord& control) {
      if (control.kind == kControlMapView) {
        const ScreenRect map = mapWindowRect();
        control.x = static_cast<int16_t>(map.x);
        control.y = static_cast<int16_t>(map.y);
        control.w = static_cast<int16_t>(map.w);
        control.h = static_cast<int16_t>(map.h);
      }
      // Cleared before drawing, since these bits choose the hover and pressed looks.
      if (resetHover != 0) setControlFlags(control, kControlHover | kControlArmed, false);
      if (control.w == 0) measureControl(control);
      if (!hiddenInBothStates(control)) drawControl(control, true);
    });
  }
  // Opening a screen repaints it by itself.
  if (resetHover == 0 && graphics != nullptr) graphics->qvgsInvalidateScreen(0);
}

void redrawScreenControls(bool takeLock) {
  GraphicsSystem* graphics = readyGraphicsSystem();
  const DisplayLockUnlessHeld lock(graphics, !takeLock);
  forEachControl(screenState().table, [](ControlRecord& control) {
    if (!hiddenInBothStates(control)) drawControl(control, true);
  });
  if (graphics != nullptr) graphics->qvgsInvalidateScreen(0);
}

void refreshScreenControls(bool takeLock) {
  const DisplayLockUnlessHeld lock(readyGraphicsSystem(), !takeLock);
  pollControlStates();
}

void measureControl(ControlRecord& control) {
  if (screenState().active == 0) return;
  // Starts from 0 so that a text that cannot be measured leaves the control undrawn, to be tried
  // again by the next drawScreenControls.
  control.w = 0;
  if (control.kind == kControlStaticText) {
    if (const std::optional<TextSize> size = measureText(control.caption)) {
      // A text 60 wide makes a control 88 wide; the height is fixed, whatever was measured.
      control.w = static_cast<int16_t>(size->w + kStaticTextExtraWidth);
      control.h = kStaticTextHeight;
    }
    return;
  }
  const int16_t characters = widthInCharacters(control);
  if (characters <= 0) return;
  // A text entry with maxLength 12 gets the width of twelve M's, whatever text it holds now.
  if (const std::optional<TextSize> size = measureText(std::string(static_cast<size_t>(characters), 'M').c_str())) {
    control.w = size->w;
    control.h = size->h;
  }
}

void drawControl(ControlRecord& control, bool noInvalidate) {
  if (control.w == 0 || control.h == 0) return;
  if (drawnByOthers(control.kind)) {
    // Hit tests read drawnState, so it must follow here too although nothing is drawn.
    control.drawnState = control.requestedState;
    setControlFlags(control, kControlRedraw, false);
    return;
  }
  GraphicsSystem* graphics = readyGraphicsSystem();
  const DisplayLock lock(graphics);
  if (graphics != nullptr && !noInvalidate) repaintControl(*graphics, control);
  // Set before drawKind, because the drawing routines choose their look, or erase, by drawnState.
  // It follows even when no graphics system is ready.
  control.drawnState = control.requestedState;
  if (graphics != nullptr) drawKind(*graphics, control);
  // The erase bit has to last until here: drawEntryField reads it to wipe the old text.
  setControlFlags(control, kControlRedraw | kControlErase, false);
}

}  // namespace vostrel
