/*
 * Runs the page whose commands paint on the map work picture, switch the ground or dump the whole
 * map. The opener loads the buttons, lays out the control table and registers the drawing, command
 * and state callbacks. A command is first tried as a surface command, which ends in a redraw of
 * the map window, and otherwise handled as an action of the page itself. The selected feature and
 * the blending choice live in one shared state that outlasts the page, while the caption flag is
 * cleared at every opening.
 */
#include "editor/map/build_map/build_map_page.h"

#include <array>

#include "editor/map/build_map/build_map_captions.h"
#include "editor/map/build_map/map_feature_printing.h"
#include "editor/map/build_map/map_surface_painting.h"
#include "editor/map/map_editing/map_edit_layers.h"
#include "editor/map/map_ground_mode.h"
#include "editor/map/map_tools/map_ground_switch.h"
#include "editor/page_grid/frame/command_grid.h"
#include "editor/page_grid/frame/map_page_layout.h"
#include "game/panels/redraw_request_ids.h"
#include "game/panels/redraw_requests.h"
#include "game/panels/top_bar/top_bar_text.h"
#include "gfx/system/ready_graphics.h"
#include "rules/map/pictures/ground_map_picture.h"
#include "rules/map/pictures/whole_map_render.h"
#include "rules/screen_services.h"
#include "screens/borders/scenario_borders.h"
#include "ui/screen/editor_pictures.h"
#include "ui/screen/screen_dispatch.h"
#include "ui/screen/screen_state.h"
#include "ui/screen/text_entry/text_entry.h"

namespace vostrel {

namespace {

constexpr const char* kBuildMapButtonsEntry = "ButtonsEdMap.bmp";
constexpr int16_t kBuildMapFirstButton = 64;
constexpr int16_t kBuildMapTopBarRedraw = 6;
constexpr int16_t kAllMapFunctionsPage = 30;

// Ids 64 to 78 are the fifteen grid places and 79 to 94 the sixteen palette entries. The captions
// are tied to the same numbers, both the grid ids and -100 for the list, so a change here has to
// be made there too.
enum BuildMapButton : int16_t {
  kClearMapButton = 64,
  kDrawBordersButton = 65,
  kReloadMapButton = 66,
  kBuildSwitchGroundButton = 67,
  kOverprintGridButton = 68,
  kShadeTerrainButton = 69,
  kColourHeightButton = 70,
  kDrawSelectionButton = 71,
  kTransparentButton = 72,
  kColourTerrainButton = 73,
  kSelectionPlace = 74,
  kBuildMapGoBack = 75,
  kDumpMapButton = 76,
  kEmptyPlace = 77,
  kDumpFullMapButton = 78,
  kFirstPaletteEntry = 79,
  kLastPaletteEntry = 94,
  kFeatureListId = -100,
};

// The ids run in step with the positions, and the selected value goes unchanged to printMapFeature
// as the feature's number, such as 5 for "Cliffs". Reordering the texts alone would print a
// different feature from the one named.
std::array<PopupMenuItem, 13> featureItems = {{
    {.type = kPopupText, .id = 0, .text = "Rivers"},
    {.type = kPopupText, .id = 1, .text = "Lesser Roads"},
    {.type = kPopupText, .id = 2, .text = "Minor Roads"},
    {.type = kPopupText, .id = 3, .text = "Major Roads"},
    {.type = kPopupText, .id = 4, .text = "Rail Roads"},
    {.type = kPopupText, .id = 5, .text = "Cliffs"},
    {.type = kPopupText, .id = 6, .text = "Lane 1"},
    {.type = kPopupText, .id = 7, .text = "Lane 2"},
    {.type = kPopupText, .id = 8, .text = "Lane 3"},
    {.type = kPopupText, .id = 9, .text = "Lane 4"},
    {.type = kPopupText, .id = 10, .text = "Lane 5"},
    {.type = kPopupText, .id = 11, .text = "Lane 6"},
    {},
}};

constexpr ControlRecord buildMapButton(int16_t id, int16_t x, int16_t y, int16_t w, int16_t h, int16_t cellX,
                                       int16_t cellY) {
  return {.kind = kControlPictureButton, .id = id, .x = x, .y = y, .w = w, .h = h, .cellX = cellX, .cellY = cellY};
}

// The map editing page's palette column, which this page never shows.
constexpr ControlRecord hiddenPaletteEntry(int16_t entry) {
  // Entry 3 gets id 82, y 208 + 105 = 313 and picture cell x 20 + 123 = 143. The last, entry 15,
  // gets id 94 and y 733. queryBuildMapControlState hides this id range.
  return buildMapButton(static_cast<int16_t>(kFirstPaletteEntry + entry), 983, static_cast<int16_t>(208 + 35 * entry),
                        40, 34, static_cast<int16_t>(20 + 41 * entry), 186);
}

// Place 74 holds the list's caption and 77 stays empty.
ControlRecord buildMapControls[] = {
    buildMapButton(kMinimiseControlId, 981, 3, 16, 14, 1, 61),
    buildMapButton(kExitControlId, 1001, 3, 16, 14, 1, 1),
    {.kind = kControlOverviewMap, .id = 210, .x = 860, .y = 66, .w = 159, .h = 106},
    {.kind = kControlMapView, .id = 212},
    commandGridButton(kBuildMapFirstButton, 0),
    commandGridButton(kBuildMapFirstButton, 1),
    commandGridButton(kBuildMapFirstButton, 2),
    commandGridButton(kBuildMapFirstButton, 3),
    commandGridButton(kBuildMapFirstButton, 4),
    commandGridButton(kBuildMapFirstButton, 5),
    commandGridButton(kBuildMapFirstButton, 6),
    commandGridButton(kBuildMapFirstButton, 7),
    commandGridButton(kBuildMapFirstButton, 8),
    commandGridButton(kBuildMapFirstButton, 9),
    commandGridButton(kBuildMapFirstButton, 11),
    commandGridButton(kBuildMapFirstButton, 12),
    commandGridButton(kBuildMapFirstButton, 14),
    // The feature list stands in place 74, the button room beside its
    // caption, which no button takes: in the room between the buttons under
    // the caption its frame would reach over the buttons on either side.
    {.kind = kControlPopupList,
     .id = kFeatureListId,
     .x = kCommandGridColumnX[3],
     .y = kCommandGridRowY[1] + 10,
     .w = 110,
     .h = 20,
     .value = &buildMapState().featureSelection,
     .items = featureItems.data()},
    hiddenPaletteEntry(0),
    hiddenPaletteEntry(1),
    hiddenPaletteEntry(2),
    hiddenPaletteEntry(3),
    hiddenPaletteEntry(4),
    hiddenPaletteEntry(5),
    hiddenPaletteEntry(6),
    hiddenPaletteEntry(7),
    hiddenPaletteEntry(8),
    hiddenPaletteEntry(9),
    hiddenPaletteEntry(10),
    hiddenPaletteEntry(11),
    hiddenPaletteEntry(12),
    hiddenPaletteEntry(13),
    hiddenPaletteEntry(14),
    hiddenPaletteEntry(15),
    buildMapButton(96, 2, 627, 47, 45, 740, 1),
    buildMapButton(97, 2, 719, 47, 45, 788, 1),
    ControlRecord{},
};

// Runs one of the page's paintings of the map work picture under the display lock.
template <typename Paint>
void paintMapSurface(Paint paint) {
  // The lock lasts until the painting returns. Paint may be a plain function or a lambda, which is
  // how drawSelectedFeature passes its arguments.
  const DisplayLock lock(readyGraphicsSystem());
  paint();
}

void drawSelectedFeature() {
  // Text entry is ended before the state is read and the feature painted.
  endTextEntry();
  const BuildMapState& state = buildMapState();
  // The feature number and the drawing mode are those in force at this command; a later change of
  // either does not repaint what is already on the picture.
  paintMapSurface([&] { printMapFeature(state.featureSelection, state.opaqueDrawing != 0); });
}

// The ground mode is read at each call, so the reload follows the mode in force at that moment.
void rebuildMapSurface() { loadGroundMapPicture(getMapGroundMode(), true, false); }

// The commands that change the map work picture; the whole map window shows the change.
bool runMapSurfaceCommand(int16_t id) {
  // True means the caller must have the map window redrawn; false means the id is no surface
  // command and nothing was done.
  switch (id) {
    case kClearMapButton: paintMapSurface(clearMapSurface); return true;
    // Called directly, as is the reload below, so no display lock is taken here for either.
    case kDrawBordersButton: drawBorders(); return true;
    case kReloadMapButton: rebuildMapSurface(); return true;
    case kOverprintGridButton: paintMapSurface(overprintHexGrid); return true;
    // This only flips the layer switch and paints nothing itself; it counts as a surface command
    // because the map window has to be redrawn afterwards.
    case kShadeTerrainButton: flipMapEditLayerSwitch(kTerrainShadingLayer); return true;
    case kColourHeightButton: paintMapSurface(colourHexHeights); return true;
    case kDrawSelectionButton: drawSelectedFeature(); return true;
    case kColourTerrainButton: paintMapSurface(colourTerrainPattern); return true;
    default: return false;
  }
}

}  // namespace

// The control table takes the address of featureSelection while it is being initialised. A static
// inside the function exists by then, whatever the order in which globals are set up.
BuildMapState& buildMapState() {
  static BuildMapState state;
  return state;
}

// Assigns over the one instance instead of replacing it, so the list's pointer to featureSelection
// stays valid.
void resetBuildMapState() { buildMapState() = BuildMapState{}; }

void openBuildMapPage(int16_t /*screen*/) {
  // Without the picture the page does not open, and the top bar, the state and the current screen
  // are left as they were.
  if (!loadEditorPicture(kEditorButtonsPicture, kBuildMapButtonsEntry)) return;
  setTopBarText("Build Map");
  requestPanelRedraw(kBuildMapTopBarRedraw, 1);
  // Cleared before the screen opens, so that its first drawing puts the captions on the new page.
  buildMapState().captionsDrawn = 0;
  layoutEditorMapPage(buildMapControls);
  openScreen(buildMapControls, kEditorButtonsPicture, drawBuildMapPage, handleBuildMapCommand,
             queryBuildMapControlState, 1);
}

void drawBuildMapPage() {
  BuildMapState& state = buildMapState();
  if (state.captionsDrawn != 0) return;
  // The flag stores opaque drawing, so "Transparent" is lit when it is 0.
  drawBuildMapCaptions(state.opaqueDrawing == 0);
  state.captionsDrawn = 1;
}

int16_t handleBuildMapCommand(int16_t id, int16_t /*modifier*/) {
  // Surface commands share this one redraw request, so a new one added to runMapSurfaceCommand is
  // shown without further work here.
  if (runMapSurfaceCommand(id)) {
    requestPanelRedraw(kMapWindowRequest, kMapAllHexesLevel);
    return kAnswerHandled;
  }
  switch (id) {
    case kBuildSwitchGroundButton: switchMapGround(); return kAnswerHandled;
    case kTransparentButton: {
      BuildMapState& state = buildMapState();
      // Any nonzero value becomes 0, and 0 becomes 1. The choice takes effect with the next "Draw
      // Selection".
      state.opaqueDrawing = state.opaqueDrawing != 0 ? 0 : 1;
      // The captions are drawn only once per opening, so the changed one has to be redrawn at
      // once.
      drawTransparentCaption(state.opaqueDrawing == 0);
      return kAnswerHandled;
    }
    // The state is not reset on leaving, so the selected feature and the blending choice are still
    // there when the page is opened again.
    case kBuildMapGoBack: screenServices().requestScreen(kAllMapFunctionsPage); return kAnswerScreenClosed;
    // The two dumps differ only in the second argument, true here and false for the full map.
    case kDumpMapButton: renderWholeMap(false, true, true); return kAnswerHandled;
    case kDumpFullMapButton: renderWholeMap(false, false, true); return kAnswerHandled;
    // Places without a command are answered as handled, which keeps them from the framework's
    // actions.
    case kSelectionPlace:
    case kEmptyPlace: return kAnswerHandled;
    // Palette ids are swallowed in the same way although their buttons are hidden; other ids, such
    // as minimise and exit, go to the framework.
    default: return id >= kFirstPaletteEntry && id <= kLastPaletteEntry ? kAnswerHandled : kAnswerFrameworkAction;
  }
}

int16_t queryBuildMapControlState(int16_t id) {
  if (id == kEmptyPlace) return kControlStateDisabled;
  // The palette entries are in the control table, so they must be hidden here to stay off the
  // page.
  if (id >= kFirstPaletteEntry && id <= kLastPaletteEntry) return kControlStateHidden;
  // The list is always reported as normal, whereas the remaining ids express no wish.
  if (id == kFeatureListId) return kControlStateNormal;
  return kNoStateWish;
}

}  // namespace vostrel
