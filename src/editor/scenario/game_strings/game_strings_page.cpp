/*
 * Builds the page's controls, opens the screen and answers its commands and state queries. A
 * command first commits the edit lines into the current item, so the code after it can change the
 * mode or the item. State queries do more than answer: outside the turn strings they also refresh
 * the preview, which writes changed lines through. The shared page state ties this together: its
 * buffers are bound into the controls by address, and its mode, item and list offset decide which
 * fields show and which buttons are live.
 */
#include "editor/scenario/game_strings/game_strings_page.h"

#include <algorithm>
#include <array>
#include <vector>

#include "data/game_database.h"
#include "editor/scenario/game_strings/game_string_drawing.h"
#include "editor/scenario/game_strings/game_string_editing.h"
#include "editor/scenario/game_strings/game_strings_state.h"
#include "editor/page_grid/frame/command_grid.h"
#include "editor/page_grid/frame/data_page_frame.h"
#include "editor/page_grid/fields/field_controls.h"
#include "editor/page_grid/frame/map_page_layout.h"
#include "game/panels/redraw_request_ids.h"
#include "game/panels/redraw_requests.h"
#include "game/panels/top_bar/top_bar_text.h"
#include "rules/screen_services.h"
#include "ui/screen/editor_pictures.h"
#include "ui/screen/screen_dispatch.h"
#include "ui/screen/screen_pages.h"
#include "ui/screen/screen_state.h"

namespace vostrel {

namespace {

constexpr const char* kGameStringsButtons = "ButtonsEdReinforce.bmp";
constexpr int16_t kGameStringsHubReturn = 6;
constexpr int16_t kGameStringsMaxBriefingTurn = 80;

enum GameStringsControlId : int16_t {
  kGameStringsCopyButton = 39,
  kGameStringsPasteButton = 40,
  // The five mode buttons must keep the order of the modes, because the mode is taken as the id
  // less this one: 67 - 64 = 3, the scenario's description.
  kGameStringsAlliedButton = 64,
  kGameStringsAxisButton = 65,
  kGameStringsTurnsButton = 66,
  kGameStringsInfoButton = 67,
  kGameStringsBriefingsButton = 68,
  kGameStringsFirstIdleButton = 69,
  kGameStringsTextFileButton = 74,
  kGameStringsGoBack = 75,
  kGameStringsPreviousPage = 76,
  kGameStringsEditorButton = 77,
  kGameStringsNextPage = 78,
};

// The field page of each mode that edits ten lines.
constexpr std::array<int16_t, 4> kGameStringsTenLinePages = {-99, -98, -96, -95};
// The record buttons of the data pages' frame that this page has no use for.
constexpr std::array<int16_t, 4> kGameStringsUnusedRecordButtons = {36, 37, 38, 41};
// The one page id missing from kGameStringsTenLinePages, as a turn has a single line.
constexpr int16_t kGameStringsTurnPage = -97;
// Also one of the ten-line pages: the side and turn fields stand above its lines. As the highest
// page id it ends the range tested in queryGameStringsControlState.
constexpr int16_t kGameStringsBriefingPage = -95;
constexpr int16_t kGameStringsLineX = 46;
constexpr int16_t kGameStringsFirstLineY = 100;
constexpr int16_t kGameStringsLinePitch = 30;

// The numbers must agree with the side values that gameStringRowText tests. The array outlives the
// controls, which are given a pointer to it.
std::array<PopupMenuItem, 4> gameStringsSideItems = {
    {textItem(0, "No Side Defined"), textItem(1, "Axis"), textItem(2, "Allied"), {}}};

// The fields take the addresses of buffers inside the page state. That holds because the state is
// one static object, reset by assignment and never moved.
std::vector<ControlRecord> buildGameStringsControls() {
  GameStringsPageState& state = gameStringsPageState();
  // The frame brings the copy and paste buttons; the other record buttons stay hidden.
  std::vector<ControlRecord> table;
  addDataPageFrame(table);
  // The four pages share the same ten buffers; since one page is shown at a time, a change of mode
  // only has to refill them.
  for (const int16_t page : kGameStringsTenLinePages) {
    for (int16_t line = 0; line < kGameStringLines; ++line) {
      table.push_back(textField(page, kGameStringsLineX,
                                static_cast<int16_t>(kGameStringsFirstLineY + kGameStringsLinePitch * line),
                                state.lines[static_cast<size_t>(line)].data(), kGameStringLineLength));
    }
  }
  table.push_back(statusField(kGameStringsTurnPage, 10, 10, state.turnStatus.data()));
  table.push_back(fieldCaption(kGameStringsTurnPage, 10, 100, "Turn Information"));
  // The turn label borrows the first line's buffer, limited to 30 characters.
  table.push_back(textField(kGameStringsTurnPage, 200, 100, state.lines[0].data(), kTurnStringLength));
  table.push_back(statusField(kGameStringsBriefingPage, 10, 10, state.turnStatus.data()));
  table.push_back(fieldCaption(kGameStringsBriefingPage, 10, 40, "Side to be Briefed"));
  ControlRecord side = listField(kGameStringsBriefingPage, 220, 40, &state.briefingSide, gameStringsSideItems.data());
  side.kind = kControlFixedPopupList;
  table.push_back(side);
  table.push_back(fieldCaption(kGameStringsBriefingPage, 450, 40, "on Turn"));
  table.push_back(numberField(kGameStringsBriefingPage, 550, 40, &state.briefingTurn, kGameStringsMaxBriefingTurn));
  // The empty record has to stay last: the table is passed on as a bare pointer without a length.
  table.push_back(ControlRecord{});
  return table;
}

ControlRecord* gameStringsControls() {
  // Built on the first call and not resized afterwards, so the pointer stays valid for later
  // openings of the page.
  static std::vector<ControlRecord> table = buildGameStringsControls();
  return table.data();
}

bool isPagedGameStringMode(int16_t mode) { return mode == kTurnStringsMode || mode == kBriefingsMode; }

bool isVariantGameStringMode(int16_t mode) { return mode == kAlliedVariantsMode || mode == kAxisVariantsMode; }

int16_t gameStringsDisabledUnless(bool enabled) { return enabled ? kControlStateNormal : kControlStateDisabled; }

// The row of the item already shown is disabled like an empty one, so a live row stands for a
// different item.
int16_t gameStringsRowState(int16_t slot) {
  const GameStringsPageState& state = gameStringsPageState();
  const int16_t item = state.rowItems[static_cast<size_t>(slot)];
  return gameStringsDisabledUnless(item >= 0 && item != state.item);
}

int16_t gameStringsNextPageState() {
  const GameStringsPageState& state = gameStringsPageState();
  if (!isPagedGameStringMode(state.mode)) return kControlStateDisabled;
  // The offset is the first item of the page shown. In a list of 80 items with 16 rows, offset 48
  // still allows a next page, while 64 does not, since 64 + 16 is not below 80.
  return gameStringsDisabledUnless(state.listOffset + kListColumnSlots < gameStringItemCount(state.mode));
}

void selectGameStringRow(int16_t slot) {
  // The row's item was noted when the list was drawn, so the list offset plays no part here; -1
  // marks a row without one.
  const int16_t item = gameStringsPageState().rowItems[static_cast<size_t>(slot)];
  if (item < 0) return;
  loadGameStringItem(item, false);
  drawGameStringList(true, -1);
}

int16_t showPreviousGameStringsPage() {
  const int16_t offset = gameStringsPageState().listOffset;
  if (offset == 0) return kAnswerFrameworkAction;
  // Goes back one page but not below the start: with 16 rows, 48 leads to 32, and an offset under
  // 16 to 0.
  drawGameStringList(true, static_cast<int16_t>(offset < kListColumnSlots ? 0 : offset - kListColumnSlots));
  return kAnswerHandled;
}

int16_t leaveGameStringsPage() {
  markSelectedHex(-1, -1);
  // Takes back the modal mode set in openGameStringsPage before the next screen is asked for.
  setModalMode(0);
  screenServices().requestScreen(kGameStringsHubReturn);
  return kAnswerScreenClosed;
}

}  // namespace

void openGameStringsPage(int16_t /*screen*/) {
  GameStringsPageState& state = gameStringsPageState();
  // The picture is loaded first, so that a failure leaves the page state and the current screen as
  // they were.
  if (!loadEditorPicture(kEditorButtonsPicture, kGameStringsButtons)) return;
  state.rowFacesBlanked = false;
  loadGameStringItem(state.item, true);
  setTopBarText("Game String Information");
  requestPanelRedraw(kTopBarRequest, 1);
  ControlRecord* table = gameStringsControls();
  resetPageControls(table);
  // Left set by the previous opening, this would make drawGameStringsPage return without drawing,
  // so it is cleared before the screen opens.
  state.pageDrawn = 0;
  layoutEditorMapPage(table);
  openScreen(table, kEditorButtonsPicture, drawGameStringsPage, handleGameStringsCommand, queryGameStringsControlState,
             1);
  // The fields stand over the map as a dialog; the page has no map view of its own.
  setModalMode(1);
  showControlPage(static_cast<int16_t>(state.mode + 1));
}

// Draws captions and list once for each opening; afterwards the commands draw what they change.
void drawGameStringsPage() {
  GameStringsPageState& state = gameStringsPageState();
  if (state.pageDrawn != 0) return;
  state.pageDrawn = 1;
  drawGameStringsButtonLabels(false);
  drawGameStringList(false, -1);
}

int16_t handleGameStringsCommand(int16_t id, int16_t /*modifier*/) {
  // Runs for ids the page does not handle as well, and before Go Back, so leaving the page keeps
  // the last typed text.
  commitGameStringItem();
  if (const int16_t slot = listSlotOfControl(id); slot >= 0) {
    selectGameStringRow(slot);
    return kAnswerHandled;
  }
  switch (id) {
    case kGameStringsCopyButton: copyGameStringLines(); return kAnswerHandled;
    case kGameStringsPasteButton: pasteGameStringLines(); return kAnswerHandled;
    case kGameStringsAlliedButton:
    case kGameStringsAxisButton:
    case kGameStringsTurnsButton:
    case kGameStringsInfoButton:
    case kGameStringsBriefingsButton:
      switchGameStringMode(static_cast<int16_t>(id - kGameStringsAlliedButton));
      return kAnswerHandled;
    case kGameStringsGoBack: return leaveGameStringsPage();
    case kGameStringsPreviousPage: return showPreviousGameStringsPage();
    case kGameStringsNextPage:
      // The end of the list is not tested here; gameStringsNextPageState disables the button on
      // the last page.
      drawGameStringList(true, static_cast<int16_t>(gameStringsPageState().listOffset + kListColumnSlots));
      return kAnswerHandled;
    default: break;
  }
  // The grid's buttons without a caption take the command and do nothing.
  return id > kGameStringsFirstIdleButton && id < kGameStringsTextFileButton ? kAnswerHandled : kAnswerFrameworkAction;
}

int16_t queryGameStringsControlState(int16_t id) {
  const GameStringsPageState& state = gameStringsPageState();
  // Turn labels have no preview, so this does not write them through; the commit at the next
  // command does so at the latest.
  if (state.mode != kTurnStringsMode) refreshGameStringPreview(false);
  if (id >= kFirstPageId && id <= kGameStringsBriefingPage) {
    // Pages follow the order of the modes: for the turn strings, mode 2, only the page two above
    // kFirstPageId is shown and the other four are hidden.
    return id - kFirstPageId == state.mode ? kControlStateNormal : kControlStateHidden;
  }
  if (const int16_t slot = listSlotOfControl(id); slot >= 0) return gameStringsRowState(slot);
  if (std::find(kGameStringsUnusedRecordButtons.begin(), kGameStringsUnusedRecordButtons.end(), id) !=
      kGameStringsUnusedRecordButtons.end()) {
    return kControlStateHidden;
  }
  switch (id) {
    case kGameStringsCopyButton: return gameStringsDisabledUnless(isVariantGameStringMode(state.mode));
    case kGameStringsPasteButton:
      // A change of mode does not empty the clipboard, so lines copied from an Allied variant can
      // be pasted into an Axis one.
      return gameStringsDisabledUnless(isVariantGameStringMode(state.mode) && state.clipboardFilled);
    case kGameStringsAlliedButton:
    case kGameStringsAxisButton:
    case kGameStringsTurnsButton: return kControlStateNormal;
    case kGameStringsPreviousPage:
      return gameStringsDisabledUnless(isPagedGameStringMode(state.mode) && state.listOffset != 0);
    case kGameStringsNextPage: return gameStringsNextPageState();
    case kGameStringsEditorButton: return kControlStateDisabled;
    default: break;
  }
  // Ids 69 to 74 are the grid's buttons without a use here; for other ids left over the page
  // states no wish.
  return id >= kGameStringsFirstIdleButton && id <= kGameStringsTextFileButton ? int16_t{kControlStateDisabled}
                                                                               : kNoStateWish;
}

}  // namespace vostrel
