#include <gtest/gtest.h>

#include "rules/map/demo_battle_fixture.h"
#include "rules/supply/supply_pass.h"

namespace vostrel::test {
namespace {

// The Axis railhead is source 0 on (1, 8), the Allied one source 2 on (38, 8).
class DemoSupplyPassTest : public DemoBattleTest {
protected:
  void SetUp() override {
    DemoBattleTest::SetUp();
    runSupplyPass(kSideAxis, false);
    runSupplyPass(kSideAllied, false);
  }

  static uint16_t supplyOf(int column, int row, int country) {
    return hexField(*hexAt(gameDatabase().hexMap, column, row), supplyLevelField(country));
  }
  static bool hqBitOf(int column, int row, int country) {
    return hexField(*hexAt(gameDatabase().hexMap, column, row), hqSupplyField(country)) != 0;
  }
  static const UnitRecord& unit(int index) { return gameDatabase().units[static_cast<size_t>(index)]; }
};

TEST_F(DemoSupplyPassTest, BothRailheadsSupplyTheirSidesCountriesAroundThem) {
  struct Case {
    int column;
    int row;
    int firstCountry;
  };
  for (const Case& test : {Case{1, 8, 0}, Case{2, 8, 0}, Case{1, 7, 0}, Case{1, 9, 0}, Case{38, 8, 2},
                           Case{37, 8, 2}, Case{38, 7, 2}, Case{38, 9, 2}}) {
    SCOPED_TRACE(testing::Message() << test.column << "," << test.row);
    EXPECT_EQ(supplyOf(test.column, test.row, test.firstCountry), 3);
    EXPECT_EQ(supplyOf(test.column, test.row, test.firstCountry + 1), 3);
    EXPECT_FALSE(hqBitOf(test.column, test.row, test.firstCountry));
  }
  EXPECT_EQ(gameDatabase().supplySources[0].operating, 1);
  EXPECT_EQ(gameDatabase().supplySources[2].operating, 1);
  // Far from both railheads and every headquarters.
  EXPECT_EQ(supplyOf(1, 0, 0), 0);
  EXPECT_EQ(supplyOf(38, 29, 2), 0);
}

TEST_F(DemoSupplyPassTest, EveryHeadquartersOnTheMapTracesToItsRailhead) {
  struct Case {
    int unit;
    uint8_t traced;
    uint8_t source;
  };
  // 0 XII Corps, 1 7th Grenadier Div, 2 3rd Armoured Div, 3 Ostrelian Bde; 23 II Corps,
  // 24 4th Infantry Div, 25 9th Armoured Div; 40 the Kaledian airborne HQ, not yet on the map.
  for (const Case& test : {Case{0, 1, 0}, Case{1, 1, 0}, Case{2, 1, 0}, Case{3, 1, 0}, Case{23, 1, 2},
                           Case{24, 1, 2}, Case{25, 1, 2}, Case{40, 0, 0}}) {
    SCOPED_TRACE(unit(test.unit).name);
    EXPECT_EQ(unit(test.unit).unitType, kUnitTypeHeadquarters);
    EXPECT_EQ(unit(test.unit).hqTraced, test.traced);
    EXPECT_EQ(unit(test.unit).hqFullSupply, test.traced);
    if (test.traced != 0) {
      EXPECT_EQ(unit(test.unit).supplySourceIndex, test.source);
    }
  }
  // The 7th Grenadier Division's headquarters on (13, 17) supplies its own hex first.
  EXPECT_EQ(supplyOf(13, 17, 0), 3);
  EXPECT_TRUE(hqBitOf(13, 17, 0));
  // The 4th Infantry Division's on (26, 15) stands within a source's burst,
  // but the hex south of it is first supplied by the headquarters.
  EXPECT_EQ(supplyOf(26, 15, 2), 3);
  EXPECT_FALSE(hqBitOf(26, 15, 2));
  EXPECT_EQ(supplyOf(26, 16, 2), 3);
  EXPECT_TRUE(hqBitOf(26, 16, 2));
}

}  // namespace
}  // namespace vostrel::test
