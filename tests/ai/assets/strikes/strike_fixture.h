#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "ai/assets/strikes/air_strike_cycle.h"
#include "ai/phases/ai_phase_fixture.h"
#include "data/game_database.h"

namespace vostrel::test {

// A combat unit of side 1 (country 0) or of side 2 (country 1).
inline SmallMapUnit strikeOwnUnit(int column, int row, int steps = 1) {
  return {.side = 1, .country = 0, .column = column, .row = row, .steps = steps};
}
inline SmallMapUnit strikeEnemyUnit(int column, int row, int steps = 1) {
  return {.side = 2, .country = 1, .column = column, .row = row, .steps = steps};
}

// The 8 x 8 clear map of the computer's phases on turn 1 with side 1 to
// move: country 0 is side 1's, country 1 side 2's, the others belong to no
// side. No country has strikes this turn until `allowStrikes`; every asset
// slot is free.
class AirStrikeTest : public AiPhaseTest {
protected:
  void SetUp() override {
    AiPhaseTest::SetUp();
    place({});
  }
  void TearDown() override {
    airStrikeState() = AirStrikeState{};
    AiPhaseTest::TearDown();
  }

  static void place(const std::vector<SmallMapUnit>& units) {
    AiPhaseMap map;
    map.units = units;
    build(map);
    for (CountryRecord& country : gameDatabase().countries) {
      country.side = 0;
      country.turnTable = {};
      for (auto& slots : country.assetSlots) slots.fill(kAssetSlotAvailable);
    }
    gameDatabase().countries[0].side = 1;
    gameDatabase().countries[1].side = 2;
    gameState().currentCountry = 0;
    airStrikeState() = AirStrikeState{};
  }

  // The country's strikes of each kind this turn.
  static void allowStrikes(int country, uint8_t firstKind, uint8_t secondKind) {
    CountryRecord& record = gameDatabase().countries[static_cast<size_t>(country)];
    record.turnTable[1][2] = firstKind;
    record.turnTable[1][3] = secondKind;
  }

  // A placed strong point of the side with `steps` steps, with or without a
  // unit locator; its index.
  static int addStrongPoint(uint8_t side, int column, int row, int steps, bool located) {
    StrongPointRecord point;
    point.side = side;
    point.country = side == 1 ? 0 : 1;
    point.column = static_cast<uint8_t>(column);
    point.row = static_cast<uint8_t>(row);
    point.onMap = 1;
    point.topStepIndex = static_cast<uint8_t>(steps - 1);
    point.releaseColumn = located ? 1 : 0;
    std::vector<StrongPointRecord>& points = gameDatabase().strongPoints;
    points.push_back(point);
    setStrongPoint(cell(column, row), static_cast<int16_t>(points.size() - 1));
    return static_cast<int>(points.size()) - 1;
  }

  static int16_t slotState(int country, int kind, int slot) {
    return gameDatabase().countries[static_cast<size_t>(country)].assetSlots[static_cast<size_t>(kind)]
                                                                           [static_cast<size_t>(slot)];
  }

  // Strikes of both kinds the country has placed.
  static int placedStrikes(int country) {
    int placed = 0;
    for (int kind : {4, 5}) {
      for (int slot = 0; slot < 4; ++slot) placed += slotState(country, kind, slot) == kAssetSlotPlaced ? 1 : 0;
    }
    return placed;
  }
};

}  // namespace vostrel::test
