/*
 * Runs the map editing screen as a control table plus three callbacks for drawing, commands and
 * control states. Opening loads the buttons picture, resets the per-visit state and hands the
 * table to the screen system. Commands then flip layers, choose palettes or press palette entries,
 * while a change of the hex under the pointer arrives through the state query and applies the
 * armed tool. Leaving disarms the tool and clears the layers before the next screen is requested.
 */
#include "editor/map/map_editing/map_editing_page.h"

#include "editor/map/map_editing/map_edit_layers.h"
#include "editor/map/map_editing/map_editing_state.h"
#include "editor/map/map_editing/map_switch_captions.h"
#include "editor/map/map_editing/map_tool_arming.h"
#include "editor/map/map_editing/tool_palette.h"
#include "editor/map/map_tools/map_ground_switch.h"
#include "editor/map/map_tools/map_painting_tools.h"
#include "editor/page_grid/frame/command_grid.h"
#include "editor/page_grid/frame/map_page_layout.h"
#include "game/hexes/value_overlays/editor_display_words.h"
#include "game/panels/redraw_request_ids.h"
#include "game/panels/redraw_requests.h"
#include "game/panels/top_bar/top_bar_text.h"
#include "game/pointer/map_pointer.h"
#include "rules/screen_services.h"
#include "ui/screen/editor_pictures.h"
#include "ui/screen/screen_dispatch.h"
#include "ui/screen/screen_state.h"

namespace vostrel {

namespace {

constexpr const char* kMapEditingButtonsEntry = "ButtonsEdMap.bmp";
constexpr int16_t kMapEditClearsScreen = 1;
constexpr int16_t kMapEditReturnScreen = 30;

// The ids run from 64 to 78 without a gap and end just before kFirstPaletteEntryId, 79; a new one
// placed after them would collide with the palette entries.
enum MapEditingControl : int16_t {
  kMapEditMajorRoads = 64,
  kMapEditMinorRoads = 65,
  kMapEditLesserRoads = 66,
  kMapEditRoadsPalette = 67,
  kMapEditHeight = 68,
  kMapEditShading = 69,
  kMapEditTerrainPalette = 70,
  kMapEditFeaturesPalette = 71,
  kMapEditLanesPalette = 72,
  kMapEditSwitchGround = 73,
  kMapEditControl = 74,
  kMapEditGoBack = 75,
  kMapEditRailroads = 76,
  kMapEditHexsides = 77,
  kMapEditSwatches = 78,
};

constexpr ControlRecord mapEditingArea(ControlKind kind, int16_t id, int16_t x, int16_t y, int16_t w, int16_t h) {
  return {.kind = kind, .id = id, .x = x, .y = y, .w = w, .h = h};
}

constexpr ControlRecord mapEditingButton(int16_t id, int16_t x, int16_t y, int16_t w, int16_t h, int16_t cellX,
                                         int16_t cellY) {
  return {.kind = kControlPictureButton, .id = id, .x = x, .y = y, .w = w, .h = h, .cellX = cellX, .cellY = cellY};
}

// Palette entry k: a column at the right edge, 35 pixels apart; its looks
// lie side by side in the buttons picture.
constexpr ControlRecord paletteEntryButton(int16_t entry) {
  // Entry 2 becomes control 81 at y 278 with its picture cell at x 102; the last, entry 15, is
  // control 94 at y 733 and ends at 767.
  return mapEditingButton(static_cast<int16_t>(kFirstPaletteEntryId + entry), 983,
                          static_cast<int16_t>(208 + 35 * entry), 40, 34, static_cast<int16_t>(20 + 41 * entry), 186);
}

// The table is writable because layoutEditorMapPage works on it before the screen opens. Its
// address also identifies the page in isMapEditingPageOpen, so the same array must be used in all
// three places.
ControlRecord mapEditingControls[] = {
    mapEditingButton(kMinimiseControlId, 981, 3, 16, 14, 1, 61),
    mapEditingButton(kExitControlId, 1001, 3, 16, 14, 1, 1),
    mapEditingArea(kControlOverviewMap, 210, 860, 66, 159, 106),
    mapEditingArea(kControlMapView, 212, 0, 0, 0, 0),
    commandGridButton(kMapEditMajorRoads, 0),
    commandGridButton(kMapEditMajorRoads, 1),
    commandGridButton(kMapEditMajorRoads, 2),
    commandGridButton(kMapEditMajorRoads, 3),
    commandGridButton(kMapEditMajorRoads, 4),
    commandGridButton(kMapEditMajorRoads, 5),
    commandGridButton(kMapEditMajorRoads, 6),
    commandGridButton(kMapEditMajorRoads, 7),
    commandGridButton(kMapEditMajorRoads, 8),
    commandGridButton(kMapEditMajorRoads, 9),
    commandGridButton(kMapEditMajorRoads, 10),
    commandGridButton(kMapEditMajorRoads, 11),
    commandGridButton(kMapEditMajorRoads, 12),
    commandGridButton(kMapEditMajorRoads, 13),
    commandGridButton(kMapEditMajorRoads, 14),
    paletteEntryButton(0),
    paletteEntryButton(1),
    paletteEntryButton(2),
    paletteEntryButton(3),
    paletteEntryButton(4),
    paletteEntryButton(5),
    paletteEntryButton(6),
    paletteEntryButton(7),
    paletteEntryButton(8),
    paletteEntryButton(9),
    paletteEntryButton(10),
    paletteEntryButton(11),
    paletteEntryButton(12),
    paletteEntryButton(13),
    paletteEntryButton(14),
    paletteEntryButton(15),
    mapEditingButton(96, 2, 627, 47, 45, 740, 1),
    mapEditingButton(97, 2, 719, 47, 45, 788, 1),
    ControlRecord{},
};

// After a layer changes: the whole map and the switch captions drawn again.
void flipEditLayer(MapEditLayer layer) {
  flipMapEditLayerSwitch(layer);
  redrawEditedMap();
  drawMapToggleButtons(true);
}

// One button serves both layers. The rivers are flipped without a redraw and the cliffs go through
// flipEditLayer, so the map and captions are drawn once for the pair. Each switch bit is flipped
// by itself: if the two ever differ, they still differ afterwards.
void flipEditHexsideLayers() {
  flipMapEditLayerSwitch(kRiversLayer);
  flipEditLayer(kCliffsLayer);
}

// Drag editing, the armed tool and the hover display are not part of MapEditingState, so opening
// the page again would not reset them; they are switched off here. Layer switches are lost as
// well, while the palette mode is kept for the next visit.
void leaveMapEditingPage() {
  setMapDragEditing(0);
  disarmMapTool();
  setHoverLocationDisplay(0);
  resetMapEditLayers();
  screenServices().requestScreen(kMapEditReturnScreen);
}

bool isPaletteEntryControl(int16_t id) { return id >= kFirstPaletteEntryId && id <= kLastPaletteEntryId; }

// With no palette shown, every entry is hidden, whatever it could do; with one shown, an entry
// that cannot be pressed stays visible but disabled.
int16_t paletteEntryControlState(int16_t entry) {
  if (mapEditingState().paletteShown == 0) return kControlStateHidden;
  return isPaletteEntryPressable(entry) ? kControlStateNormal : kControlStateDisabled;
}

}  // namespace

void openMapEditingPage(int16_t /*screen*/) {
  // The picture is loaded before anything else is touched, so a failure leaves the top bar, the
  // hexes and the page state as they were.
  if (!loadEditorPicture(kEditorButtonsPicture, kMapEditingButtonsEntry)) return;
  setTopBarText("Map Editing");
  requestPanelRedraw(kTopBarRequest, 1);
  clearControlOfEmptyHexes();
  // These two must be cleared before openScreen, since the callbacks it receives read them: the
  // first draw writes the captions only while its flag is 0, and the palette entries start hidden.
  // The palette mode is left alone.
  MapEditingState& state = mapEditingState();
  state.switchCaptionsDrawn = 0;
  state.paletteShown = 0;
  layoutEditorMapPage(mapEditingControls);
  openScreen(mapEditingControls, kEditorButtonsPicture, drawMapEditingPage, handleMapEditingCommand,
             queryMapEditingControlState, kMapEditClearsScreen);
}

void drawMapEditingPage() {
  MapEditingState& state = mapEditingState();
  // Later draws have nothing to do, because flipEditLayer redraws the captions itself whenever a
  // switch changes.
  if (state.switchCaptionsDrawn != 0) return;
  drawMapToggleButtons(false);
  state.switchCaptionsDrawn = 1;
}

int16_t handleMapEditingCommand(int16_t id, int16_t /*modifier*/) {
  switch (id) {
    case kMapEditMajorRoads: flipEditLayer(kMajorRoadsLayer); break;
    case kMapEditMinorRoads: flipEditLayer(kMinorRoadsLayer); break;
    case kMapEditLesserRoads: flipEditLayer(kLesserRoadsLayer); break;
    case kMapEditHeight: flipEditLayer(kHeightShadingLayer); break;
    case kMapEditShading: flipEditLayer(kTerrainShadingLayer); break;
    case kMapEditControl: flipEditLayer(kControlLayer); break;
    case kMapEditRailroads: flipEditLayer(kRailwaysLayer); break;
    case kMapEditHexsides: flipEditHexsideLayers(); break;
    case kMapEditRoadsPalette: choosePalette(kRoadsPalette); break;
    case kMapEditTerrainPalette: choosePalette(kTerrainPalette); break;
    case kMapEditFeaturesPalette: choosePalette(kFeaturesPalette); break;
    case kMapEditLanesPalette: choosePalette(kLanesPalette); break;
    case kMapEditSwitchGround: switchMapGround(); break;
    case kMapEditSwatches: toggleTerrainSwatchMode(); break;
    // Going back returns at once with its own answer, since the shared one at the end would report
    // the screen as still open.
    case kMapEditGoBack: leaveMapEditingPage(); return kAnswerScreenClosed;
    default:
      // Ids that are neither listed above nor palette entries, such as those of the minimise and
      // exit buttons, are passed back to the framework. Palette ids become entry numbers from 0,
      // so 81 presses entry 2.
      if (!isPaletteEntryControl(id)) return kAnswerFrameworkAction;
      pressPaletteEntry(static_cast<int16_t>(id - kFirstPaletteEntryId));
      break;
  }
  return kAnswerHandled;
}

int16_t queryMapEditingControlState(int16_t id) {
  // This id is a notification rather than a control: the query is where painting happens as the
  // pointer moves to another hex, so this function can change the map and is not a plain read.
  if (id == kPointerHexChangedId) {
    applyMapTool();
    return kNoStateWish;
  }
  // Only the palette entries get a state from the page; the grid buttons and the rest fall through
  // with no wish.
  if (isPaletteEntryControl(id)) return paletteEntryControlState(static_cast<int16_t>(id - kFirstPaletteEntryId));
  return kNoStateWish;
}

bool isMapEditingPageOpen() { return isCurrentScreen(mapEditingControls); }

}  // namespace vostrel
