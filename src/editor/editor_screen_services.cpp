#include "editor/editor_screen_services.h"

#include <string>

#include "data/files/scenario_file_io.h"
#include "data/game_database.h"
#include "editor/location_picker/map_location_picker.h"
#include "editor/scenario_save.h"
#include "editor/start_menu/start_menu.h"
#include "shell/prompts/prompt.h"

namespace vostrel {

void EditorScreens::refreshStartMenuLists() { vostrel::refreshStartMenuLists(); }

void EditorScreens::saveScenarioData() {
  if (vostrel::saveScenarioData() != 0) return;
  const DataFileWriteFailure& failure = lastDataFileWriteFailure();
  showMessagePrompt("Save Failed", folders().scenarioFolder + "/" + failure.fileName + ": " + failure.reason);
}

bool EditorScreens::isMapLocationPickerActive(int16_t& mode) const { return vostrel::isMapLocationPickerActive(mode); }

void EditorScreens::deliverMapLocation(int32_t x, int32_t y) { vostrel::deliverMapLocation(x, y); }

}  // namespace vostrel
