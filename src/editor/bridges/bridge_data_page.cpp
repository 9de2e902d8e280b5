/*
 * Runs the editor page on which bridges are browsed and edited. Opening it settles the current
 * bridge, fills the record list and hands the control table to the screen with three callbacks:
 * one draws, one handles commands, one answers which state a control should have. The lists work
 * on the edit copy in the shared page state, not on the database record, and the command handler
 * commits that copy before it does anything else. The dialogShown flag of the same state decides
 * whether the editing controls are visible.
 */
#include "editor/bridges/bridge_data_page.h"

#include <array>

#include "data/game_database.h"
#include "editor/bridges/bridge_commands.h"
#include "editor/bridges/bridge_crossings.h"
#include "editor/bridges/bridge_page_state.h"
#include "editor/page_grid/command_grid.h"
#include "editor/objectives/objectives_report.h"
#include "editor/page_grid/map_page_layout.h"
#include "game/panels/redraw_request_ids.h"
#include "game/panels/redraw_requests.h"
#include "game/panels/top_bar/top_bar_text.h"
#include "ui/control_table/screen_buttons.h"
#include "ui/screen/editor_pictures.h"
#include "ui/screen/screen_dispatch.h"
#include "ui/screen/screen_pages.h"
#include "ui/screen/screen_state.h"

namespace vostrel {

namespace {

constexpr const char* kBridgeButtonsEntry = "ButtonsEdReinforce.bmp";
// All captions and list fields share this one id, so a single case in the state query shows or
// hides them together.
constexpr int16_t kBridgeFieldId = kEveryPageId;
constexpr int16_t kBridgeCaptionX = 10;
constexpr int16_t kBridgeListFieldX = 200;
constexpr int16_t kBridgeListFieldWidth = 240;
constexpr int16_t kBridgeFieldHeight = 20;
// The reports know no bridge report: "Make Text File" stays disabled here.
constexpr int16_t kBridgeReportKind = 3;

// The captions are writable arrays because bridgeLabel takes a char pointer, to which a string
// literal does not convert.
char bridgeLockLabel[] = "Lock Status";
char bridgeStartLabel[] = "Bridge Start";
char bridgeBlowingLabel[] = "Bridge Blowing Chance";
char bridgeRepairLabel[] = "Bridge Repair";
char bridgeCaptureLabel[] = "On Capture";
char bridgeGraphicLabel[] = "On Map Graphic";
char bridgeCombatLabel[] = "Bridge Combat";

constexpr PopupMenuItem bridgeItem(int16_t id, const char* text) {
  return {.type = kPopupText, .id = id, .text = text};
}

// A control gets only a pointer to its items and no count, so the empty last item has to stay as
// the end of the list. Each array size counts it: two choices need three items.
std::array<PopupMenuItem, 3> bridgeLockItems = {{bridgeItem(0, "Generated Data   "), bridgeItem(1, "Locked Data"), {}}};
std::array<PopupMenuItem, 3> bridgeStartItems = {{bridgeItem(0, "Ok"), bridgeItem(1, "Start Blown      "), {}}};
// By the texts, each id equals the number of die results from 1 to 6 that blow the bridge: 0 for
// never, 2 for "5+" (5 and 6), 6 for always. The capture list below uses the same scale.
std::array<PopupMenuItem, 8> bridgeBlowingItems = {{bridgeItem(0, "Can't be Blown   "),
                                                    bridgeItem(1, "Blow on a 6"),
                                                    bridgeItem(2, "Blow on a 5+"),
                                                    bridgeItem(3, "Blow on a 4+"),
                                                    bridgeItem(4, "Blow on a 3+"),
                                                    bridgeItem(5, "Blow on a 2+"),
                                                    bridgeItem(6, "Auto Blow"),
                                                    {}}};
std::array<PopupMenuItem, 3> bridgeRepairItems = {{bridgeItem(0, "Normal"), bridgeItem(1, "Can't be Repaired"), {}}};
std::array<PopupMenuItem, 8> bridgeCaptureItems = {{bridgeItem(0, "Nothing Happens  "),
                                                    bridgeItem(1, "Blow on a 6"),
                                                    bridgeItem(2, "Blow on a 5+"),
                                                    bridgeItem(3, "Blow on a 4+"),
                                                    bridgeItem(4, "Blow on a 3+"),
                                                    bridgeItem(5, "Blow on a 2+"),
                                                    bridgeItem(6, "Auto Blow"),
                                                    {}}};
std::array<PopupMenuItem, 3> bridgeGraphicItems = {{bridgeItem(0, "Normal"), bridgeItem(1, "Supress Graphic "), {}}};
std::array<PopupMenuItem, 4> bridgeCombatItems = {{bridgeItem(0, "Normal"),
                                                   bridgeItem(1, "Bridge Combat Allowed"),
                                                   bridgeItem(2, "Ford Combat ( allowed if Blown)"),
                                                   {}}};

constexpr ControlRecord bridgeLabel(int16_t y, char* text) {
  return {.kind = kControlStaticText, .id = kBridgeFieldId, .x = kBridgeCaptionX, .y = y, .caption = text};
}

// The field keeps the address of a byte in the edit copy. That copy must therefore stay in place
// while the table exists; another bridge is shown by changing its contents.
constexpr ControlRecord bridgeListField(int16_t y, uint8_t* value, PopupMenuItem* items) {
  return {.kind = kControlFixedPopupList,
          .id = kBridgeFieldId,
          .x = kBridgeListFieldX,
          .y = y,
          .w = kBridgeListFieldWidth,
          .h = kBridgeFieldHeight,
          .value = value,
          .items = items};
}

constexpr ControlRecord bridgeArea(ControlKind kind, int16_t id, int16_t x, int16_t y, int16_t w, int16_t h) {
  return {.kind = kind, .id = id, .x = x, .y = y, .w = w, .h = h};
}

// The record buttons' faces stand in one row of the buttons picture below the
// command grid's, in id order from next (36).
constexpr ControlRecord bridgeRecordButton(int16_t id, int16_t x) {
  // Id 36 takes the leftmost face and id 38 the one two pitches further right. The ids must stay
  // consecutive from 36, or a button shows another one's face.
  return recordButton(id, x, static_cast<int16_t>(kCommandCellLeft + kCommandCellPitch * (id - 36)), 601);
}

// The two edge buttons use cells 15 and 16, which continue the count after the fifteen grid
// buttons, 0 to 14.
constexpr ControlRecord bridgeEdgeButton(int16_t id, int16_t y, int16_t cell) {
  return {.kind = kControlPictureButton,
          .id = id,
          .x = 2,
          .y = y,
          .w = kCommandButtonWidth,
          .h = kCommandButtonHeight,
          .cellX = static_cast<int16_t>(kCommandCellLeft + kCommandCellPitch * cell),
          .cellY = 1};
}

BridgeRecord& bridgeEdit() { return bridgePageState().edit; }

// The table is not constant because opening the page resets and lays it out in place. The empty
// record at the end closes it and must remain last. All grid buttons are given the same first id
// and differ by their index, and the sixteen list slots are numbered from 0 in the same way.
ControlRecord bridgeControls[] = {
    titleBarButton(kMinimiseControlId, 981, 61),
    titleBarButton(kExitControlId, 1001, 1),
    bridgeArea(kControlOverviewMap, 210, 860, 66, 159, 106),
    bridgeArea(kControlMapView, 212, 0, 0, 0, 0),
    bridgeLabel(130, bridgeLockLabel),
    bridgeListField(130, &bridgeEdit().locked, bridgeLockItems.data()),
    bridgeLabel(160, bridgeStartLabel),
    bridgeListField(160, &bridgeEdit().startsBlown, bridgeStartItems.data()),
    bridgeLabel(190, bridgeBlowingLabel),
    bridgeListField(190, &bridgeEdit().blowChance, bridgeBlowingItems.data()),
    bridgeLabel(220, bridgeRepairLabel),
    bridgeListField(220, &bridgeEdit().cannotRepair, bridgeRepairItems.data()),
    bridgeLabel(250, bridgeCaptureLabel),
    bridgeListField(250, &bridgeEdit().onCapture, bridgeCaptureItems.data()),
    bridgeLabel(280, bridgeGraphicLabel),
    bridgeListField(280, &bridgeEdit().suppressGraphic, bridgeGraphicItems.data()),
    bridgeLabel(340, bridgeCombatLabel),
    bridgeListField(340, &bridgeEdit().bridgeCombat, bridgeCombatItems.data()),
    bridgeRecordButton(kBridgePreviousButton, 248),
    bridgeRecordButton(kBridgeNextButton, 378),
    bridgeRecordButton(kBridgeCopyButton, 508),
    bridgeRecordButton(kBridgeInsertButton, 573),
    bridgeRecordButton(kBridgePasteButton, 638),
    bridgeRecordButton(kBridgeDeleteButton, 768),
    commandGridButton(kGenerateBridgesButton, 0),
    commandGridButton(kGenerateBridgesButton, 1),
    commandGridButton(kGenerateBridgesButton, 2),
    commandGridButton(kGenerateBridgesButton, 3),
    commandGridButton(kGenerateBridgesButton, 4),
    commandGridButton(kGenerateBridgesButton, 5),
    commandGridButton(kGenerateBridgesButton, 6),
    commandGridButton(kGenerateBridgesButton, 7),
    commandGridButton(kGenerateBridgesButton, 8),
    commandGridButton(kGenerateBridgesButton, 9),
    commandGridButton(kGenerateBridgesButton, 10),
    commandGridButton(kGenerateBridgesButton, 11),
    commandGridButton(kGenerateBridgesButton, 12),
    commandGridButton(kGenerateBridgesButton, 13),
    commandGridButton(kGenerateBridgesButton, 14),
    listSlotButton(0),
    listSlotButton(1),
    listSlotButton(2),
    listSlotButton(3),
    listSlotButton(4),
    listSlotButton(5),
    listSlotButton(6),
    listSlotButton(7),
    listSlotButton(8),
    listSlotButton(9),
    listSlotButton(10),
    listSlotButton(11),
    listSlotButton(12),
    listSlotButton(13),
    listSlotButton(14),
    listSlotButton(15),
    bridgeEdgeButton(96, 627, 15),
    bridgeEdgeButton(97, 719, 16),
    ControlRecord{},
};

int16_t bridgeDialogControlState() {
  return bridgePageState().dialogShown != 0 ? kControlStateNormal : kControlStateHidden;
}

// A neighbour of -1 means there is no listed bridge in that direction. The button is then greyed
// out but stays visible as long as the dialog is open.
int16_t bridgeRecordStepState(int16_t neighbour) {
  if (bridgePageState().dialogShown == 0) return kControlStateHidden;
  return neighbour != -1 ? kControlStateNormal : kControlStateDisabled;
}

// A slot is greyed out when it is empty or already shows the current bridge, so that only slots
// leading to another bridge can be pressed.
int16_t bridgeListSlotState(int16_t slot) {
  const int16_t index = recordInListSlot(bridgePageState().list, slot);
  return index == -1 || index == bridgePageState().current ? kControlStateDisabled : kControlStateNormal;
}

}  // namespace

void openBridgeDataPage(int16_t /*screen*/) {
  BridgePageState& state = bridgePageState();
  // This runs before the bridges are counted, so that the count and the list below reflect
  // whatever it changes.
  fixBridgeCrossings();
  const size_t count = gameDatabase().bridges.size();
  // Brings the current index into range: -1 when there are no bridges, otherwise 0 when nothing
  // was selected or the index is too high. With 5 bridges an old index of 7 becomes 0, while 3 is
  // kept. The cast turns other negative values into huge ones, which become 0 as well.
  if (count == 0) {
    state.current = -1;
  } else if (state.current == -1 || static_cast<size_t>(state.current) >= count) {
    state.current = 0;
  }
  selectBridge(state.current);
  // The list is filled after the current index is settled, because that index is passed on to it.
  fillRecordListPage(state.list, count, state.current, -1, isBridgeListed);
  // Without the buttons picture the page does not open, though the selection and the list have
  // already been updated by then.
  if (!loadEditorPicture(kEditorButtonsPicture, kBridgeButtonsEntry)) return;
  setTopBarText("Bridge Data");
  requestPanelRedraw(kTopBarRequest, 1);
  resetPageControls(bridgeControls);
  // Clearing the flag makes the next draw call paint the captions and the list, even if the page
  // was drawn on an earlier visit.
  state.drawn = 0;
  layoutEditorMapPage(bridgeControls);
  openScreen(bridgeControls, kEditorButtonsPicture, drawBridgeDataPage, handleBridgeDataCommand,
             queryBridgeDataControlState, 1);
  // The dialog flag outlives the page, so the modal mode has to be set to match it on each
  // opening.
  setModalMode(state.dialogShown);
}

void drawBridgeDataPage() {
  BridgePageState& state = bridgePageState();
  // Captions and list are painted once per opening; later calls return here until the flag is
  // cleared.
  if (state.drawn != 0) return;
  drawBridgeCaptions(false);
  drawBridgeList(-1);
  state.drawn = 1;
}

int16_t handleBridgeDataCommand(int16_t id, int16_t /*modifier*/) {
  // The commit comes first because most commands select, copy or delete a bridge, and a pending
  // edit has to reach its own record before that. It also runs for ids that this page passes on to
  // the framework.
  commitBridgeEdit();
  // This is a reference to the shared state, so the neighbours used below are those that hold
  // after the commit.
  const BridgePageState& state = bridgePageState();
  switch (id) {
    case kBridgePreviousButton: stepToListedBridge(state.neighbours.previous); break;
    case kBridgeNextButton: stepToListedBridge(state.neighbours.next); break;
    case kBridgeCopyButton: copyBridge(); break;
    case kBridgePasteButton: pasteBridge(); break;
    case kBridgeInsertButton: insertBridge(); break;
    case kBridgeDeleteButton: deleteBridge(); break;
    case kGenerateBridgesButton: generateBridgesOnPage(); break;
    case kBlownBridgesButton: toggleBlownBridgesFilter(); break;
    case kBridgeTextFileButton: writeObjectivesReport(kBridgeReportKind); break;
    case kBridgeGoBackButton: leaveBridgeDataPage(); return kAnswerScreenClosed;
    case kBridgePreviousPageButton: pageBridgeList(false); break;
    case kBridgeEditorButton: toggleBridgeDialog(); break;
    case kBridgeNextPageButton: pageBridgeList(true); break;
    default:
      // An id that is neither a page command nor a list slot is left to the framework.
      if (listSlotOfControl(id) == -1) return kAnswerFrameworkAction;
      pressBridgeListSlot(listSlotOfControl(id));
      break;
  }
  return kAnswerHandled;
}

// Answers the state a control should have. Hidden is used for editing controls while the dialog is
// closed, disabled for commands with nothing to act on, and no wish where the page leaves the
// state alone.
int16_t queryBridgeDataControlState(int16_t id) {
  const BridgePageState& state = bridgePageState();
  switch (id) {
    // This id is a notice rather than a control: the pointer has moved to another hex, and the
    // bridge there is picked as a side effect of the query.
    case kPointerHexChangedId: {
      int16_t column = 0;
      int16_t row = 0;
      getPointerHex(column, row);
      pickBridgeOnMap(column, row);
      return kNoStateWish;
    }
    case kBridgeFieldId:
    case kBridgeInsertButton:
    case kBridgeCopyButton:
    case kBridgeDeleteButton: return bridgeDialogControlState();
    case kBridgeNextButton: return bridgeRecordStepState(state.neighbours.next);
    case kBridgePreviousButton: return bridgeRecordStepState(state.neighbours.previous);
    case kBridgePasteButton:
      // The dialog is tested first, so a filled clipboard does not make the button appear while
      // the dialog is closed.
      if (state.dialogShown == 0) return kControlStateHidden;
      return state.clipboardFilled ? kControlStateNormal : kControlStateDisabled;
    case kGenerateBridgesButton:
    case kBridgeEditorButton: return kControlStateNormal;
    // These ids need their own cases: without them they would go on to the range and slot checks
    // below.
    case kBlownBridgesButton:
    case kBridgeGoBackButton: return kNoStateWish;
    case kBridgePreviousPageButton:
      return hasPreviousListPage(state.list) ? kControlStateNormal : kControlStateDisabled;
    case kBridgeNextPageButton: return hasNextListPage(state.list) ? kControlStateNormal : kControlStateDisabled;
    default: break;
  }
  // Grid ids strictly between these two that the switch has not answered have no use on this page;
  // this is what disables the text file button.
  if (id > kGenerateBridgesButton && id < kBridgeGoBackButton) return kControlStateDisabled;
  if (listSlotOfControl(id) != -1) return bridgeListSlotState(listSlotOfControl(id));
  return kNoStateWish;
}

}  // namespace vostrel
