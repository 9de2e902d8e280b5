/*
 * Checks how linkFormationAreas fills a formation's six areaIndexes from the area records, using
 * the force option of the formation's side and falling back to the historic record slot by slot.
 * findFormationArea is the single lookup with that fallback switched on or off, and the last test
 * follows a linked index into the marking of the map.
 */
#include "rules/formations/areas/formation_area_links.h"

#include <gtest/gtest.h>

#include "data/formation_lookup.h"
#include "rules/formations/area_fixture.h"

namespace vostrel::test {
namespace {

using AreaIndexes = std::array<int16_t, kFormationAreaSlotCount>;

TEST_F(FormationAreaTest, EachSlotTakesTheRecordOfItsSidesForceOption) {
  struct Case {
    int16_t axisOption;
    int16_t alliedOption;
    AreaIndexes axisCorps;
    AreaIndexes alliedCorps;
  };
  const Case cases[] = {
      {0, 0, {0, 2, 3, -1, -1, -1}, {5, -1, -1, -1, -1, -1}},
      // The variant's own record wins; its other slots fall back to the historic ones.
      {1, 1, {1, 2, 3, 4, -1, -1}, {5, -1, -1, -1, -1, -1}},
      {2, 0, {0, 2, 3, -1, -1, -1}, {5, -1, -1, -1, -1, -1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "options " << c.axisOption << " " << c.alliedOption);
    gameState().axisForceOption = c.axisOption;
    gameState().alliedForceOption = c.alliedOption;
    // Linking again must overwrite old indexes: slot 3 holds record 4 after the second case and
    // has to be -1 again after the third.
    linkFormationAreas();
    EXPECT_EQ(formation(kAxisCorps).areaIndexes, c.axisCorps);
    EXPECT_EQ(formation(kAlliedCorps).areaIndexes, c.alliedCorps);
    EXPECT_EQ(formation(1).areaIndexes, (AreaIndexes{-1, -1, -1, -1, -1, -1}));
  }
  EXPECT_EQ(sharedTextBuffer(), "4 - 2 - 0");
}

TEST_F(FormationAreaTest, TheHistoricRecordServesOnlyAsADefault) {
  // The second argument is the slot counted from 1 and the third the force option: slot number 2
  // is index 1, the late area, which has no record for option 1 and is found through the fallback.
  EXPECT_EQ(findFormationArea(kAxisCorps, 2, 1, true), kCorpsLateArea);
  EXPECT_EQ(findFormationArea(kAxisCorps, 2, 1, false), -1);
  EXPECT_EQ(findFormationArea(kAxisCorps, 1, 1, false), kCorpsVariantArea);
}

TEST_F(FormationAreaTest, TheVariantAreaIsMarkedAndMarkingItAgainChangesNothing) {
  gameState().axisForceOption = 1;
  linkFormationAreas();
  formation(kAxisCorps).currentAreaSlot = 0;
  ASSERT_TRUE(markUnitFormationArea(kit::kSmallUnitCorpsCombat));
  EXPECT_EQ(markedAreaIndex(), kCorpsVariantArea);
  EXPECT_EQ(hexField(cell(1, 3), kOutsideAreaMark), 0);
  EXPECT_EQ(hexField(cell(2, 3), kOutsideAreaMark), 1);  // in the historic area only
  // A mark altered by hand shows whether the second call repaints the map; it stays 0 because the
  // area is already the marked one.
  setHexField(cell(7, 7), kOutsideAreaMark, 0);
  EXPECT_TRUE(markUnitFormationArea(kit::kSmallUnitCorpsCombat));
  EXPECT_EQ(hexField(cell(7, 7), kOutsideAreaMark), 0);
  EXPECT_EQ(markedAreaIndex(), kCorpsVariantArea);
}

}  // namespace
}  // namespace vostrel::test
