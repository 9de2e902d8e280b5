/*
 * Runs the e-mail game list screen: its buttons, its selection and its redraws, all working on one
 * shared state. Opening the screen does not read the records; refreshEmailGameList does, and it
 * draws nothing by itself. Buttons and clicks change the state and then redraw through the `drawn`
 * mark, which otherwise makes a repeated draw return at once. The drawing is left to the rows
 * module, which gets the offset that centres the screen, and clicks are measured with the same
 * offset.
 */
#include "screens/email_list/email_list_screen.h"

#include "game/view/map_viewport.h"
#include "gfx/system/ready_graphics.h"
#include "rules/screen_services.h"
#include "screens/email_list/email_list_rows.h"
#include "ui/control_table/control_layout.h"
#include "ui/control_table/screen_buttons.h"
#include "ui/screen/command_areas.h"
#include "ui/screen/editor_pictures.h"
#include "ui/screen/screen_dispatch.h"
#include "ui/screen/screen_state.h"

namespace vostrel {

namespace {

constexpr const char* kEmailListButtonsEntry = "ButtonsStart.bmp";
constexpr int16_t kEmailListTitleScreen = 2;
constexpr int16_t kEmailListClearScreen = 1;

char emailListGoBackCaption[] = "Go Back";

// The three buttons share a line and a size. The last one ends before x 252, clear of the note
// that starts at 270.
constexpr ControlRecord emailListPictureButton(int16_t id, int16_t x, int16_t cellX, int16_t cellY) {
  return {.kind = kControlPictureButton, .id = id, .x = x, .y = 683, .w = 47, .h = 28, .cellX = cellX, .cellY = cellY};
}

ControlRecord emailListControls[] = {
    titleBarButton(kMinimiseControlId, 981, 61),
    titleBarButton(kExitControlId, 1001, 1),
    emailListPictureButton(kEmailListSelectionUp, 35, 70, 1),
    emailListPictureButton(kEmailListSelectionDown, 120, 118, 1),
    emailListPictureButton(kEmailListDelete, 205, 70, 117),
    {.kind = kControlCommandArea, .id = kEmailListArea, .x = 35, .y = 45, .w = 924, .h = 592},
    rightColumnButton(kEmailListGoBack, 675, emailListGoBackCaption),
    ControlRecord{},
};

struct EmailListOrigin {
  int32_t dx = 0;
  int32_t dy = 0;
};

EmailListOrigin emailListOrigin() {
  int16_t dx = 0;
  int16_t dy = 0;
  centringOffset(dx, dy);
  return {dx, dy};
}

int16_t emailListCount() { return static_cast<int16_t>(emailListState().records.size()); }

// Both ends are tested because an empty list that was read without error leaves the selection at
// 0, which names no record.
bool hasEmailListSelection() {
  const EmailListState& state = emailListState();
  return state.selected >= 0 && state.selected < emailListCount();
}

// The mark has to be cleared first, or the draw would return without doing anything.
void redrawEmailGameList() {
  emailListState().drawn = 0;
  drawEmailGameListScreen();
}

}  // namespace

EmailListState& emailListState() {
  static EmailListState state;
  return state;
}

void resetEmailListState() { emailListState() = EmailListState{}; }

// The selection keeps its index, not its game. Deleting index 2 of five leaves 2 selected, now for
// whatever record stands there; deleting index 4 leaves four records, so the selection goes back
// to 0.
bool refreshEmailGameList() {
  EmailListState& state = emailListState();
  state.records.clear();
  const bool loaded = loadEmailGameRecords(state.records);
  if (!loaded) {
    // A list that could not be read whole shows no rows at all.
    state.records.clear();
    state.selected = -1;
  } else if (state.selected == -1 || state.selected >= emailListCount()) {
    state.selected = 0;
  }
  return loaded;
}

void openEmailGameListScreen(int16_t /*screen*/) {
  EmailListState& state = emailListState();
  state.drawn = 0;
  // The next draw paints the frame once and clears this mark; later redraws fill only the inside.
  state.frame = 1;
  setMapShown(0);
  // The buttons and the rows' secure marks are cut from this picture, so without it the screen is
  // not opened.
  if (!loadEditorPicture(kEditorButtonsPicture, kEmailListButtonsEntry)) return;
  layoutControls(emailListControls, kLayoutCentred);
  selectControlLayout(emailListControls);
  setCommandAreaHandler(kEmailListArea, kEmailListArea, clickEmailGameListRow);
  openScreen(emailListControls, kEditorButtonsPicture, drawEmailGameListScreen, handleEmailListCommand,
             queryEmailListControlState, kEmailListClearScreen);
}

void drawEmailGameListScreen() {
  EmailListState& state = emailListState();
  if (state.drawn != 0) return;
  GraphicsSystem* graphics = readyGraphicsSystem();
  // `drawn` is still 0 here, so a draw that comes before the graphics are ready is made up by the
  // next one.
  if (graphics == nullptr) return;
  const EmailListOrigin origin = emailListOrigin();
  const DisplayLock lock(graphics);
  drawEmailListPanel(state, state.frame != 0, origin.dx, origin.dy);
  state.frame = 0;
  graphics->qvgsInvalidateRect(origin.dx, origin.dy, 1024, 768);
  state.drawn = 1;
}

int16_t queryEmailListControlState(int16_t id) {
  const EmailListState& state = emailListState();
  const auto enabledUnless = [](bool disabled) { return disabled ? kControlStateDisabled : kControlStateNormal; };
  switch (id) {
    // With five games Down stops at index 4 and Up at index 0. After a failed read the selection
    // is -1, and all three buttons are off.
    case kEmailListSelectionDown: return enabledUnless(state.selected < 0 || state.selected + 1 >= emailListCount());
    case kEmailListSelectionUp: return enabledUnless(state.selected <= 0);
    case kEmailListDelete: return enabledUnless(state.selected < 0);
    default: return kNoStateWish;
  }
}

int16_t handleEmailListCommand(int16_t id, int16_t /*modifier*/) {
  switch (id) {
    case kEmailListSelectionDown: moveEmailListSelection(true); return kAnswerHandled;
    case kEmailListSelectionUp: moveEmailListSelection(false); return kAnswerHandled;
    case kEmailListDelete: deleteSelectedEmailGame(); return kAnswerHandled;
    case kEmailListGoBack: screenServices().requestScreen(kEmailListTitleScreen); return kAnswerScreenClosed;
    default: return kAnswerFrameworkAction;
  }
}

void moveEmailListSelection(bool down) {
  EmailListState& state = emailListState();
  // At either end the selection stays put; it does not wrap round. Index 19 is the first to scroll
  // the list: 19 - 18 = 1 becomes the top row.
  if (down && state.selected + 1 < emailListCount()) ++state.selected;
  if (!down && state.selected > 0) --state.selected;
  // The selection is kept on the last of the nineteen rows once it goes below them.
  state.firstVisible =
      state.selected >= kEmailListVisibleRows ? static_cast<int16_t>(state.selected - (kEmailListVisibleRows - 1)) : 0;
  redrawEmailGameList();
}

void deleteSelectedEmailGame() {
  if (!hasEmailListSelection()) return;
  const EmailListState& state = emailListState();
  // The identifier is read from the record in the list, so the removal has to come before the
  // refresh, which clears those records.
  removeEmailGameRecord(state.records[static_cast<size_t>(state.selected)].gameId);
  refreshEmailGameList();
  redrawEmailGameList();
}

void clickEmailGameListRow(int16_t /*id*/, InputEvent& event) {
  EmailListState& state = emailListState();
  // Truncated toward zero, as the row's top margin belongs to the first row.
  const int32_t row = (event.y - emailListOrigin().dy - kEmailListRowsTop) / kEmailListRowPitch;
  // The list area reaches below the last drawn row: a row not shown is never picked.
  if (row < 0 || row >= kEmailListVisibleRows) return;
  // With the list unscrolled, y 45 to 79 picks the first game and y 80 the second. A shown row
  // without a record leaves the selection as it was.
  const int32_t index = state.firstVisible + row;
  if (index < emailListCount()) state.selected = static_cast<int16_t>(index);
  redrawEmailGameList();
}

}  // namespace vostrel
