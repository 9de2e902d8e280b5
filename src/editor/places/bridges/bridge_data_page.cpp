/*
 * Builds the bridge page's controls, opens its screen and routes its commands and state queries.
 * Opening recomputes the records' hexsides, selects a bridge and fills the list page before the
 * screen receives three callbacks, for drawing, commands and control states. The dialog's lists
 * are bound to the edit copy in the shared page state, so a choice changes that copy and reaches
 * the record when the copy is next committed. The state query also watches the pointer's hex,
 * which is how the map picks a bridge.
 */
#include "editor/places/bridges/bridge_data_page.h"

#include <array>
#include <vector>

#include "data/game_database.h"
#include "editor/places/bridges/bridge_commands.h"
#include "editor/places/bridges/bridge_crossings.h"
#include "editor/places/bridges/bridge_page_state.h"
#include "editor/page_grid/frame/data_page_frame.h"
#include "editor/page_grid/fields/field_controls.h"
#include "editor/places/objectives/objectives_report.h"
#include "editor/page_grid/frame/map_page_layout.h"
#include "editor/page_grid/frame/record_page_buttons.h"
#include "game/panels/redraw_request_ids.h"
#include "game/panels/redraw_requests.h"
#include "game/panels/top_bar/top_bar_text.h"
#include "ui/screen/editor_pictures.h"
#include "ui/screen/screen_dispatch.h"
#include "ui/screen/screen_pages.h"
#include "ui/screen/screen_state.h"

namespace vostrel {

namespace {

constexpr const char* kBridgeButtonsEntry = "ButtonsEdReinforce.bmp";
// The dialog's captions and lists share this one id, so a single case of the state query decides
// the state of them all.
constexpr int16_t kBridgeFieldId = kEveryPageId;
constexpr int16_t kBridgeCaptionX = 10;
constexpr int16_t kBridgeListFieldX = 200;
// The reports know no bridge report: "Make Text File" stays disabled here.
constexpr int16_t kBridgeReportKind = 3;

// The empty last item ends a menu: the lists are handed a bare pointer without a length, so a new
// text needs a larger array that keeps it.
std::array<PopupMenuItem, 3> bridgeLockItems = {{textItem(0, "Generated Data   "), textItem(1, "Locked Data"), {}}};
// Item 1 matches the value 1 that generateBridges and isBridgeListed test in startsBlown.
std::array<PopupMenuItem, 3> bridgeStartItems = {{textItem(0, "Ok"), textItem(1, "Start Blown      "), {}}};
std::array<PopupMenuItem, 8> bridgeBlowingItems = {{textItem(0, "Can't be Blown   "),
                                                    textItem(1, "Blow on a 6"),
                                                    textItem(2, "Blow on a 5+"),
                                                    textItem(3, "Blow on a 4+"),
                                                    textItem(4, "Blow on a 3+"),
                                                    textItem(5, "Blow on a 2+"),
                                                    textItem(6, "Auto Blow"),
                                                    {}}};
std::array<PopupMenuItem, 3> bridgeRepairItems = {{textItem(0, "Normal"), textItem(1, "Can't be Repaired"), {}}};
std::array<PopupMenuItem, 8> bridgeCaptureItems = {{textItem(0, "Nothing Happens  "),
                                                    textItem(1, "Blow on a 6"),
                                                    textItem(2, "Blow on a 5+"),
                                                    textItem(3, "Blow on a 4+"),
                                                    textItem(4, "Blow on a 3+"),
                                                    textItem(5, "Blow on a 2+"),
                                                    textItem(6, "Auto Blow"),
                                                    {}}};
std::array<PopupMenuItem, 3> bridgeGraphicItems = {{textItem(0, "Normal"), textItem(1, "Supress Graphic "), {}}};
std::array<PopupMenuItem, 4> bridgeCombatItems = {
    {textItem(0, "Normal"), textItem(1, "Bridge Combat Allowed"), textItem(2, "Ford Combat ( allowed if Blown)"), {}}};

// The seven rules the dialog edits, one row each.
struct BridgeField {
  int16_t y;
  const char* caption;
  // A member pointer, not an address: the table names the field, and bridgeControls applies it to
  // the edit copy.
  uint8_t BridgeRecord::*value;
  PopupMenuItem* items;
};

const std::array<BridgeField, 7> kBridgeFields = {{
    {130, "Lock Status", &BridgeRecord::locked, bridgeLockItems.data()},
    {160, "Bridge Start", &BridgeRecord::startsBlown, bridgeStartItems.data()},
    {190, "Bridge Blowing Chance", &BridgeRecord::blowChance, bridgeBlowingItems.data()},
    {220, "Bridge Repair", &BridgeRecord::cannotRepair, bridgeRepairItems.data()},
    {250, "On Capture", &BridgeRecord::onCapture, bridgeCaptureItems.data()},
    {280, "On Map Graphic", &BridgeRecord::suppressGraphic, bridgeGraphicItems.data()},
    {340, "Bridge Combat", &BridgeRecord::bridgeCombat, bridgeCombatItems.data()},
}};

// Built once: the fields stay bound to the page's edit copy for the whole run.
ControlRecord* bridgeControls() {
  // The controls keep addresses inside the page state, a single static object, so they stay valid
  // as records are selected. The table is complete before its data pointer is given out, since
  // growth could move it.
  static std::vector<ControlRecord> table = [] {
    std::vector<ControlRecord> made;
    addDataPageFrame(made);
    BridgeRecord& edit = bridgePageState().edit;
    for (const BridgeField& field : kBridgeFields) {
      made.push_back(fieldCaption(kBridgeFieldId, kBridgeCaptionX, field.y, field.caption));
      made.push_back(listField(kBridgeFieldId, kBridgeListFieldX, field.y, &(edit.*field.value), field.items));
    }
    // An empty record ends the table, which is passed on as a pointer without a count.
    made.push_back(ControlRecord{});
    return made;
  }();
  return table.data();
}

}  // namespace

void openBridgeDataPage(int16_t /*screen*/) {
  BridgePageState& state = bridgePageState();
  // Runs before selectBridge, so that the edit copy starts with the derived hexsides and blown
  // state.
  fixBridgeCrossings();
  const size_t count = gameDatabase().bridges.size();
  // An index kept from an earlier visit is reused while it fits: with 5 bridges, 4 stays and 5
  // falls back to 0.
  if (count == 0) {
    state.current = -1;
  } else if (state.current == -1 || static_cast<size_t>(state.current) >= count) {
    state.current = 0;
  }
  selectBridge(state.current);
  fillRecordListPage(state.list, count, state.current, -1, isBridgeListed);
  // On failure the selection above has already been made, but the page's controls are not set up
  // and its screen is not opened.
  if (!loadEditorPicture(kEditorButtonsPicture, kBridgeButtonsEntry)) return;
  setTopBarText("Bridge Data");
  requestPanelRedraw(kTopBarRequest, 1);
  resetPageControls(bridgeControls());
  // Zero lets the first draw call paint; left at 1 from an earlier visit, drawBridgeDataPage would
  // return at once.
  state.drawn = 0;
  layoutEditorMapPage(bridgeControls());
  openScreen(bridgeControls(), kEditorButtonsPicture, drawBridgeDataPage, handleBridgeDataCommand,
             queryBridgeDataControlState, 1);
  // The mode follows the flag kept in the page state, so a dialog still marked as shown comes
  // back.
  setModalMode(state.dialogShown);
}

void drawBridgeDataPage() {
  BridgePageState& state = bridgePageState();
  if (state.drawn != 0) return;
  drawBridgeCaptions(false);
  drawBridgeList(-1);
  state.drawn = 1;
}

int16_t handleBridgeDataCommand(int16_t id, int16_t /*modifier*/) {
  // Stored before the switch, because commands that select a bridge reload the edit copy and would
  // drop pending changes. This happens for ids the page does not handle, too.
  commitBridgeEdit();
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
    case kBridgeGoBackButton: leaveDataPageForHub(); return kAnswerScreenClosed;
    case kBridgePreviousPageButton: pageBridgeList(false); break;
    case kBridgeEditorButton: toggleBridgeDialog(); break;
    case kBridgeNextPageButton: pageBridgeList(true); break;
    default:
      if (listSlotOfControl(id) == -1) return kAnswerFrameworkAction;
      pressBridgeListSlot(listSlotOfControl(id));
      break;
  }
  return kAnswerHandled;
}

int16_t queryBridgeDataControlState(int16_t id) {
  const BridgePageState& state = bridgePageState();
  switch (id) {
    // Not a control's state: this query reports that the pointer's hex changed, and the pick
    // happens as a side effect.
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
    case kBridgeDeleteButton: return recordDialogControlState(state.dialogShown);
    case kBridgeNextButton: return recordStepButtonState(state.dialogShown, state.neighbours.next);
    case kBridgePreviousButton: return recordStepButtonState(state.dialogShown, state.neighbours.previous);
    case kBridgePasteButton: return recordPasteButtonState(state.dialogShown, state.clipboardFilled);
    case kGenerateBridgesButton:
    case kBridgeEditorButton: return kControlStateNormal;
    case kBlownBridgesButton:
    case kBridgeGoBackButton: return kNoStateWish;
    case kBridgePreviousPageButton: return listPageButtonState(state.list, false);
    case kBridgeNextPageButton: return listPageButtonState(state.list, true);
    default: break;
  }
  // Catches the grid buttons from 65 to 74, the text file button among them; 67 has already been
  // answered above.
  if (id > kGenerateBridgesButton && id < kBridgeGoBackButton) return kControlStateDisabled;
  if (listSlotOfControl(id) != -1) return listSlotButtonState(state.list, listSlotOfControl(id), state.current);
  return kNoStateWish;
}

}  // namespace vostrel
