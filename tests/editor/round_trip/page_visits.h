#pragma once

// The editor's pages visited in the test's own process as the hub and the
// pages ask for them: opened over a DemoView, pressed and left, the screens
// they ask for recorded.

#include <gtest/gtest.h>

#include <cstdint>

#include "editor/plans/ai_operations/edit_operations/edit_operations_state.h"
#include "editor/plans/ai_operations/operation_area/operation_area_state.h"
#include "editor/plans/ai_operations/operations_page/ai_operations_state.h"
#include "editor/plans/area_painter/area_painter_state.h"
#include "editor/places/bridges/bridge_page_state.h"
#include "editor/map/build_map/build_map_page.h"
#include "editor/scenario/combat_tables/combat_tables_state.h"
#include "editor/scenario/country_data/country_side_state.h"
#include "editor/editor_page_fixture.h"
#include "editor/plans/formation_areas/formation_areas_state.h"
#include "editor/forces/formations/formation_page_state.h"
#include "editor/scenario/game_strings/game_strings_state.h"
#include "editor/map/map_editing/map_edit_layers.h"
#include "editor/map/map_editing/map_editing_state.h"
#include "editor/map/map_ground_mode.h"
#include "editor/places/objectives/objectives_page_state.h"
#include "editor/places/oma_data/oma_data_state.h"
#include "editor/places/reinforcements/reinforcement_page_state.h"
#include "editor/scenario/scenario_data/battle_scenario_state.h"
#include "editor/places/strong_points/strong_points_state.h"
#include "editor/places/supply_points/supply_points_state.h"
#include "editor/map/terrain/terrain_page_state.h"
#include "editor/forces/unit_symbols/unit_symbol_picker.h"
#include "editor/forces/units/units_page_state.h"
#include "editor/forces/unknown_types/unknown_types_state.h"
#include "support/games/demo_view_fixture.h"
#include "support/stand_ins/recording_game_services.h"
#include "ui/screen/screen_dispatch.h"
#include "ui/screen/screen_state.h"

namespace vostrel::test {

// Every page leaves by its grid's twelfth button, "Go Back".
inline constexpr int16_t kGoBackButton = 75;

struct PageVisit {
  const char* name;
  int16_t screen;
  void (*open)(int16_t screen);
};

// Every page's state, the hub's and the map layers' as at program start.
inline void forgetEveryPage() {
  resetEditorPages();
  resetAiOperationsState();
  resetAreaPainterState();
  resetBridgePageState();
  resetBuildMapState();
  resetCombatTablesState();
  resetCountrySidePageState();
  resetEditOperationsState();
  resetFormationAreasState();
  resetFormationPageState();
  resetGameStringsPage();
  resetMapEditLayers();
  resetMapEditingState();
  resetObjectivesPageState();
  resetOmaDataPage();
  resetOperationAreaState();
  resetReinforcementPages();
  resetBattleScenarioState();
  resetStrongPointsState();
  resetSupplyPointsState();
  resetTerrainPageState();
  resetUnitSymbolPicker();
  resetUnitsPageState();
  resetUnknownTypesState();
  resetMapGroundMode();
}

// A press on a control of the open page, as the framework hands it on.
inline void pressOnPage(DemoView& view, int16_t id) {
  ControlRecord* control = findScreenControl(id);
  ASSERT_NE(control, nullptr) << "no control " << id;
  handleControlCommand(*control, 0);
  view.tick();
}

// The hub, as a page's "Go Back" or the shell opens it, its map drawn.
inline void openHubDrawn(DemoView& view) {
  openEditorHub(kEditorHubScreen);
  view.tick();
}

// The page opened as a request for its screen opens it, over the page that asked.
inline void openPageOver(DemoView& view, const PageVisit& page) {
  const ControlRecord* asking = screenState().table;
  page.open(page.screen);
  ASSERT_NE(screenState().table, asking) << page.name << " did not open";
  view.tick();
}

// The hub, then the page opened as the hub's request for its screen opens it.
inline void openPageFromHub(DemoView& view, const PageVisit& page) {
  openHubDrawn(view);
  ASSERT_NE(screenState().table, nullptr) << "the hub did not open";
  openPageOver(view, page);
}

// The page left by "Go Back", which asks for the screen to return to.
inline void leavePage(DemoView& view, const RecordingScreen& screen, const PageVisit& page) {
  const size_t requests = screen.requestedScreens.size();
  ASSERT_NO_FATAL_FAILURE(pressOnPage(view, kGoBackButton)) << page.name;
  EXPECT_GT(screen.requestedScreens.size(), requests) << page.name << " asked for no screen to return to";
}

}  // namespace vostrel::test
