#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "data/game_database.h"
#include "support/games/small_map_builder.h"

namespace vostrel::test {

// An 8 x 8 clear map in good air. Unit 0 is an Axis unit at (2, 1); an Allied
// spotter placed `distance` hexes south of it in the same column is unit 1.
// The Axis hide a unit type from 4 hexes and show only its nationality from 3.
class SightingTest : public ::testing::Test {
protected:
  static constexpr int kWatched = 0;
  static constexpr int kSpotter = 1;
  static constexpr int kColumn = 2;
  static constexpr int kRow = 1;
  static constexpr uint8_t kWoods = 2;
  static constexpr int kWoodsCover = 2;

  void TearDown() override { resetGameGlobals(); }

  // distance 0 places no spotter.
  static void build(uint8_t watchedType, int distance, uint8_t spotterType = kUnitTypeCombat) {
    SmallMapLayout map;
    map.units.push_back({.side = 1, .country = 0, .unitType = watchedType, .column = kColumn, .row = kRow});
    if (distance > 0) {
      map.units.push_back({.side = 2, .country = 2, .unitType = spotterType, .column = kColumn, .row = kRow + distance});
    }
    buildSmallMap(map);
    setAirCondition(gameState(), 1);
    gameDatabase().terrainTypes[kWoods].hiddenBonus = kWoodsCover;
    setThresholds(kSideAxis, watchedType, 4, 3);
  }

  static void setThresholds(int side, int unitType, uint8_t hidden, uint8_t partlySeen) {
    SideRecord& rules = side == kSideAxis ? gameDatabase().sideRules.axisRules : gameDatabase().sideRules.alliedRules;
    rules.hiddenThresholds[kHiddenInGoodAir][unitType] = hidden;
    rules.hiddenThresholds[kPartlySeenInGoodAir][unitType] = partlySeen;
  }

  static UnitRecord& unit(int index) { return gameDatabase().units[static_cast<size_t>(index)]; }
  static HexCell& cell(int column, int row) { return *hexAt(gameDatabase().hexMap, column, row); }
  static void setTerrain(int column, int row, uint8_t terrain) { setHexField(cell(column, row), kTerrain, terrain); }

  static int addUnit(uint8_t side, uint8_t unitType, int column, int row) {
    UnitRecord added;
    added.side = side;
    added.country = side == kSideAxis ? 0 : 2;
    added.unitType = unitType;
    added.column = static_cast<uint8_t>(column);
    added.row = static_cast<uint8_t>(row);
    added.onMap = 1;
    gameDatabase().units.push_back(added);
    return static_cast<int>(gameDatabase().units.size()) - 1;
  }

  static int addStrongPoint(uint8_t side, int column, int row) {
    StrongPointRecord strongPoint;
    strongPoint.side = side;
    strongPoint.column = static_cast<uint8_t>(column);
    strongPoint.row = static_cast<uint8_t>(row);
    gameDatabase().strongPoints.push_back(strongPoint);
    return static_cast<int>(gameDatabase().strongPoints.size()) - 1;
  }

  // A formation whose units spot for their own side, or not.
  static int16_t addFormation(uint8_t side, bool spots) {
    FormationRecord formation;
    formation.side = side;
    formation.spottingFlag = spots ? 1 : 0;
    gameDatabase().formations.push_back(formation);
    return static_cast<int16_t>(gameDatabase().formations.size() - 1);
  }
};

}  // namespace vostrel::test
