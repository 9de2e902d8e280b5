#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "ai/assets/placements/interdiction.h"
#include "ai/assets/placements/interdiction/interdiction_fixture.h"
#include "rules/map/geometry/hex_geometry.h"

namespace vostrel::test {
namespace {

// The six hexes round (7, 3): what each holds and whether it is a target.
class InterdictionValueTest : public InterdictionTest {
protected:
  void SetUp() override {
    InterdictionTest::SetUp();
    ASSERT_EQ(hexDistance(7, 3, 8, 2), 1);
    ASSERT_EQ(hexDistance(7, 3, 8, 3), 1);
    ASSERT_EQ(hexDistance(7, 3, 6, 2), 1);
    ASSERT_EQ(hexDistance(7, 3, 6, 3), 1);
    for (const auto& [column, row] : {std::pair{7, 3}, {7, 2}, {7, 4}, {8, 2}, {8, 3}, {6, 3}, {7, 1}}) {
      setHexField(cell(column, row), kValidTargetMark, 1);
    }
    setHexField(cell(7, 2), kMajorRoad, 1);  // 2, and 1 for the railway
    setHexField(cell(7, 2), kRailroad, 1);
    placeUnit(7, 4, 2, kUnitTypeHeadquarters);  // 2, 1 for the other enemy, 0 for the own unit
    placeUnit(7, 4, 2, kUnitTypeCombat);
    placeUnit(7, 4, 1, kUnitTypeCombat);
    setHexField(cell(8, 2), hexsideField(kDirectionSouth, kBridge), 1);  // 1
    setHexField(cell(8, 3), kPlaceMarker, 3);                            // 2
    setHexField(cell(6, 2), kLesserRoad, 1);  // no target: nothing
    setHexField(cell(6, 3), kLesserRoad, 1);  // own ground: nothing
    setHexField(cell(6, 3), kControl, 1);
    setHexField(cell(7, 1), kMajorRoad, 1);  // beyond the radius: nothing
  }

  static void placeUnit(int column, int row, uint8_t side, uint8_t type) {
    UnitRecord unit;
    unit.side = side;
    unit.unitType = type;
    std::vector<UnitRecord>& units = gameDatabase().units;
    units.push_back(unit);
    HexCell& hex = cell(column, row);
    int slot = 0;
    while (unitSlot(hex, slot) != kNoIndex) ++slot;
    setUnitSlot(hex, slot, static_cast<int16_t>(units.size() - 1));
  }
};

// Each enemy target hex adds its worth in full round an enemy-held centre and
// half of it, rounded down hex by hex, round any other.
TEST_F(InterdictionValueTest, OwnHeldCentreCountsItsSurroundingsAtHalfValue) {
  struct Case {
    const char* name;
    uint16_t centreControl;
    int16_t expected;
  };
  const Case cases[] = {
      {"enemy-held centre", 2, 9},  // 3 + 3 + 1 + 2
      {"own-held centre", 1, 3},    // 1 + 1 + 0 + 1
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    setHexField(cell(7, 3), kControl, each.centreControl);
    EXPECT_EQ(interdictionValue(7, 3, 1, 0, 0), each.expected);
  }
}

// An aim pulls by (10 - distance) x 100 up to 10 hexes; 0 as its column is no aim.
TEST_F(InterdictionTest, AimHexAddsAHundredForEachHexCloserThanTen) {
  struct Case {
    int aimColumn;
    int distance;
    int16_t expected;
  };
  const Case cases[] = {{2, 0, 1000}, {5, 3, 700}, {6, 4, 600}, {12, 10, 0}, {13, 11, 0}, {0, 2, 0}};
  for (const Case& each : cases) {
    SCOPED_TRACE(each.aimColumn);
    ASSERT_EQ(hexDistance(2, 3, static_cast<int16_t>(each.aimColumn), 3), each.distance);
    EXPECT_EQ(interdictionValue(2, 3, 1, static_cast<int16_t>(each.aimColumn), 3), each.expected);
  }
}

}  // namespace
}  // namespace vostrel::test
