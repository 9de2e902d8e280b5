/*
 * Forwards the questions and drawing requests of the shared controls to the editor's own
 * functions. The object keeps no state; the answers come from the map tools, the location picker
 * and the operation pages. Most of the free functions share their name with the method that calls
 * them, so the vostrel:: prefix is needed: without it the name would find the method itself.
 * Saving is the one request that does more than forward, since it also reports a failure.
 */
#include "editor/editor_screen_services.h"

#include <string>

#include "data/files/scenario_file_io.h"
#include "data/files/stored_paths.h"
#include "data/game_database.h"
#include "editor/plans/ai_operations/operation_area/operation_area_cell_mark.h"
#include "editor/plans/ai_operations/operation_area/operation_area_hex_marker.h"
#include "editor/plans/ai_operations/edit_operations/edit_operations_page.h"
#include "editor/location_picker/map_location_picker.h"
#include "editor/map/map_editing/map_layer_services.h"
#include "editor/map/map_tools/map_painting_tools.h"
#include "editor/scenario_save.h"
#include "editor/start_menu/start_menu.h"
#include "platform/files/host_path.h"
#include "screens/swatches/map_swatches.h"
#include "shell/prompts/prompt.h"

namespace vostrel {

void EditorScreens::refreshStartMenuLists() { vostrel::refreshStartMenuLists(); }

void EditorScreens::saveScenarioData() {
  // Zero means that the save failed; after any other result there is nothing to tell.
  if (vostrel::saveScenarioData() != 0) return;
  // The failure record names just the file, so the scenario folder is joined to it before the path
  // is shown with the reason.
  const DataFileWriteFailure& failure = lastDataFileWriteFailure();
  showMessagePrompt("Save Failed", shownPathOf(platform::joinProgramPath(folders().scenarioFolder, failure.fileName)) +
                                       ": " + failure.reason);
}

bool EditorScreens::isMapLocationPickerActive(int16_t& mode) const { return vostrel::isMapLocationPickerActive(mode); }

void EditorScreens::deliverMapLocation(int32_t x, int32_t y) { vostrel::deliverMapLocation(x, y); }

int16_t EditorScreens::currentMapTool() const { return mapToolChoice().armedTool; }

int16_t EditorScreens::selectedMapTerrain() const { return terrainLeftUnshaded(); }

int16_t EditorScreens::selectedMapHeight() const { return getSelectedHeight(); }

// The map drawer holds the display lock and wants the swatch copied, not blended.
void EditorScreens::drawTerrainSwatch(int16_t terrain, int32_t picture, int32_t x, int32_t y) {
  vostrel::drawTerrainSwatch(terrain, picture, x, y, false, false);
}

void EditorScreens::drawHexFlagOverlay(const HexCell& cell, int32_t picture, int32_t x, int32_t y) {
  vostrel::drawHexFlagOverlay(cell, picture, x, y);
}

bool EditorScreens::drawOperationAreaCellMark(int16_t column, int16_t row, int32_t picture, int32_t x, int32_t y) {
  // The picture goes last in this call but before x and y in the method. All three are int32_t, so
  // the compiler would accept a wrong order.
  return vostrel::drawOperationAreaCellMark(column, row, x, y, picture);
}

void EditorScreens::drawOperationAreaHexMarker(int16_t column, int16_t row, int32_t picture, int32_t x, int32_t y) {
  vostrel::drawOperationAreaHexMarker(column, row, picture, x, y);
}

bool EditorScreens::isHexInEditedOperation(int16_t column, int16_t row) const {
  return vostrel::isHexInEditedOperation(column, row);
}

}  // namespace vostrel
