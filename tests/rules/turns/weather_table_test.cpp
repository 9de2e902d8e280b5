/*
 * Checks two weather functions on a table with one entry per turn: weatherChangeChances looks up
 * how likely a turn's conditions are to change, and generateWeatherTable works out the table from
 * such chances. An entry begins with air, ground and event; for the first two, 1 is good, 2 bad
 * and 0 unset. The generating tests write rules and table into the global game data first, because
 * the outcome depends on both. They use chances of 0 and 100, so their results do not hang on
 * luck.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "data/game_database.h"
#include "rules/dice.h"
#include "rules/turns/weather_table.h"

namespace vostrel::test {
namespace {

// Turns 0 to 79; turn 80 is already outside the table.
constexpr int kTurns = 80;

WeatherRecord& weather() { return gameDatabase().sideRules.weather; }

void fillTable(uint8_t air, uint8_t ground) {
  for (auto& entry : weather().turnWeather) {
    entry[0] = air;
    entry[1] = ground;
  }
}

class WeatherTableTest : public ::testing::Test {
protected:
  void SetUp() override {
    resetGameGlobals();
    diceGenerator().diceNeedsSeed = false;
    seedDice(7);
    gameState().lastTurn = 20;
  }
  void TearDown() override { resetGameGlobals(); }
};

struct ChanceCase {
  uint8_t air;
  uint8_t ground;
  int16_t turn;
  int16_t airChance;
  int16_t groundChance;
};

TEST_F(WeatherTableTest, ChancesFollowTheTurnsWeatherAndGround) {
  WeatherRecord& rules = weather();
  // Six different figures, so a result tells which field it came from: bad air over good ground
  // must give 22 and 44.
  rules.goodAirChance = 11;
  rules.badAirChance = 22;
  rules.goodGroundGoodAirChance = 33;
  rules.goodGroundBadAirChance = 44;
  rules.badGroundGoodAirChance = 55;
  rules.badGroundBadAirChance = 66;
  const ChanceCase cases[] = {
      {1, 1, 5, 11, 33}, {1, 2, 5, 11, 55}, {2, 1, 5, 22, 44}, {2, 2, 5, 22, 66},
      // Unset conditions never change; turns outside the table have none.
      {0, 1, 5, 0, 0},   {1, 0, 5, 11, 0},  {2, 2, 80, 0, 0},  {2, 2, -1, 0, 0},
  };
  for (const ChanceCase& test : cases) {
    fillTable(test.air, test.ground);
    // No expected chance is -1, so an output left unwritten fails even where 0 is expected.
    int16_t airChance = -1;
    int16_t groundChance = -1;
    weatherChangeChances(test.turn, airChance, groundChance);
    EXPECT_EQ(airChance, test.airChance) << int(test.air) << "/" << int(test.ground) << " turn " << test.turn;
    EXPECT_EQ(groundChance, test.groundChance) << int(test.air) << "/" << int(test.ground) << " turn " << test.turn;
  }
}

TEST_F(WeatherTableTest, AFixedTableKeepsItsConditionsAndRollsEventsOnlyForBadWeather) {
  WeatherRecord& rules = weather();
  rules.goodAirChance = 100;
  rules.badAirChance = 100;
  rules.badGroundBadAirChance = 100;
  rules.badAirStormPercent = 100;
  int badTurns = 0;
  for (int turn = 0; turn < kTurns; ++turn) {
    auto& entry = rules.turnWeather[static_cast<size_t>(turn)];
    entry[0] = turn % 3 == 0 ? 2 : 1;
    entry[1] = turn % 2 == 0 ? 2 : 1;
    // A marker that no event roll here gives; where it remains, no event was rolled.
    entry[2] = 9;
    if (turn >= 1 && turn <= 20 && entry[0] == 2) ++badTurns;
  }
  const auto before = rules.turnWeather;

  generateWeatherTable();
  // The next number of the sequence shows how many rolls the generation has used up.
  const int16_t nextRoll = rollDice(1, 100, 0);

  for (int turn = 0; turn < kTurns; ++turn) {
    const auto& entry = rules.turnWeather[static_cast<size_t>(turn)];
    const auto& old = before[static_cast<size_t>(turn)];
    EXPECT_EQ(entry[0], old[0]) << "turn " << turn;
    EXPECT_EQ(entry[1], old[1]) << "turn " << turn;
    const bool rolled = turn >= 1 && turn <= 20;
    // Bad air gives 1, as the storm chance is 100, and good air 0. Turn 0 has bad air too but is
    // not rolled, so it keeps the 9.
    const uint8_t event = !rolled ? 9 : old[0] == 2 ? 1 : 0;
    EXPECT_EQ(entry[2], event) << "turn " << turn;
  }
  // Two rolls a turn for turns 1-79, then one for each bad-weather turn of
  // the game only.
  seedDice(7);
  // The bad turns are 3, 6, 9, 12, 15 and 18, so this skips 2 x 79 + 6 = 164 rolls and `nextRoll`
  // must be the 165th.
  for (int roll = 0; roll < 2 * 79 + badTurns; ++roll) rollDice(1, 100, 0);
  EXPECT_EQ(rollDice(1, 100, 0), nextRoll);
}

TEST_F(WeatherTableTest, UnfixedTurnsFollowTheTurnBeforeWhenTheyDoNotChange) {
  fillTable(0, 0);
  weather().turnWeather[0] = {2, 2, 0, 0};
  // Air is fixed at 1 but ground is left open, so ground takes the 2 of turn 29, and turns 31 to
  // 79 carry on with 1 and 2.
  weather().turnWeather[30] = {1, 0, 0, 0};
  generateWeatherTable();
  EXPECT_EQ(weather().turnWeather[29][0], 2);
  EXPECT_EQ(weather().turnWeather[30][0], 1);
  EXPECT_EQ(weather().turnWeather[30][1], 2);
  EXPECT_EQ(weather().turnWeather[79][0], 1);
  EXPECT_EQ(weather().turnWeather[79][1], 2);
}

TEST_F(WeatherTableTest, RandomWeatherTurnsAgainstTheTurnBeforeFromItsStartTurn) {
  gameState().sideOptions[0][0] = 1;
  WeatherRecord& rules = weather();
  rules.randomWeatherStartTurn = 40;
  rules.goodAirChance = 100;
  rules.goodGroundGoodAirChance = 100;
  fillTable(1, 1);
  generateWeatherTable();
  // A chance of 100 would turn these as well if the start turn did not hold them back.
  for (int turn = 1; turn < 40; ++turn) {
    EXPECT_EQ(rules.turnWeather[static_cast<size_t>(turn)][0], 1) << "turn " << turn;
    EXPECT_EQ(rules.turnWeather[static_cast<size_t>(turn)][1], 1) << "turn " << turn;
  }
  // Bad weather has no chance to change, so the next random turn keeps its
  // own good value, and the one after turns against that again.
  const std::array<uint8_t, 3> expected{2, 1, 2};
  // Each turn is judged against the new value before it: turn 41 keeps its 1 because turn 40 has
  // become 2 by then.
  for (size_t offset = 0; offset < expected.size(); ++offset) {
    EXPECT_EQ(rules.turnWeather[40 + offset][0], expected[offset]) << "turn " << 40 + offset;
    EXPECT_EQ(rules.turnWeather[40 + offset][1], expected[offset]) << "turn " << 40 + offset;
  }
}

TEST_F(WeatherTableTest, ARandomTurnAfterAnUnsetTurnKeepsItsValue) {
  gameState().sideOptions[0][0] = 1;
  WeatherRecord& rules = weather();
  rules.goodAirChance = 100;
  rules.badAirChance = 100;
  fillTable(1, 1);
  rules.turnWeather[0][0] = 0;
  // Unlike the 1 of the other turns, so it shows that turn 1 was neither turned nor given the
  // value of turn 0.
  rules.turnWeather[1][0] = 2;
  generateWeatherTable();
  EXPECT_EQ(rules.turnWeather[1][0], 2);
  // From there on each turn has a good or bad turn before it to turn against.
  EXPECT_EQ(rules.turnWeather[2][0], 1);
  EXPECT_EQ(rules.turnWeather[3][0], 2);
}

}  // namespace
}  // namespace vostrel::test
