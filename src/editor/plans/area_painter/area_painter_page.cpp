/*
 * Runs the screen on which a set of map hexes is painted, from opening it to handing the set back.
 * Opening loads the handed hexes into the shared painter state, which the command handler, the
 * control query and the draw function then work on. Painting happens inside the control query:
 * when the pointer reaches another hex, the query applies the armed tool there and requests a map
 * redraw. Leaving gives the set to the stored callback, if there is one, and that also decides
 * which screen comes next.
 */
#include "editor/plans/area_painter/area_painter_page.h"

#include <array>
#include <vector>

#include "editor/plans/area_painter/area_fill_fields.h"
#include "editor/plans/area_painter/area_hex_tools.h"
#include "editor/plans/area_painter/area_painter_state.h"
#include "editor/map/map_editing/tool_pointer_preview.h"
#include "editor/map/map_tools/map_painting_tools.h"
#include "editor/page_grid/frame/command_grid.h"
#include "editor/page_grid/frame/lit_grid_captions.h"
#include "editor/page_grid/frame/map_page_layout.h"
#include "game/hexes/value_overlays/editor_display_words.h"
#include "game/panels/redraw_request_ids.h"
#include "game/panels/redraw_requests.h"
#include "game/panels/top_bar/top_bar_text.h"
#include "game/pointer/map_pointer.h"
#include "game/view/map_viewport.h"
#include "gfx/system/ready_graphics.h"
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

constexpr const char* kAreaPainterButtonsEntry = "ButtonsEdRegions.bmp";
constexpr int16_t kAreaPainterFirstGridId = 64;
constexpr int16_t kAreaPainterPlainPointer = 1;
constexpr int16_t kAreaPainterHubScreen = 6;
constexpr int16_t kAreaPainterAreasScreen = 36;

enum AreaPainterControl : int16_t {
  kAreaPainterPaint = 64,
  kAreaPainterFill = 65,
  kAreaPainterRemove = 66,
  kAreaPainterClear = 73,
  kAreaPainterUnused = 74,
  kAreaPainterGoBack = 75,
  kAreaPainterCopy = 76,
  kAreaPainterFree = 77,
  kAreaPainterPaste = 78,
};

// Indexed by control id minus 64, so "Clear All" at index 9 belongs to id 73 and "Paste Region" at
// index 14 to id 78. Moving a caption means changing the matching id too.
constexpr std::array<const char*, kCommandGridButtons> kAreaPainterCaptions = {
    "Paint Area",  "Fill Area", "Remove Elements", "", "", "", "", "", "", "Clear All", "", "Go Back",
    "Copy Region", "Free",      "Paste Region"};

// Built on the first call and kept. The fill fields are given the addresses of two members of the
// shared state, so that state has to stay at one place in memory.
std::vector<ControlRecord>& areaPainterControlTable() {
  static std::vector<ControlRecord> table = [] {
    std::vector<ControlRecord> made;
    AreaPainterState& state = areaPainterState();
    made.push_back(titleBarButton(kMinimiseControlId, 981, 61));
    made.push_back(titleBarButton(kExitControlId, 1001, 1));
    made.push_back({.kind = kControlOverviewMap, .id = 210, .x = 860, .y = 66, .w = 159, .h = 106});
    made.push_back({.kind = kControlMapView, .id = 212});
    for (int16_t index = 0; index < kCommandGridButtons; ++index) {
      // Ids 67 to 72 are skipped. Ids 74 and 77 do get buttons, which the control query then keeps
      // disabled.
      const auto id = static_cast<int16_t>(kAreaPainterFirstGridId + index);
      // The middle columns have no tool.
      if (id > kAreaPainterRemove && id < kAreaPainterClear) continue;
      made.push_back(commandGridButton(kAreaPainterFirstGridId, index));
    }
    appendAreaFillFields(made, &state.fillAllowance, &state.fillMoveType);
    // A blank record ends the table, because the screen functions get a bare pointer without a
    // length.
    made.push_back(ControlRecord{});
    return made;
  }();
  return table;
}

// The armed tool's caption and, while it is on, "Remove Elements" lit; the
// others in white, or in olive while hexes are being removed.
void drawAreaPainterCaptions() {
  const AreaPainterState& state = areaPainterState();
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return;
  std::vector<int16_t> lit;
  const int16_t tool = mapToolChoice().armedTool;
  if (tool == kAreaPaintTool) lit.push_back(kAreaPainterPaint);
  if (tool == kAreaFillTool) lit.push_back(kAreaPainterFill);
  if (state.removing != 0) lit.push_back(kAreaPainterRemove);
  drawToolCommandGridCaptions(kAreaPainterFirstGridId, kAreaPainterCaptions, lit, state.removing != 0);
  graphics->qvgsInvalidateScreen(0);
}

void redrawAreaPainterMap() { requestPanelRedraw(kMapWindowRequest, kMapAllHexesLevel); }

// Works as a switch: pressing Paint while Paint is armed disarms it, while pressing Fill replaces
// Paint with Fill. The remove setting is left as it is.
void armAreaTool(int16_t tool) {
  endTextEntry();
  setMapDragEditing(0);
  setCursorShape(kAreaPainterPlainPointer);
  setMapDragEditing(1);
  int16_t& armed = mapToolChoice().armedTool;
  armed = armed == tool ? int16_t{kNoMapTool} : tool;
  drawAreaPainterCaptions();
  redrawAreaPainterMap();
}

// Ends the painting session. The tool, drag editing and the area marker are switched off before
// the next screen is requested, so they do not stay on there.
int16_t leaveAreaPainter() {
  AreaPainterState& state = areaPainterState();
  endTextEntry();
  mapToolChoice().armedTool = kNoMapTool;
  setMapDragEditing(0);
  editorDisplayWords().operationAreaMarker = 0;
  // Remembered before the callback is cleared, since the choice of the next screen below still
  // depends on it. Clearing it keeps a later opening without a hand-over from storing into the old
  // area.
  const bool handedBack = static_cast<bool>(state.store);
  if (handedBack) state.store(state.hexes);
  state.store = nullptr;
  screenServices().requestScreen(handedBack ? kAreaPainterAreasScreen : kAreaPainterHubScreen);
  return kAnswerScreenClosed;
}

void centreAreaPainterView() {
  AreaPainterState& state = areaPainterState();
  // A column or row of 0 counts as no usable centre, and the request then stays pending. Otherwise
  // the flag is dropped, so the view is centred once per opening and the user can move it
  // afterwards.
  if (!state.centringPending || state.centre.column == 0 || state.centre.row == 0) return;
  state.centringPending = false;
  centreViewOn(state.centre.column, state.centre.row, false, false);
}

int16_t areaPainterDisabledUnless(bool enabled) { return enabled ? kControlStateNormal : kControlStateDisabled; }

}  // namespace

void openAreaPainterPage(int16_t /*screen*/) {
  AreaPainterState& state = areaPainterState();
  // Must come before the centring flag is set, because that flag looks at the painted set and not
  // at the handed one.
  replacePaintedHexes(state.handed);
  state.centre = averageHexPlace(state.handed);
  state.centringPending = !state.hexes.empty();
  // Once something has been copied the buffer outlives the page, so a region copied in one area
  // can be pasted after opening another.
  if (!state.copied) state.copyBuffer.clear();
  mapToolChoice().armedTool = kNoMapTool;
  state.removing = 0;
  // The area marker is switched on only past this point, so a failed load does not leave the map
  // marked for a page that never opened.
  if (!loadEditorPicture(kEditorButtonsPicture, kAreaPainterButtonsEntry)) return;
  editorDisplayWords().operationAreaMarker = 1;
  clearToolPointerPreview();
  setTopBarText("AI Region Data");
  requestPanelRedraw(kTopBarRequest, 1);
  ControlRecord* table = areaPainterControlTable().data();
  resetPageControls(table);
  // Makes the next draw call do its work. Later calls return at once until the page is opened
  // again.
  state.drawn = 0;
  layoutEditorMapPage(table);
  openScreen(table, kEditorButtonsPicture, drawAreaPainterPage, handleAreaPainterCommand, queryAreaPainterControlState,
             1);
}

void drawAreaPainterPage() {
  AreaPainterState& state = areaPainterState();
  if (state.drawn != 0) return;
  drawAreaPainterCaptions();
  redrawAreaPainterMap();
  setPageFieldsErase(0, 0);
  state.drawn = 1;
}

// Ids without a case here are passed back to the framework. Go Back is the one command that
// answers that the screen has closed.
int16_t handleAreaPainterCommand(int16_t id, int16_t /*modifier*/) {
  AreaPainterState& state = areaPainterState();
  switch (id) {
    case kAreaPainterPaint: armAreaTool(kAreaPaintTool); break;
    case kAreaPainterFill: armAreaTool(kAreaFillTool); break;
    case kAreaPainterRemove:
      // Removing is a setting of its own beside the armed tool. Only the captions depend on it, so
      // the map is not redrawn.
      state.removing = state.removing != 0 ? 0 : 1;
      drawAreaPainterCaptions();
      break;
    case kAreaPainterClear:
      // The copy buffer is untouched, so Copy, Clear All and Paste bring the copied set back.
      replacePaintedHexes({});
      redrawAreaPainterMap();
      break;
    case kAreaPainterGoBack: return leaveAreaPainter();
    case kAreaPainterCopy:
      state.copyBuffer = state.hexes;
      state.copied = true;
      break;
    case kAreaPainterPaste:
      if (!state.copyBuffer.empty()) replacePaintedHexes(state.copyBuffer);
      redrawAreaPainterMap();
      break;
    default: return kAnswerFrameworkAction;
  }
  return kAnswerHandled;
}

// Besides answering for the buttons, this is where pending centring and pointer painting are
// carried out, so a query can change the state.
int16_t queryAreaPainterControlState(int16_t id) {
  centreAreaPainterView();
  const AreaPainterState& state = areaPainterState();
  if (id == kPointerHexChangedId) {
    int16_t column = 0;
    int16_t row = 0;
    getPointerHex(column, row);
    // Called with whatever tool is armed, including none. The map is redrawn only when the call
    // reports true.
    if (applyAreaTool(mapToolChoice().armedTool, column, row)) redrawAreaPainterMap();
    return kNoStateWish;
  }
  switch (id) {
    case kEveryPageId: return kControlStateNormal;
    // Both follow the current set, so they become available with the first painted hex and
    // unavailable after a clear.
    case kAreaPainterClear:
    case kAreaPainterCopy: return areaPainterDisabledUnless(!state.hexes.empty());
    case kAreaPainterPaste: return areaPainterDisabledUnless(state.copied);
    case kAreaPainterUnused:
    case kAreaPainterFree: return kControlStateDisabled;
    default: break;
  }
  return kNoStateWish;
}

}  // namespace vostrel
