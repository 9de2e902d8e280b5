#include "rules/units/values/country_weather_value.h"

#include <gtest/gtest.h>

#include "rules/units/unit_rules_fixture.h"

using namespace vostrel;
using vostrel::test::UnitRulesTest;

namespace {

// Side 1 moves first; the test scenario's air is good on turns 1 and 3 and
// bad on turn 2. Countries 0 (side 1) and 2 (side 2) have radii 4 good, 9 bad.
class CountryWeatherValueTest : public UnitRulesTest {
protected:
  void SetUp() override {
    UnitRulesTest::SetUp();
    for (const int country : {0, 2}) {
      gameDatabase().countries[country].airInterdictRadiusGood = 4;
      gameDatabase().countries[country].airInterdictRadiusBad = 9;
    }
  }
};

TEST_F(CountryWeatherValueTest, TheSecondSideReadsTheNextTurnsWeather) {
  struct Case {
    int turn;
    int country;
    int radius;
  };
  const Case cases[] = {{1, 0, 4}, {1, 2, 9}, {2, 0, 9}, {2, 2, 4}, {3, 0, 4}, {79, 2, 9}};
  for (const Case& test : cases) {
    gameState().turn = static_cast<int16_t>(test.turn);
    EXPECT_EQ(countryValueForWeather(test.country), test.radius) << test.turn << " " << test.country;
  }
}

TEST_F(CountryWeatherValueTest, ACountryByteThatNamesNoneHasNoValue) {
  EXPECT_EQ(countryValueForWeather(7), 0);
  EXPECT_EQ(countryValueForWeather(-1), 0);
}

}  // namespace
