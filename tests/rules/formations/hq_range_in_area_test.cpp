/*
 * Tests how a formation's area limits markHqRangeHexes: the limit holds if the headquarters itself
 * stands inside the area, and falls away if it stands outside.
 */
#include <gtest/gtest.h>

#include "rules/formations/area_fixture.h"
#include "rules/formations/areas/formation_area_links.h"
#include "rules/formations/headquarters/hq_range_marks.h"

namespace vostrel::test {
namespace {

// The I Corps headquarters stands at (2, 3): inside the historic area of its
// slot 1, outside the variant's.
class HqRangeInAreaTest : public FormationAreaTest {
protected:
  int rangeAfterLinking(int16_t axisOption) {
    // The option has to be set before linking, which uses it to decide which record slot 0 gets.
    gameState().axisForceOption = axisOption;
    linkFormationAreas();
    formation(kAxisCorps).currentAreaSlot = 0;
    markHqRangeHexes(kAxisCorps, 2, 3, 6);
    return countHexes([](const HexCell& hex) { return hexField(hex, kInHqRangeMark) != 0; });
  }
  static bool inRange(int column, int row) { return hexField(cell(column, row), kInHqRangeMark) != 0; }
};

TEST_F(HqRangeInAreaTest, StandingInsideItsAreaTheRangeStaysInside) {
  // A range of 6 could reach much further; the 3 hexes are the whole area, the headquarters' own
  // hex included.
  EXPECT_EQ(rangeAfterLinking(0), 3);
  EXPECT_TRUE(inRange(3, 3));
  EXPECT_TRUE(inRange(3, 4));
  EXPECT_FALSE(inRange(1, 3));
}

TEST_F(HqRangeInAreaTest, StandingOutsideItsAreaTheRangeSpreadsFreely) {
  EXPECT_GT(rangeAfterLinking(1), 3);
  EXPECT_TRUE(inRange(1, 3));
  EXPECT_TRUE(inRange(2, 2));
}

}  // namespace
}  // namespace vostrel::test
