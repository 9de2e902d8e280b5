#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "data/game_database.h"
#include "rules/dice.h"
#include "rules/turns/start/start_scatter.h"
#include "support/games/small_map_builder.h"

namespace vostrel::test {
namespace {

using Hex = std::pair<int, int>;

// A 7 x 7 map held by the Axis, play area from (1, 1); the scattering unit
// is unit 0, an Axis unit of country 0 at (3, 3). Its neighbours are
// (3, 2) N, (4, 2) NE, (4, 3) SE, (3, 4) S, (2, 3) SW and (2, 2) NW.
class StartScatterTest : public ::testing::Test {
protected:
  void SetUp() override { diceGenerator().diceNeedsSeed = false; }
  void TearDown() override { resetGameGlobals(); }

  static SmallMapLayout layout() {
    SmallMapLayout map;
    map.columns = 7;
    map.rows = 7;
    map.playArea = {1, 7, 1, 7};
    map.units = {{.side = 1, .country = 0, .column = 3, .row = 3}};
    return map;
  }
  static void build(const SmallMapLayout& map, uint8_t startVariability) {
    buildSmallMap(map);
    gameDatabase().units[0].startVariability = startVariability;
  }
  static Hex position() { return {gameDatabase().units[0].column, gameDatabase().units[0].row}; }
  static void clearMarksAndMarkOrigin() {
    for (auto& column : gameDatabase().hexMap) {
      for (HexCell& cell : column) setHexField(cell, kHqRangeMark, 0);
    }
    setHexField(*hexAt(gameDatabase().hexMap, 3, 3), kHqRangeMark, 1);
  }
};

// Column 3 cut off from column 4 by a major river on its north-east sides
// and a minor one on its south-east sides, or from column 2 by cliffs.
std::vector<SmallMapHexside> sidesOfColumnThree(HexDirection first, SmallMapSide firstFeature, HexDirection second,
                                                SmallMapSide secondFeature) {
  std::vector<SmallMapHexside> sides;
  for (int row = 1; row < 7; ++row) {
    sides.push_back({3, row, first, firstFeature});
    sides.push_back({3, row, second, secondFeature});
  }
  return sides;
}
const std::vector<SmallMapHexside> kRiversEast =
    sidesOfColumnThree(kDirectionNorthEast, SmallMapSide::kMajorRiver, kDirectionSouthEast, SmallMapSide::kMinorRiver);
const std::vector<SmallMapHexside> kCliffsWest =
    sidesOfColumnThree(kDirectionNorthWest, SmallMapSide::kCliff, kDirectionSouthWest, SmallMapSide::kCliff);

TEST_F(StartScatterTest, EachRingReachesTheSidesHexesNotAcrossRiversOrCliffs) {
  struct Case {
    const char* name;
    std::vector<SmallMapHexside> hexsides;
    std::vector<std::string> controlRows;
    int firstRing;
    int secondRing;
  };
  std::vector<SmallMapHexside> bothWalls = kRiversEast;
  bothWalls.insert(bothWalls.end(), kCliffsWest.begin(), kCliffsWest.end());
  const std::vector<Case> cases = {
      {"open ground", {}, {}, 6, 12},
      {"rivers to the east", kRiversEast, {}, 4, 7},
      {"cliffs to the west", kCliffsWest, {}, 4, 7},
      // (3, 5) stays out: (3, 4), the one way to it, spread in the first ring already.
      {"rivers and cliffs", bothWalls, {}, 2, 1},
      {"enemy hexes at (3, 1) and (4, 4)", {}, {"1111111", "1112111", "1111111", "1111111", "1111211"}, 6, 10},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    SmallMapLayout map = layout();
    map.hexsides = test.hexsides;
    map.controlRows = test.controlRows;
    build(map, 2);
    clearMarksAndMarkOrigin();

    EXPECT_EQ(spreadScatterArea(3, 3, 1, 1), test.firstRing);
    // One spread reaches out from the hexes it has not spread from yet, so
    // the second ring may take more than one.
    int secondRing = 0;
    for (int spread = 0; spread < 6; ++spread) secondRing += spreadScatterArea(3, 3, 2, 1);
    EXPECT_EQ(secondRing, test.secondRing);
  }
}

TEST_F(StartScatterTest, TheUnitMovesToTheDrawnCandidateInColumnOrder) {
  // The rivers keep column 4 out of a one-hex scatter.
  const std::vector<Hex> candidates = {{2, 2}, {2, 3}, {3, 2}, {3, 3}, {3, 4}};
  std::vector<bool> reached(candidates.size(), false);
  for (uint32_t seed = 1; seed <= 30; ++seed) {
    SmallMapLayout map = layout();
    map.hexsides = kRiversEast;
    build(map, 1);
    seedDice(seed);
    const int k = rollDice(1, 5, 0);
    seedDice(seed);

    scatterUnitAtStart(0);

    ASSERT_EQ(position(), candidates[static_cast<size_t>(k - 1)]) << "seed " << seed;
    reached[static_cast<size_t>(k - 1)] = true;
    const HexCell& cell = *hexAt(gameDatabase().hexMap, position().first, position().second);
    EXPECT_EQ(indexWord(cell, kTopUnitWord), 0);
  }
  EXPECT_EQ(reached, std::vector<bool>(candidates.size(), true));
}

TEST_F(StartScatterTest, AUnitWithoutAHexOfItsSideToGoToStays) {
  struct Case {
    const char* name;
    std::vector<std::string> controlRows;
  };
  const std::vector<Case> cases = {
      {"surrounded by enemy hexes", {"2222222", "2222222", "2222222", "2221222", "2222222", "2222222", "2222222"}},
      {"on an enemy hex", {"1111111", "1111111", "1111111", "1112111", "1111111", "1111111", "1111111"}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    for (uint32_t seed = 1; seed <= 10; ++seed) {
      SmallMapLayout map = layout();
      map.controlRows = test.controlRows;
      build(map, 2);
      seedDice(seed);

      scatterUnitAtStart(0);

      EXPECT_EQ(position(), Hex(3, 3)) << "seed " << seed;
    }
  }
}

TEST_F(StartScatterTest, AnOccupiedHexTakesTheUnitOnlyWithRoomAndMixableCountries) {
  // Only (3, 2) has the unit's start terrain, so it is the one candidate
  // when it takes the unit. The Axis stacks at most 3 units.
  struct Case {
    const char* name;
    std::vector<uint8_t> occupantCountries;
    bool occupantCountryMajor;
    bool moves;
  };
  const std::vector<Case> cases = {
      {"empty", {}, false, true},
      {"one unit of its country", {0}, false, true},
      {"two units of its country", {0, 0}, false, false},
      {"a unit of another country", {1}, false, false},
      {"a unit of a major country", {1}, true, true},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    SmallMapLayout map = layout();
    map.terrainRows = {".......", ".......", "...2..."};
    for (uint8_t country : test.occupantCountries) map.units.push_back({.side = 1, .country = country, .column = 3, .row = 2});
    build(map, 1);
    gameDatabase().units[0].startTerrain = 2;
    gameDatabase().countries[1].majorCountry = test.occupantCountryMajor ? 1 : 0;
    seedDice(5);

    scatterUnitAtStart(0);

    EXPECT_EQ(position(), test.moves ? Hex(3, 2) : Hex(3, 3));
  }
}

}  // namespace
}  // namespace vostrel::test
