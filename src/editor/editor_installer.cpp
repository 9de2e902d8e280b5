/*
 * Connects the editor to the shell by handing over functions and one service object. Every screen
 * number listed is paired with the function that opens its page, and nothing is opened here: the
 * openers are passed by name, not called. The last step installs the object through which shared
 * controls ask the editor for its answers. A page missing from the list has no opener set by this
 * function, so a new editor screen needs its own line here.
 */
#include "editor/editor_installer.h"

#include "editor/editor_screen_services.h"
#include "editor/plans/ai_operations/edit_operations/edit_operations_page.h"
#include "editor/plans/ai_operations/operation_area/operation_area_page.h"
#include "editor/plans/ai_operations/operations_page/ai_operations_page.h"
#include "editor/plans/ai_operations/operations_page/ai_operations_state.h"
#include "editor/places/bridges/bridge_data_page.h"
#include "editor/map/build_map/build_map_page.h"
#include "editor/scenario/country_data/country_side_page.h"
#include "editor/scenario/country_data/country_side_state.h"
#include "editor/scenario/combat_tables/combat_tables_page.h"
#include "editor/forces/formations/formation_data_page.h"
#include "editor/scenario/game_strings/game_strings_page.h"
#include "editor/hub/editor_hub.h"
#include "editor/location_picker/map_location_picker.h"
#include "editor/map/map_editing/map_editing_page.h"
#include "editor/map/map_functions/all_map_functions_page.h"
#include "editor/places/objectives/objectives_page.h"
#include "editor/places/oma_data/oma_data_page.h"
#include "editor/places/objectives/objectives_page_state.h"
#include "editor/scenario/scenario_data/battle_scenario_page.h"
#include "editor/places/reinforcements/reinforcement_points_page.h"
#include "editor/start_menu/start_menu.h"
#include "editor/places/strong_points/strong_points_page.h"
#include "editor/places/supply_points/supply_points_page.h"
#include "editor/plans/area_painter/area_painter_page.h"
#include "editor/plans/formation_areas/formation_areas_page.h"
#include "editor/map/terrain/terrain_page.h"
#include "editor/forces/unit_symbols/unit_symbol_picker.h"
#include "editor/forces/units/units_page.h"
#include "editor/forces/units/units_page_state.h"
#include "editor/forces/unknown_types/unknown_types_page.h"
#include "shell/screens/screen_switching.h"

namespace vostrel {

void installEditorScreenOpeners() {
  // Only the address of this object is handed over, so it must outlive the call. Being static, it
  // lives until the program ends, and a second call would install the same object again. An
  // ordinary local would leave the installed pointer dangling as soon as the function returned.
  static EditorScreens services;
  setScreenOpener(kEditorStartMenuScreen, openStartMenu);
  // Two screen numbers share the hub's opener; every other opener in the list serves a single
  // number.
  setScreenOpener(kEditorHubWithBackgroundScreen, openEditorHub);
  setScreenOpener(kEditorHubScreen, openEditorHub);
  setScreenOpener(kMapLocationPickerScreen, openMapLocationPicker);
  setScreenOpener(kUnitsScreen, openUnitsPage);
  setScreenOpener(kUnitSymbolPickerScreen, openUnitSymbolPickerPage);
  setScreenOpener(kMapEditingScreen, openMapEditingPage);
  setScreenOpener(kBuildMapScreen, openBuildMapPage);
  setScreenOpener(kAllMapFunctionsScreen, openAllMapFunctionsPage);
  setScreenOpener(kGameStringsScreen, openGameStringsPage);
  setScreenOpener(kOperationalDataScreen, openOperationalDataPage);
  setScreenOpener(kBridgeDataScreen, openBridgeDataPage);
  setScreenOpener(kReinforcementPointsScreen, openReinforcementPointsPage);
  setScreenOpener(kRandomMapDataScreen, openRandomMapDataPage);
  setScreenOpener(kBattleScenarioScreen, openBattleScenarioPage);
  setScreenOpener(kTerrainScreen, openTerrainPage);
  setScreenOpener(kSupplyPointsScreen, openSupplyPointsPage);
  setScreenOpener(kStrongPointsScreen, openStrongPointsPage);
  setScreenOpener(kObjectivesScreen, openObjectivesPage);
  setScreenOpener(kCombatTablesScreen, openCombatTablesPage);
  // An opener is given a screen number, which lets one function serve several screens; the
  // formation page serves one and ignores it.
  setScreenOpener(kFormationDataScreen, openFormationDataPage);
  setScreenOpener(kUnknownTypesScreen, openUnknownTypesPage);
  setScreenOpener(kCountrySideDataScreen, openCountrySideDataPage);
  setScreenOpener(kAiOperationsScreen, openAiOperationsPage);
  setScreenOpener(kEditOperationsScreen, openEditOperationsPage);
  setScreenOpener(kFormationAreasScreen, openFormationAreasPage);
  setScreenOpener(kAreaPainterScreen, openAreaPainterPage);
  setScreenOpener(kOperationAreaScreen, openOperationAreaPage);
  // This comes after the openers, and it is the only use of the object here: the openers are plain
  // functions and do not need it.
  installEditorScreens(&services);
}

}  // namespace vostrel
