#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "data/game_database.h"
#include "editor/map/map_tools/map_painting_tools.h"
#include "game/panels/panel_refresh_state.h"
#include "game/panels/redraw_requests.h"
#include "support/games/small_map_builder.h"
#include "ui/screen/screen_state.h"

namespace vostrel::test {

// A map of 10 columns and 8 rows of clear, Axis-held hexes, played in
// columns 1-8 and rows 1-6, with the scenario window from (2, 2) to (7, 5).
// The painting tools start unarmed, without a chain.
class MapToolsTest : public ::testing::Test {
protected:
  void SetUp() override { buildMap({}, {}); }
  void TearDown() override {
    resetMapPaintingTools();
    panelRefreshState() = {};
    resetGameGlobals();
  }

  static void buildMap(const std::vector<std::string>& terrainRows, const std::vector<std::string>& controlRows) {
    SmallMapLayout layout;
    layout.columns = 10;
    layout.rows = 8;
    layout.playArea = {1, 9, 1, 7};
    layout.terrainRows = terrainRows;
    layout.controlRows = controlRows;
    buildSmallMap(layout);
    ScenarioInfo& scenario = activeScenario();
    scenario.ownPictures = 0;
    scenario.areaLeft = 2;
    scenario.areaTop = 2;
    scenario.areaRight = 7;
    scenario.areaBottom = 5;
    resetMapPaintingTools();
    panelRefreshState() = {};
  }

  static HexCell& cellAt(int column, int row) { return *hexAt(gameDatabase().hexMap, column, row); }

  // Arms `tool` and presses the pointer over (column, row).
  static void click(int16_t tool, int column, int row) {
    mapToolChoice().armedTool = tool;
    setPointerHex(static_cast<int16_t>(column), static_cast<int16_t>(row));
    applyMapTool();
  }

  static bool mapRedrawRequested() { return pendingRedrawRequest(13) == 2; }
};

}  // namespace vostrel::test
