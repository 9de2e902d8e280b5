#include "editor/editor_installer.h"

#include "editor/editor_screen_services.h"
#include "editor/ai_operations/edit_operations/edit_operations_page.h"
#include "editor/ai_operations/operation_area/operation_area_page.h"
#include "editor/ai_operations/operations_page/ai_operations_page.h"
#include "editor/ai_operations/operations_page/ai_operations_state.h"
#include "editor/bridges/bridge_data_page.h"
#include "editor/build_map/build_map_page.h"
#include "editor/country_data/country_side_page.h"
#include "editor/country_data/country_side_state.h"
#include "editor/combat_tables/combat_tables_page.h"
#include "editor/formations/formation_data_page.h"
#include "editor/game_strings/game_strings_page.h"
#include "editor/hub/editor_hub.h"
#include "editor/location_picker/map_location_picker.h"
#include "editor/map_editing/map_editing_page.h"
#include "editor/map_functions/all_map_functions_page.h"
#include "editor/objectives/objectives_page.h"
#include "editor/oma_data/oma_data_page.h"
#include "editor/objectives/objectives_page_state.h"
#include "editor/scenario_data/battle_scenario_page.h"
#include "editor/reinforcements/reinforcement_points_page.h"
#include "editor/start_menu/start_menu.h"
#include "editor/strong_points/strong_points_page.h"
#include "editor/supply_points/supply_points_page.h"
#include "editor/area_painter/area_painter_page.h"
#include "editor/formation_areas/formation_areas_page.h"
#include "editor/terrain/terrain_page.h"
#include "editor/unit_symbols/unit_symbol_picker.h"
#include "editor/units/units_page.h"
#include "editor/units/units_page_state.h"
#include "editor/unknown_types/unknown_types_page.h"
#include "shell/screens/screen_switching.h"

namespace vostrel {

void installEditorScreenOpeners() {
  static EditorScreens services;
  setScreenOpener(kEditorStartMenuScreen, openStartMenu);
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
  setScreenOpener(kFormationDataScreen, openFormationDataPage);
  setScreenOpener(kUnknownTypesScreen, openUnknownTypesPage);
  setScreenOpener(kCountrySideDataScreen, openCountrySideDataPage);
  setScreenOpener(kAiOperationsScreen, openAiOperationsPage);
  setScreenOpener(kEditOperationsScreen, openEditOperationsPage);
  setScreenOpener(kFormationAreasScreen, openFormationAreasPage);
  setScreenOpener(kAreaPainterScreen, openAreaPainterPage);
  setScreenOpener(kOperationAreaScreen, openOperationAreaPage);
  installEditorScreens(&services);
}

}  // namespace vostrel
