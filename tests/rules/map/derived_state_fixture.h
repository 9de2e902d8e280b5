#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "data/game_database.h"
#include "rules/map/game_in_play.h"
#include "kit/scenario_builder.h"

namespace vostrel::test {

// The test scenario in the global data set, out of play; reset afterwards.
class DerivedStateTest : public ::testing::Test {
protected:
  void SetUp() override {
    kit::buildSmallScenario();
    setGameInPlay(false);
  }
  void TearDown() override {
    setGameInPlay(false);
    resetGameGlobals();
  }

  static HexCell& cell(int column, int row) { return *hexAt(gameDatabase().hexMap, column, row); }
  static UnitRecord& unit(int index) { return gameDatabase().units[static_cast<size_t>(index)]; }
  static void setControl(int column, int row, uint16_t control) { setHexField(cell(column, row), kControl, control); }

  // Hexes of the whole map, beyond the play area too, for which `holds` is true.
  static int countHexes(const std::function<bool(const HexCell&)>& holds) {
    int count = 0;
    for (const std::vector<HexCell>& column : gameDatabase().hexMap) {
      for (const HexCell& hex : column) count += holds(hex) ? 1 : 0;
    }
    return count;
  }
};

}  // namespace vostrel::test
