/*
 * Runs the editor page from which the other map pages are reached, and carries out the ground
 * switch and the two exports itself. Opening loads the button picture, resets the caption flag and
 * hands the control table to the screen system together with the draw, command and state
 * functions. A press then goes to the command function, which requests another screen or does the
 * work on the spot, while the state function decides which buttons are enabled. Both look up page
 * buttons in the same table, so a button's target and its availability cannot drift apart.
 */
#include "editor/map/map_functions/all_map_functions_page.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "data/files/scenario_file_io.h"
#include "data/files/stored_paths.h"
#include "data/game_database.h"
#include "editor/map/map_functions/map_picture_export.h"
#include "editor/map/map_tools/map_ground_switch.h"
#include "editor/map/map_tools/terrain_export.h"
#include "editor/page_grid/frame/command_grid.h"
#include "editor/page_grid/frame/map_page_layout.h"
#include "game/panels/redraw_requests.h"
#include "game/panels/top_bar/top_bar_text.h"
#include "platform/files/file_system.h"
#include "platform/files/host_path.h"
#include "rules/map/pictures/developer_marker.h"
#include "rules/screen_services.h"
#include "shell/prompts/prompt.h"
#include "ui/control_table/screen_buttons.h"
#include "ui/screen/editor_pictures.h"
#include "ui/screen/screen_dispatch.h"
#include "ui/screen/screen_state.h"

namespace vostrel {

namespace {

constexpr const char* kMapFunctionsButtonsEntry = "ButtonsEdMap.bmp";
constexpr int16_t kMapFunctionsFirstButton = 64;
constexpr int16_t kMapFunctionsLastButton = 78;
constexpr int16_t kMapFunctionsTopBarRedraw = 6;

// Each id is 64 plus the button's place in the command grid, so 73 is place 9 and 75 is place 11.
// Ids of the range that are missing here are spare buttons.
enum MapFunctionsButton : int16_t {
  kMapDataButton = 64,
  kTerrainButton = 65,
  kBuildMapButton = 66,
  kRandomMapButton = 68,
  kMapPictureExportButton = 71,
  kSwitchGroundButton = 73,
  kTerrainExportButton = 74,
  kMapFunctionsGoBack = 75,
};

constexpr int16_t kEditorHubPage = 6;

// The pages the buttons lead to; the random map data page is never offered.
struct PageButton {
  int16_t id;
  int16_t screen;
};
constexpr std::array<PageButton, 4> kMapPageButtons = {
    {{kMapDataButton, 7}, {kTerrainButton, 14}, {kBuildMapButton, 11}, {kRandomMapButton, 31}}};

// Captions stand in grid order and must move together with the ids: index 9, "Switch Ground",
// belongs to button 73.
constexpr std::array<const char*, kCommandGridButtons> kMapFunctionsCaptions = {
    "Map Data", "Terrain",       "Build Map", "4",       "5",     "6",     "7",    "8",
    "9",        "Switch Ground", "11",        "Go Back", nullptr, nullptr, nullptr};

// 0 until the captions have been drawn for the current opening, then 1.
int16_t mapFunctionsCaptionsDrawn = 0;

// Not constant, because layoutEditorMapPage is given the table at each opening before it goes to
// openScreen. The map view has no position or size here.
ControlRecord mapFunctionsControls[] = {
    titleBarButton(kMinimiseControlId, 981, 61),
    titleBarButton(kExitControlId, 1001, 1),
    {.kind = kControlOverviewMap, .id = 210, .x = 860, .y = 66, .w = 159, .h = 106},
    {.kind = kControlMapView, .id = 212},
    commandGridButton(kMapFunctionsFirstButton, 0),
    commandGridButton(kMapFunctionsFirstButton, 1),
    commandGridButton(kMapFunctionsFirstButton, 2),
    commandGridButton(kMapFunctionsFirstButton, 3),
    commandGridButton(kMapFunctionsFirstButton, 4),
    commandGridButton(kMapFunctionsFirstButton, 5),
    commandGridButton(kMapFunctionsFirstButton, 6),
    commandGridButton(kMapFunctionsFirstButton, 7),
    commandGridButton(kMapFunctionsFirstButton, 8),
    commandGridButton(kMapFunctionsFirstButton, 9),
    commandGridButton(kMapFunctionsFirstButton, 10),
    commandGridButton(kMapFunctionsFirstButton, 11),
    commandGridButton(kMapFunctionsFirstButton, 12),
    commandGridButton(kMapFunctionsFirstButton, 13),
    commandGridButton(kMapFunctionsFirstButton, 14),
    ControlRecord{},
};

// The result points into the constant table, so it stays valid; null means the button leads to no
// page.
const PageButton* mapPageButton(int16_t id) {
  const auto found = std::find_if(kMapPageButtons.begin(), kMapPageButtons.end(),
                                  [id](const PageButton& button) { return button.id == id; });
  return found != kMapPageButtons.end() ? &*found : nullptr;
}

// The recorded map size may not exceed the map that was loaded.
void clampRecordedMapSize() {
  const HexMap& map = gameDatabase().hexMap;
  // The map is stored by column, so its size is the column count and the first column's length the
  // row count. An empty map gives 0 rows without touching front().
  const size_t rows = map.empty() ? 0 : map.front().size();
  ScenarioInfo& scenario = activeScenario();
  // The size is only ever lowered: 120 recorded columns with 100 loaded become 100, while 80 stay
  // 80. The result is never above the old 8-bit value, so the cast loses nothing.
  scenario.mapColumns = static_cast<uint8_t>(std::min<size_t>(scenario.mapColumns, map.size()));
  scenario.mapRows = static_cast<uint8_t>(std::min<size_t>(scenario.mapRows, rows));
}

// Call this directly after the failed export: it reads the last recorded write failure, which a
// later failed write could replace. The folder must be the one the export wrote to, as the failure
// supplies just the file name.
void showExportFailure(const std::string& folder) {
  const DataFileWriteFailure& failure = lastDataFileWriteFailure();
  showMessagePrompt("Export Failed",
                    shownPathOf(platform::joinProgramPath(folder, failure.fileName)) + ": " + failure.reason);
}

void exportPicture() {
  // The picture is written into the current folder.
  if (!exportMapPicture()) showExportFailure(platform::currentFolder().value_or(std::string()));
}

void exportTerrain() {
  if (!exportScenarioTerrain()) showExportFailure(folders().scenarioFolder);
}

}  // namespace

void openAllMapFunctionsPage(int16_t /*screen*/) {
  // Loading comes first, so a failure leaves the top bar text, the recorded map size and the
  // caption flag as they were.
  if (!loadEditorPicture(kEditorButtonsPicture, kMapFunctionsButtonsEntry)) return;
  setTopBarText("All Map Functions");
  requestPanelRedraw(kMapFunctionsTopBarRedraw, 1);
  clampRecordedMapSize();
  // Reset before the screen opens, so that its first draw puts the captions on again.
  mapFunctionsCaptionsDrawn = 0;
  layoutEditorMapPage(mapFunctionsControls);
  openScreen(mapFunctionsControls, kEditorButtonsPicture, drawAllMapFunctionsPage, handleAllMapFunctionsCommand,
             queryAllMapFunctionsControlState, 0);
}

void drawAllMapFunctionsPage() {
  if (mapFunctionsCaptionsDrawn != 0) return;
  drawCommandGridCaptions(kMapFunctionsFirstButton, kMapFunctionsCaptions);
  mapFunctionsCaptionsDrawn = 1;
}

int16_t handleAllMapFunctionsCommand(int16_t id, int16_t /*modifier*/) {
  // Ids outside 64-78, such as the title bar buttons and the two maps, are left to the framework.
  if (id < kMapFunctionsFirstButton || id > kMapFunctionsLastButton) return kAnswerFrameworkAction;
  // Page buttons are answered here, so the switch below sees just the ids that are not in the page
  // table.
  if (const PageButton* button = mapPageButton(id)) {
    screenServices().requestScreen(button->screen);
    return kAnswerHandled;
  }
  switch (id) {
    case kMapPictureExportButton: exportPicture(); break;
    case kSwitchGroundButton: switchMapGround(); break;
    case kTerrainExportButton: exportTerrain(); break;
    // Leaving answers that the screen is closed, whereas the page buttons above request their
    // screen and answer handled.
    case kMapFunctionsGoBack: screenServices().requestScreen(kEditorHubPage); return kAnswerScreenClosed;
    // A spare button such as 67 does nothing, yet still counts as handled.
    default: break;
  }
  return kAnswerHandled;
}

int16_t queryAllMapFunctionsControlState(int16_t id) {
  if (id < kMapFunctionsFirstButton || id > kMapFunctionsLastButton) return kNoStateWish;
  if (const PageButton* button = mapPageButton(id)) {
    // Map Data, for example, is enabled while screen 7 is available; button 68 stays disabled
    // whatever the answer for screen 31.
    const bool offered = id != kRandomMapButton && screenServices().isScreenAvailable(button->screen);
    return offered ? kControlStateNormal : kControlStateDisabled;
  }
  switch (id) {
    case kMapPictureExportButton:
    case kTerrainExportButton:
      // Looked for on every redraw, so that the file can be put in place while the page is open.
      return developerMarkerPresent() ? kControlStateNormal : kControlStateDisabled;
    case kSwitchGroundButton:
    case kMapFunctionsGoBack: return kControlStateNormal;
    default: return kControlStateDisabled;
  }
}

}  // namespace vostrel
