#include <gtest/gtest.h>

#include <array>
#include <set>
#include <vector>

#include "data/game_database.h"
#include "rules/dice.h"
#include "rules/placements/asset_rolls.h"

namespace vostrel::test {
namespace {

// Country 0 belongs to the Axis, which moves first; country 1 to the Allied
// side. Every turn starts with bad air and bad ground, and nothing arrives.
class AssetRollsTest : public ::testing::Test {
protected:
  void SetUp() override {
    resetGameGlobals();
    diceGenerator().diceNeedsSeed = false;
    seedDice(1);
    activeScenario().firstSide = 1;
    axis().side = 1;
    allied().side = 2;
    for (auto& entry : weather()) entry = {2, 2, 0, 0};
  }
  void TearDown() override {
    resetDice();
    resetGameGlobals();
  }

  static CountryRecord& axis() { return gameDatabase().countries[0]; }
  static CountryRecord& allied() { return gameDatabase().countries[1]; }
  static std::array<std::array<uint8_t, 4>, 80>& weather() { return gameDatabase().sideRules.weather.turnWeather; }
  static void setGoodAir(int turn) { weather()[static_cast<size_t>(turn)][0] = 1; }
  static uint8_t& entry(CountryRecord& country, int turn, int byte) {
    return country.turnTable[static_cast<size_t>(turn)][static_cast<size_t>(byte)];
  }
};

TEST_F(AssetRollsTest, FixedTurnsKeepTheirFullCountWhateverTheWeather) {
  axis().fixedInterdictionTurns = 3;
  axis().airInterdictChanceBad = 10;  // never
  axis().partisanChanceBad = 10;
  for (int turn = 1; turn <= 5; ++turn) {
    entry(axis(), turn, 8) = 2;
    entry(axis(), turn, 9) = 3;
  }
  rollAssetArrivals();
  for (int turn = 1; turn <= 5; ++turn) {
    SCOPED_TRACE(turn);
    EXPECT_EQ(entry(axis(), turn, 8), turn <= 3 ? 2 : 0);
    EXPECT_EQ(entry(axis(), turn, 9), turn <= 3 ? 3 : 0);
  }
  EXPECT_EQ(axis().noAirInterdiction, 0);
  EXPECT_EQ(axis().noGroundInterdiction, 0);
}

TEST_F(AssetRollsTest, EachAssetArrivesOnItsOwnRollBelowTheChance) {
  // Level 5 in good air: 50 %, one d100 - 1 roll per asset.
  axis().airInterdictChanceGood = 5;
  axis().airInterdictChanceBad = 10;
  setGoodAir(6);
  std::set<int> outcomes;
  for (const uint32_t seed : {3u, 11u, 29u, 47u, 101u, 555u, 9001u, 31337u}) {
    SCOPED_TRACE(seed);
    seedDice(seed);
    int expected = 0;
    for (int roll = 0; roll < 3; ++roll) expected += rollDice(1, 100, -1) < 50 ? 1 : 0;
    entry(axis(), 6, 8) = 3;
    seedDice(seed);
    rollAssetArrivals();
    EXPECT_EQ(entry(axis(), 6, 8), expected);
    outcomes.insert(expected);
  }
  EXPECT_GE(outcomes.size(), 2u);  // the seeds reach more than one outcome
}

TEST_F(AssetRollsTest, AnAirStrikeRatedZeroForTheTurnsOwnWeatherNeverArrives) {
  // Both sides always get their strikes but fly only in good air. The Allied
  // side rolls by the next turn's weather, yet flies in the turn's own.
  for (CountryRecord* country : {&axis(), &allied()}) {
    country->airStrike1RatingGood = 3;
    country->airStrike2RatingGood = 2;
    for (int turn : {4, 5}) {
      entry(*country, turn, 2) = 2;
      entry(*country, turn, 3) = 1;
    }
  }
  setGoodAir(4);
  rollAssetArrivals();
  for (CountryRecord* country : {&axis(), &allied()}) {
    EXPECT_EQ(entry(*country, 4, 2), 2);
    EXPECT_EQ(entry(*country, 4, 3), 1);
    EXPECT_EQ(entry(*country, 5, 2), 0);
    EXPECT_EQ(entry(*country, 5, 3), 0);
  }
}

TEST_F(AssetRollsTest, TheSecondSideRollsByTheNextTurnsWeatherButTheLastTurnByItsOwn) {
  for (CountryRecord* country : {&axis(), &allied()}) {
    country->airInterdictChanceBad = 10;    // never in bad air
    country->partisanChanceBad = 10;        // never on bad ground
    for (int turn : {10, 78, 79}) {
      entry(*country, turn, 8) = 2;
      entry(*country, turn, 9) = 1;
    }
  }
  setGoodAir(11);
  weather()[11][1] = 1;
  setGoodAir(79);
  weather()[79][1] = 1;
  rollAssetArrivals();
  struct Expected {
    int turn;
    int axisCount;
    int alliedCount;
  };
  for (const Expected& expected : {Expected{10, 0, 2}, Expected{78, 0, 2}, Expected{79, 2, 2}}) {
    SCOPED_TRACE(expected.turn);
    EXPECT_EQ(entry(axis(), expected.turn, 8), expected.axisCount);
    EXPECT_EQ(entry(allied(), expected.turn, 8), expected.alliedCount);
    EXPECT_EQ(entry(axis(), expected.turn, 9), expected.axisCount / 2);
    EXPECT_EQ(entry(allied(), expected.turn, 9), expected.alliedCount / 2);
  }
}

TEST_F(AssetRollsTest, FlagsTellWhichAssetsTheCountryEverGets) {
  entry(axis(), 7, 10) = 1;  // a minefield
  entry(axis(), 3, 5) = 2;   // trains
  allied().hasTrucks = 1;    // left from an earlier game
  gameDatabase().countries[2].noMinefields = 7;  // not in use: untouched
  StrongPointRecord waiting;
  waiting.country = 1;
  waiting.placedLater = 1;
  StrongPointRecord placed;
  placed.country = 0;
  gameDatabase().strongPoints = {waiting, placed};
  gameState().sideOptions[2][0] = 4;  // the Allied computer at its highest level
  rollAssetArrivals();

  EXPECT_EQ(axis().noMinefields, 0);
  EXPECT_EQ(axis().hasTrains, 1);
  EXPECT_EQ(axis().hasTrucks, 0);
  EXPECT_EQ(axis().hasShips, 0);
  EXPECT_EQ(axis().noStrongPoints, 1);
  EXPECT_EQ(axis().noAirInterdiction, 1);
  EXPECT_EQ(allied().noMinefields, 1);
  EXPECT_EQ(allied().hasTrucks, 0);
  EXPECT_EQ(allied().noStrongPoints, 0);
  EXPECT_EQ(gameDatabase().countries[2].noMinefields, 7);
  EXPECT_EQ(gameState().sideOptions[2][3], 2);  // its bonuses come first
}

// Strong points of country 0: four due on turn 5 and one more, one due on
// another turn, one already placed; and one of country 1 due on turn 5.
class CountryAssetsTest : public AssetRollsTest {
protected:
  void SetUp() override {
    AssetRollsTest::SetUp();
    gameState().turn = 5;
    for (int index = 0; index < 5; ++index) addStrongPoint(0, 5, 1);
    addStrongPoint(0, 6, 1);
    addStrongPoint(0, 5, 0);
    addStrongPoint(1, 5, 1);
    for (StrongPointRecord& strongPoint : gameDatabase().strongPoints) strongPoint.placementCounted = 1;
  }
  static void addStrongPoint(uint8_t country, uint8_t turn, uint8_t waiting) {
    StrongPointRecord strongPoint;
    strongPoint.country = country;
    strongPoint.placeOnTurn = turn;
    strongPoint.placedLater = waiting;
    gameDatabase().strongPoints.push_back(strongPoint);
  }
  static std::vector<int> countedFlags() {
    std::vector<int> flags;
    for (const StrongPointRecord& strongPoint : gameDatabase().strongPoints) flags.push_back(strongPoint.placementCounted);
    return flags;
  }
};

TEST_F(CountryAssetsTest, SlotsAndCountsFollowTheTurnEntryByKind) {
  CountryRecord& country = axis();
  entry(country, 5, 9) = 2;  // ground interdiction
  entry(country, 5, 8) = 1;  // air interdiction
  entry(country, 5, 2) = 3;  // air strike 1, not active
  entry(country, 5, 3) = 5;  // air strike 2
  country.airStrike2Active = 1;
  entry(country, 5, 5) = 1;  // trains
  entry(country, 5, 4) = 2;  // trucks
  country.infantryPool = 3;
  country.assetSlots[2] = {2, 2, 2, 2};  // minefields left from an earlier turn

  computeCountryAssets(0);

  EXPECT_EQ(country.assetCounts, (std::array<int16_t, 8>{2, 1, 0, 4, 0, 5, 0, 0}));
  using Slots = std::array<int16_t, 4>;
  EXPECT_EQ(country.assetSlots[0], (Slots{1, 1, 0, 0}));
  EXPECT_EQ(country.assetSlots[1], (Slots{1, 0, 0, 0}));
  EXPECT_EQ(country.assetSlots[2], (Slots{0, 0, 0, 0}));
  EXPECT_EQ(country.assetSlots[3], (Slots{1, 1, 1, 1}));
  EXPECT_EQ(country.assetSlots[4], (Slots{0, 0, 0, 0}));
  EXPECT_EQ(country.assetSlots[5], (Slots{1, 1, 1, 1}));
  EXPECT_EQ(country.assetSlots[6], (Slots{0, 1, 0, 0}));  // no mechanized pool
  EXPECT_EQ(country.assetSlots[7], (Slots{0, 1, 1, 0}));  // no ships
  // Only the country's waiting strong points due this turn stay counted.
  EXPECT_EQ(countedFlags(), (std::vector<int>{1, 1, 1, 1, 1, 0, 0, 1}));
}

TEST_F(CountryAssetsTest, StrongPointsDueAreCountedUpToFour) {
  EXPECT_EQ(countStrongPointsOfKind(0, 5), 4);
  EXPECT_EQ(countStrongPointsOfKind(0, 6), 1);
  EXPECT_EQ(countedFlags(), (std::vector<int>{0, 0, 0, 0, 0, 1, 0, 1}));
  EXPECT_EQ(countStrongPointsOfKind(0, 7), 0);
  EXPECT_EQ(countStrongPointsOfKind(1, 5), 1);
}

TEST_F(CountryAssetsTest, ACountryOutOfRangeChangesNothing) {
  const auto before = gameDatabase().countries;
  computeCountryAssets(-1);
  computeCountryAssets(7);
  EXPECT_EQ(gameDatabase().countries, before);
}

}  // namespace
}  // namespace vostrel::test
