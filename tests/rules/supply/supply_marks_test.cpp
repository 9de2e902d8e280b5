/*
 * Runs the supply pass, or its strong point step alone, on small maps and reads back what a hex
 * holds for a country: level 0, 1 for limited or 3 for full supply, and a bit for supply brought
 * by a headquarters. Each test builds its map first, then sets the sources or strong points, then
 * runs one side's step. Several bursts overlap, so the levels and bits show which supply wins
 * where a hex is reached twice.
 */
#include "rules/supply/supply_marks.h"

#include <gtest/gtest.h>

#include "rules/supply/supply_fixture.h"
#include "rules/supply/supply_pass.h"

namespace vostrel::test {
namespace {

class SupplyMarksTest : public SupplyTest {
protected:
  // A headquarters on (4, 4); two Axis sources for country 0, one on (2, 2), one on (3, 2).
  void build(bool firstFull, bool secondFull) {
    buildMap({hq(kSideAxis, 0, 4, 4)});
    SupplySourceRecord first = source(kSideAxis, kSupplyKindSource, 0, 2, 2, 10);
    // A nonzero noReplacements makes this a limited source, which marks level 1 instead of 3.
    first.noReplacements = firstFull ? 0 : 1;
    SupplySourceRecord second = source(kSideAxis, kSupplyKindSource, 0, 3, 2, 10);
    second.noReplacements = secondFull ? 0 : 1;
    gameDatabase().supplySources = {first, second};
  }
};

TEST_F(SupplyMarksTest, FullSupplyStaysFullWhereLimitedSupplyReaches) {
  struct Case {
    bool firstFull;
    bool secondFull;
    uint16_t onFirst;
    uint16_t onSecond;
  };
  // The sources stand one clear step apart and burst 10 pays for one step, so each also reaches
  // the other's hex. Full supply comes from the first record in one case and the second in the
  // next: in neither order may the limited source lower a 3 to 1.
  for (const Case& test : {Case{true, false, 3, 3}, Case{false, true, 3, 3}, Case{false, false, 1, 1}}) {
    SCOPED_TRACE(testing::Message() << test.firstFull << test.secondFull);
    build(test.firstFull, test.secondFull);

    runSupplyPass(kSideAxis, false);

    EXPECT_EQ(supplyOf(2, 2, 0), test.onFirst);
    EXPECT_EQ(supplyOf(3, 2, 0), test.onSecond);
    EXPECT_EQ(supplyOf(3, 2, 1), 0);  // a source of country 0 only
  }
}

TEST_F(SupplyMarksTest, HqBitOnlyWhereAHeadquartersSuppliedFirst) {
  build(true, true);
  sourceAt(0).column = 1;
  sourceAt(0).row = 4;
  sourceAt(1).column = 0;
  sourceAt(1).row = 0;
  // With burst 0 in the far corner, this source stays out of row 4, where the first source and the
  // headquarters meet.
  sourceAt(1).burstOps = 0;
  // The headquarters on (4, 4) bursts two clear steps along its row.
  unit(0).burstOps = 20;

  runSupplyPass(kSideAxis, false);

  ASSERT_EQ(unit(0).hqTraced, 1);
  EXPECT_EQ(supplyOf(4, 4, 0), 3);
  EXPECT_TRUE(hqBitOf(4, 4, 0));
  EXPECT_EQ(supplyOf(3, 4, 0), 3);
  EXPECT_TRUE(hqBitOf(3, 4, 0));
  // (2, 4) lies within both the source's burst and the headquarters'.
  EXPECT_EQ(supplyOf(2, 4, 0), 3);
  EXPECT_FALSE(hqBitOf(2, 4, 0));
  EXPECT_EQ(supplyOf(1, 4, 0), 3);
  EXPECT_FALSE(hqBitOf(1, 4, 0));
}

TEST_F(SupplyMarksTest, EnemyOnTopBlocksAndTheOtherSideKeepsItsSupply) {
  buildMap({combat(kSideAllied, 2, 2, 3), combat(kSideAxis, 1, 3, 3)});
  gameDatabase().supplySources = {source(kSideAxis, kSupplyKindSource, kNoCountry, 2, 2, 10)};
  // (0, 0) lies beyond the source's one step, so these values show what an Axis pass wipes: the
  // level and bit of its own country 0, but not the level of Allied country 2.
  setHexField(cell(0, 0), supplyLevelField(2), 3);
  setHexField(cell(0, 0), supplyLevelField(0), 3);
  setHexField(cell(0, 0), hqSupplyField(0), 1);

  runSupplyPass(kSideAxis, false);

  EXPECT_EQ(supplyOf(2, 2, 0), 3);
  EXPECT_EQ(supplyOf(2, 2, 1), 3);
  EXPECT_EQ(supplyOf(2, 3, 0), 0);  // the Allied unit stands there
  EXPECT_EQ(supplyOf(3, 3, 1), 3);  // an Axis unit does not block
  EXPECT_EQ(supplyOf(0, 0, 2), 3);
  EXPECT_EQ(supplyOf(0, 0, 0), 0);
  EXPECT_FALSE(hqBitOf(0, 0, 0));
}

TEST_F(SupplyMarksTest, StrongPointSuppliesItsHex) {
  buildMap({});
  StrongPointRecord limited;
  limited.side = kSideAxis;
  limited.supplySource = 1;
  limited.column = 1;
  limited.row = 1;
  StrongPointRecord full = limited;
  full.supplySource = 2;
  full.column = 3;
  // This point and the enemy one are copies of the full point, so apart from the column a single
  // changed field explains their 0.
  StrongPointRecord destroyed = full;
  destroyed.column = 5;
  destroyed.destroyed = 1;
  StrongPointRecord enemy = full;
  enemy.side = kSideAllied;
  enemy.column = 4;
  gameDatabase().strongPoints = {limited, full, destroyed, enemy};

  // Called without a pass, so no source record can add to the levels read below.
  markStrongPointSupply(kSideAxis);

  EXPECT_EQ(supplyOf(1, 1, 0), 1);
  EXPECT_EQ(supplyOf(1, 1, 1), 1);
  EXPECT_EQ(supplyOf(3, 1, 0), 3);
  EXPECT_EQ(supplyOf(5, 1, 0), 0);
  EXPECT_EQ(supplyOf(4, 1, 0), 0);
  EXPECT_EQ(supplyOf(4, 1, 2), 0);
}

}  // namespace
}  // namespace vostrel::test
