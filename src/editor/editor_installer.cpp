#include "editor/editor_installer.h"

#include "editor/editor_screen_services.h"
#include "editor/build_map/build_map_page.h"
#include "editor/hub/editor_hub.h"
#include "editor/location_picker/map_location_picker.h"
#include "editor/map_editing/map_editing_page.h"
#include "editor/map_functions/all_map_functions_page.h"
#include "editor/start_menu/start_menu.h"
#include "shell/screens/screen_switching.h"

namespace vostrel {

void installEditorScreenOpeners() {
  static EditorScreens services;
  setScreenOpener(kEditorStartMenuScreen, openStartMenu);
  setScreenOpener(kEditorHubWithBackgroundScreen, openEditorHub);
  setScreenOpener(kEditorHubScreen, openEditorHub);
  setScreenOpener(kMapLocationPickerScreen, openMapLocationPicker);
  setScreenOpener(kMapEditingScreen, openMapEditingPage);
  setScreenOpener(kBuildMapScreen, openBuildMapPage);
  setScreenOpener(kAllMapFunctionsScreen, openAllMapFunctionsPage);
  installEditorScreens(&services);
}

}  // namespace vostrel
