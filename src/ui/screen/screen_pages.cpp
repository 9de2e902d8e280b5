/*
 * Switches a screen between pages of controls that share one table, and turns its modal mode on
 * and off. A control's id tells which page it belongs to, so showing a page means hiding and
 * erasing the controls with other page ids, then drawing those with the chosen one. Leaving modal
 * mode hides the page controls again and hands the area back to the map. Both work on the picture
 * under the display lock and end by invalidating the whole screen once.
 */
#include "ui/screen/screen_pages.h"

#include "gfx/system/ready_graphics.h"
#include "rules/map/map_view_services.h"
#include "ui/screen/screen_controls/control_drawing.h"
#include "ui/screen/screen_controls/control_flags.h"
#include "ui/screen/screen_pictures.h"
#include "ui/screen/screen_state.h"
#include "ui/screen/text_entry/text_entry_fields.h"
#include "ui/screen/text_entry/text_entry.h"

namespace vostrel {

namespace {

constexpr int16_t kFirstPage = 1;
constexpr int16_t kLastPage = 6;
// The editor pages' record buttons (next, previous, new, copy, paste,
// delete, paste all) belong to the pages that show records.
constexpr int16_t kFirstRecordButtonId = 36;
constexpr int16_t kLastRecordButtonId = 43;
// A hidden page field's box, its frame and the text that may stand out of it.
constexpr int16_t kPageFieldEraseMargin = 10;
constexpr int16_t kPageFieldEraseHeight = 24;
// The map window's area cleared when a page's dialog leaves it.
constexpr int32_t kModalAreaWidth = 817;
constexpr int32_t kModalAreaHeight = 623;
constexpr int32_t kMapWindowRedrawRequest = 13;
constexpr int32_t kWholeMapWindow = 2;

bool isPageId(int16_t id) { return id >= kFirstPageId && id <= kLastPageId; }

bool isEveryPageOrPageId(int16_t id) { return id == kEveryPageId || isPageId(id); }

bool isRecordButtonId(int16_t id) { return id >= kFirstRecordButtonId && id <= kLastRecordButtonId; }

// Page ids follow kEveryPageId directly: page 3 has the id three above it.
int16_t pageId(int16_t page) { return static_cast<int16_t>(kEveryPageId + page); }

void hidePageControl(ControlRecord& control) {
  // Both states are set and the redraw bit is dropped, so a poll that is answered hidden finds
  // nothing left to draw.
  control.requestedState = kControlStateHidden;
  control.drawnState = kControlStateHidden;
  setControlFlags(control, kControlRedraw, false);
}

bool isEntryFieldOrStatusText(const ControlRecord& control) {
  return isEntryFieldKind(control.kind) || control.kind == kControlStatusText;
}

ControlRecord* currentTable() { return screenState().active != 0 ? screenState().table : nullptr; }

}  // namespace

// Changes the records only; what the controls have already drawn stays on the picture until
// something clears it.
void resetPageControls(ControlRecord* table) {
  forEachControl(table, [](ControlRecord& control) {
    if (isEveryPageOrPageId(control.id) || isRecordButtonId(control.id)) hidePageControl(control);
  });
}

void resetScreenPageControls() { resetPageControls(currentTable()); }

void showControlPage(int16_t page) {
  ControlRecord* table = currentTable();
  if (table == nullptr || page < kFirstPage || page > kLastPage) return;
  GraphicsSystem* graphics = readyGraphicsSystem();
  const DisplayLock lock(graphics);
  const int16_t shown = pageId(page);
  // The other pages go first, so that their erased boxes do not wipe out
  // what the shown page draws where they overlap.
  forEachControl(table, [&](ControlRecord& control) {
    if (!isPageId(control.id) || control.id == shown) return;
    hidePageControl(control);
    // The height is fixed and does not follow the control's own: a field 100 wide has 110 by 24
    // pixels cleared from its top left corner.
    clearScreenRect(control.x, control.y, control.w + kPageFieldEraseMargin, kPageFieldEraseHeight, true);
  });
  forEachControl(table, [&](ControlRecord& control) {
    if (control.id != shown) return;
    control.requestedState = kControlStateNormal;
    control.drawnState = kControlStateNormal;
    // The two states are equal by now, so the redraw bit alone marks the control as needing to be
    // drawn.
    setControlFlags(control, kControlRedraw, true);
    drawControl(control, true);
  });
  if (graphics != nullptr) graphics->qvgsInvalidateScreen(0);
}

void setPageFieldsErase(int16_t erase, int16_t page) {
  // Without the range check, page 7 would match whatever control has the id seven above
  // kEveryPageId. An invalid page still reaches the fields of every page.
  const bool validPage = page >= kFirstPage && page <= kLastPage;
  forEachControl(currentTable(), [&](ControlRecord& control) {
    const bool onPage = control.id == kEveryPageId || (validPage && control.id == pageId(page));
    if (!onPage || !isEntryFieldOrStatusText(control)) return;
    setControlFlags(control, kControlRedraw, true);
    // Only the lowest bit of `erase` counts, so 2 clears the flag just as 0 does.
    setControlFlags(control, kControlErase, (erase & 1) != 0);
  });
}

int16_t isModalMode() { return screenState().modal; }

void setModalMode(int16_t on) {
  // Reduced to 0 or 1 so that any nonzero `on` equals a mode already on, and a repeated call
  // returns before touching the map or a text entry.
  const int16_t modal = on != 0 ? 1 : 0;
  ScreenState& screen = screenState();
  if (screen.modal == modal) return;
  GraphicsSystem* graphics = readyGraphicsSystem();
  {
    const DisplayLock lock(graphics);
    screen.modal = modal;
    if (modal != 0) {
      mapView().setMapShown(0);
      restoreDialogBackdrop(true);
    } else {
      // Text entry ends while the page's fields are still shown; they are hidden further down.
      endTextEntry();
      mapView().setMapShown(1);
      const ScreenRect map = mapWindowRect();
      // The size is fixed and only the corner comes from the map window. The redraw requested
      // below fills the cleared area with the map again.
      clearScreenRect(map.x, map.y, kModalAreaWidth, kModalAreaHeight, true);
      resetScreenPageControls();
      mapView().requestPanelRedraw(kMapWindowRedrawRequest, kWholeMapWindow);
    }
  }
  if (graphics != nullptr) graphics->qvgsInvalidateScreen(0);
}

}  // namespace vostrel
