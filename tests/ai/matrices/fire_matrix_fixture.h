#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "ai/matrices/fire_matrix.h"
#include "ai/phases/ai_phase_fixture.h"
#include "rules/map/display_switches.h"
#include "rules/map/hex_state/hex_stacks.h"

namespace vostrel::test {

// A unit of the fire-matrix maps: by default a ready gun of country 0 (side 1).
struct FireMapUnit {
  uint8_t side = 1;
  uint8_t country = 0;
  uint8_t unitType = kUnitTypeArtillery;
  int column = 0;
  int row = 0;
  uint8_t range = 0;
  uint8_t rating = 0;  // indirect-fire number; 0 for units that do not fire
  int steps = 1;
};

inline FireMapUnit fireGun(int column, int row, uint8_t range, uint8_t rating = 3) {
  return {.column = column, .row = row, .range = range, .rating = rating};
}

inline FireMapUnit fireEnemy(int column, int row, int steps = 1) {
  return {.side = 2, .country = 1, .unitType = kUnitTypeCombat, .column = column, .row = row, .steps = steps};
}

inline FireMapUnit fireFriend(int column, int row) {
  return {.unitType = kUnitTypeCombat, .column = column, .row = row};
}

// The 8 x 8 clear map of the computer's phases with side 1 (country 0)
// firing at side 2 (country 1) on turn 1: clear ground has a combat table
// for both sides and no fire modifier, a hex takes 4 units, and country 0
// may bombard a hex twice a turn.
class FireMatrixTest : public AiPhaseTest {
protected:
  void SetUp() override {
    AiPhaseTest::SetUp();
    place({});
  }
  void TearDown() override {
    forgetFireMatrix();
    clearDisplaySwitches();
    AiPhaseTest::TearDown();
  }

  static void place(const std::vector<FireMapUnit>& placed) {
    AiPhaseMap map;
    for (const FireMapUnit& unit : placed) {
      map.units.push_back({.side = unit.side,
                           .country = unit.country,
                           .unitType = unit.unitType,
                           .column = unit.column,
                           .row = unit.row,
                           .steps = unit.steps});
    }
    build(map);
    forgetFireMatrix();
    GameDatabase& database = gameDatabase();
    for (size_t index = 0; index < placed.size(); ++index) {
      UnitRecord& unit = database.units[index];
      unit.artilleryRange = placed[index].range;
      unit.ifAttackRating = placed[index].rating;
      if (unit.unitType == kUnitTypeArtillery) unit.canAct = 2;
    }
    database.countries[0].side = 1;
    database.countries[1].side = 2;
    for (CountryRecord& country : database.countries) country.majorCountry = 0;
    database.countries[0].turnTable[1][12] = 2;
    database.sideRules.axisRules.stackLimit = 4;
    database.sideRules.alliedRules.stackLimit = 4;
    TerrainTypeRecord& clear = database.terrainTypes[1];
    clear.crtGood = 1;
    clear.crtGoodSide2 = 1;
    clear.indirectFireModifier = 0;
    gameState().currentCountry = 0;
  }

  // An undestroyed strong point of side 2 on the hex; its index.
  static int addEnemyStrongPoint(int column, int row) {
    StrongPointRecord point;
    point.side = 2;
    point.country = 1;
    point.column = static_cast<uint8_t>(column);
    point.row = static_cast<uint8_t>(row);
    point.onMap = 1;
    std::vector<StrongPointRecord>& points = gameDatabase().strongPoints;
    points.push_back(point);
    setStrongPoint(cell(column, row), static_cast<int16_t>(points.size() - 1));
    return static_cast<int>(points.size()) - 1;
  }

  static std::vector<int16_t> firersOf(const FireMatrixEntry& entry) {
    std::vector<int16_t> firers;
    for (const int16_t firer : entry.firers) {
      if (firer != -1) firers.push_back(firer);
    }
    return firers;
  }
};

}  // namespace vostrel::test
