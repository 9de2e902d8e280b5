/*
 * Runs the map page on which one operation's hexes are painted. Opening it resets the page state
 * and gives the screen framework a control table with three callbacks: draw, command and state
 * query. Commands mostly arm a tool or flip a mode; the armed tool does its work later, when the
 * state query arrives with the id for a changed pointer hex. The painted hexes stay in the shared
 * OperationAreaState until Save or Go Back stores them, and each handler redraws the labels, flag
 * list or map that its change touches.
 */
#include "editor/plans/ai_operations/operation_area/operation_area_page.h"

#include <vector>

#include "editor/plans/ai_operations/operation_area/operation_area_drawing.h"
#include "editor/plans/ai_operations/operation_area/operation_area_hexes.h"
#include "editor/plans/ai_operations/operation_area/operation_area_state.h"
#include "editor/plans/ai_operations/operations_page/ai_operations_state.h"
#include "editor/plans/ai_operations/operations_page/ai_plan_file_choice.h"
#include "editor/plans/area_painter/area_fill_fields.h"
#include "editor/map/map_editing/tool_pointer_preview.h"
#include "editor/map/map_tools/map_painting_tools.h"
#include "editor/page_grid/frame/command_grid.h"
#include "editor/page_grid/frame/map_page_layout.h"
#include "editor/page_grid/record_list/record_list_column.h"
#include "game/hexes/value_overlays/editor_display_words.h"
#include "game/panels/redraw_request_ids.h"
#include "game/panels/redraw_requests.h"
#include "game/panels/top_bar/top_bar_text.h"
#include "game/pointer/map_pointer.h"
#include "game/view/map_viewport.h"
#include "rules/map/display_switches.h"
#include "rules/screen_services.h"
#include "ui/control_table/screen_buttons.h"
#include "ui/input/cursor_shape.h"
#include "ui/screen/editor_pictures.h"
#include "ui/screen/screen_dispatch.h"
#include "ui/screen/screen_pages.h"
#include "ui/screen/screen_state.h"
#include "ui/screen/text_entry/text_entry.h"

namespace vostrel {

namespace {

constexpr const char* kOperationAreaButtonsEntry = "ButtonsEdRegions.bmp";
constexpr int16_t kOperationAreaPageFirstGridId = 64;
constexpr int16_t kOperationAreaPlainPointer = 1;
constexpr int16_t kOperationAreaHubScreen = 6;
constexpr int16_t kOperationAreaEditScreen = 27;

enum OperationAreaControl : int16_t {
  kOperationAreaPaint = 64,
  kOperationAreaFill = 65,
  kOperationAreaRemove = 66,
  kOperationAreaCut = 72,
  kOperationAreaSave = 73,
  kOperationAreaShowAll = 74,
  kOperationAreaGoBack = 75,
  kOperationAreaCopy = 76,
  kOperationAreaFree = 77,
  kOperationAreaPaste = 78,
};

// The table is built once and keeps pointers to the two fill settings inside the state object, so
// that object must stay at one address. The table's own address matters too, because it is what
// isOperationAreaPageCurrent compares.
std::vector<ControlRecord>& operationAreaControlTable() {
  static std::vector<ControlRecord> table = [] {
    std::vector<ControlRecord> made;
    OperationAreaState& state = operationAreaState();
    made.push_back(titleBarButton(kMinimiseControlId, 981, 61));
    made.push_back(titleBarButton(kExitControlId, 1001, 1));
    made.push_back({.kind = kControlOverviewMap, .id = 210, .x = 860, .y = 66, .w = 159, .h = 106});
    made.push_back({.kind = kControlMapView, .id = 212});
    for (int16_t index = 0; index < kCommandGridButtons; ++index) {
      // Ids count up from 64: index 3 gives 67, the first one left out, and index 8 gives 72, the
      // cut, where the buttons resume.
      const auto id = static_cast<int16_t>(kOperationAreaPageFirstGridId + index);
      // The middle columns have no tool but the cut.
      if (id > kOperationAreaRemove && id < kOperationAreaCut) continue;
      made.push_back(commandGridButton(kOperationAreaPageFirstGridId, index));
    }
    for (int16_t slot = 0; slot < kOperationAreaListEntries; ++slot) made.push_back(listSlotButton(slot));
    appendAreaFillFields(made, &state.fillAllowance, &state.fillMoveType);
    // The framework gets the table as a bare pointer without a count, so a blank record closes it
    // and must stay last.
    made.push_back(ControlRecord{});
    return made;
  }();
  return table;
}

void redrawOperationAreaMap() { requestPanelRedraw(kMapWindowRequest, kMapAllHexesLevel); }

// Holding the button down paints every hex the pointer crosses.
void chooseAreaPaintKey(int16_t key) {
  endTextEntry();
  setMapDragEditing(0);
  setCursorShape(kOperationAreaPlainPointer);
  setMapDragEditing(1);
  int16_t& armed = mapToolChoice().armedTool;
  // Choosing the key that is already armed disarms it: pressing Fill (34) while 34 is armed leaves
  // no tool, while any other key simply replaces the armed one.
  armed = armed == key ? int16_t{kNoMapTool} : key;
  drawOperationAreaButtonLabels();
  drawAreaFlagList();
  redrawOperationAreaMap();
}

// The painted hexes go to the operation and its plan, when the page was
// opened on one.
void storeOperationAreaHexes() {
  if (operationAreaState().source != nullptr) storeOperationHexList(operationAreaState().hexes);
}

int16_t leaveOperationAreaPage() {
  OperationAreaState& state = operationAreaState();
  endTextEntry();
  setDisplayOption(SWITCH_VALUE_OVERLAY, 0);
  clearRegionHexMarks();
  mapToolChoice().armedTool = kNoMapTool;
  setMapDragEditing(0);
  // This is read before the source is cleared below, since it decides between the Edit Operations
  // screen and the hub. The hexes must also be stored before that point, because storing is
  // skipped once the source is null.
  const bool handedBack = state.source != nullptr;
  storeOperationAreaHexes();
  state.source = nullptr;
  editorDisplayWords().operationAreaMarker = 0;
  screenServices().requestScreen(handedBack ? kOperationAreaEditScreen : kOperationAreaHubScreen);
  return kAnswerScreenClosed;
}

void centreOperationAreaView() {
  OperationAreaState& state = operationAreaState();
  // The state query calls this again and again, so the pending flag limits it to one centring per
  // request and leaves the user free to scroll afterwards. A centre with column 0 or row 0 counts
  // as not known; the request then stays pending for a later call.
  if (!state.centringPending || state.centre.column == 0 || state.centre.row == 0) return;
  state.centringPending = false;
  centreViewOn(state.centre.column, state.centre.row, false, false);
}

// A map click with the armed key; the count and flag list follow the list.
void applyAreaToolAtPointer() {
  int16_t column = 0;
  int16_t row = 0;
  getPointerHex(column, row);
  // A false answer ends the call here, so a pointer move that applies nothing costs no redraw.
  if (!applyOperationAreaKey(mapToolChoice().armedTool, column, row)) return;
  redrawOperationAreaMap();
  drawOperationAreaButtonLabels();
  drawAreaFlagList();
}

int16_t operationAreaDisabledUnless(bool enabled) { return enabled ? kControlStateNormal : kControlStateDisabled; }

}  // namespace

void openOperationAreaPage(int16_t /*screen*/) {
  // The picture is loaded before any state is touched, so a failure leaves the tool choice, the
  // marker and the current screen as they were.
  if (!loadEditorPicture(kEditorButtonsPicture, kOperationAreaButtonsEntry)) return;
  OperationAreaState& state = operationAreaState();
  startOperationAreaEditing();
  mapToolChoice().armedTool = kNoMapTool;
  editorDisplayWords().operationAreaMarker = 1;
  clearToolPointerPreview();
  setTopBarText("AI Operation Area Data");
  requestPanelRedraw(kTopBarRequest, 1);
  stampOperationAreaSideFlags();
  ControlRecord* table = operationAreaControlTable().data();
  resetPageControls(table);
  // Cleared before the screen opens, as drawOperationAreaPage does nothing while this is set.
  state.drawn = 0;
  layoutEditorMapPage(table);
  openScreen(table, kEditorButtonsPicture, drawOperationAreaPage, handleOperationAreaCommand,
             queryOperationAreaControlState, 1);
  setModalMode(0);
}

void drawOperationAreaPage() {
  OperationAreaState& state = operationAreaState();
  // The full drawing happens once per opening; later changes are drawn by the handlers that make
  // them.
  if (state.drawn != 0) return;
  drawOperationAreaButtonLabels();
  redrawOperationAreaMap();
  setPageFieldsErase(0, 0);
  drawAreaFlagList();
  state.drawn = 1;
}

int16_t handleOperationAreaCommand(int16_t id, int16_t /*modifier*/) {
  OperationAreaState& state = operationAreaState();
  if (const int16_t slot = listSlotOfControl(id); slot >= 0) {
    // List slots map straight onto the keys for classes and flags: slot 0 gives key 35, slot 3
    // gives 38, the first flag, and slot 15 gives 50.
    chooseAreaPaintKey(static_cast<int16_t>(kOperationAreaFirstListKey + slot));
    return kAnswerHandled;
  }
  switch (id) {
    case kOperationAreaPaint: chooseAreaPaintKey(kOperationAreaPaintKey); break;
    case kOperationAreaFill: chooseAreaPaintKey(kOperationAreaFillKey); break;
    case kOperationAreaRemove:
      // Removing is a mode beside the armed tool, not a tool itself, so flipping it leaves the
      // armed key alone.
      state.removing = state.removing != 0 ? 0 : 1;
      drawOperationAreaButtonLabels();
      drawAreaFlagList();
      break;
    case kOperationAreaCut:
      redrawOperationAreaMap();
      // With true the cut is carried out; the state query passes false to learn whether the button
      // should be enabled.
      if (cutNonRegionHexes(true)) {
        drawOperationAreaButtonLabels();
        drawAreaFlagList();
      }
      break;
    case kOperationAreaSave:
      // The painted hexes must reach the operation first, or the plan would be saved with its
      // former list.
      storeOperationAreaHexes();
      saveAiPlan();
      break;
    case kOperationAreaShowAll:
      state.showAll = state.showAll != 0 ? 0 : 1;
      drawOperationAreaButtonLabels();
      redrawOperationAreaMap();
      break;
    case kOperationAreaGoBack: return leaveOperationAreaPage();
    case kOperationAreaCopy: copyAreaHexes(); break;
    case kOperationAreaPaste:
      if (pasteAreaHexes()) {
        drawOperationAreaButtonLabels();
        drawAreaFlagList();
      }
      redrawOperationAreaMap();
      break;
    // Ids without a case here, such as the title bar buttons, are left to the framework.
    default: return kAnswerFrameworkAction;
  }
  return kAnswerHandled;
}

// This callback does more than report button states: it also performs a pending centring and
// applies the armed tool. It is therefore called for its side effects as well as for its answer.
int16_t queryOperationAreaControlState(int16_t id) {
  centreOperationAreaView();
  const OperationAreaState& state = operationAreaState();
  // This id reports an event and not a button, so there is no state to give back.
  if (id == kPointerHexChangedId) {
    applyAreaToolAtPointer();
    return kNoStateWish;
  }
  if (listSlotOfControl(id) >= 0) return kControlStateNormal;
  switch (id) {
    case kEveryPageId:
    case kOperationAreaPaint:
    case kOperationAreaFill:
    case kOperationAreaShowAll:
    case kOperationAreaGoBack: return kControlStateNormal;
    case kOperationAreaCut: return operationAreaDisabledUnless(cutNonRegionHexes(false));
    case kOperationAreaSave: return operationAreaDisabledUnless(!isAiFileNameUnset());
    case kOperationAreaCopy: return operationAreaDisabledUnless(!state.hexes.empty());
    case kOperationAreaFree: return kControlStateDisabled;
    case kOperationAreaPaste: return operationAreaDisabledUnless(state.clipboardFull);
    default: break;
  }
  return kNoStateWish;
}

// The page is recognised by its control table's address. Asking before the page was ever opened
// builds the table, which does no harm to the answer.
bool isOperationAreaPageCurrent() { return isCurrentScreen(operationAreaControlTable().data()); }

}  // namespace vostrel
