/*
 * Checks how a headquarters finds the supply source it draws from and which hexes it can supply.
 * The first test runs the whole supply pass on a small map. Most others write reach costs straight
 * into the movement grid, in place of a path search, and then call one tracing function. Results
 * come back through the unit's supplySourceIndex, where 255 means no source, and through output
 * arguments.
 */
#include "rules/supply/hq_tracing.h"

#include <gtest/gtest.h>

#include "rules/supply/supply_fixture.h"
#include "rules/supply/supply_pass.h"

namespace vostrel::test {
namespace {

// Headquarters and sources share row 1 in the tests that place their own sources, so a source's
// column is also its distance from the headquarters.
class HqTracingTest : public SupplyTest {
protected:
  // The headquarters (unit 0) on (0, 1); the sources of the small scenario.
  void SetUp() override {
    buildMap({hq(kSideAxis, 0, 0, 1)});
    addSmallScenarioSources();
  }

  // What the last search found on (column, 1): `cost` operation points.
  static void reachAt(int column, int cost) {
    // The grid stores the cost plus 10, which keeps 0 free for a hex that was not reached; the
    // headquarters' own hex at cost 0 is stored as 10.
    movementCostGrid()[static_cast<size_t>(column)][1].reachCost = static_cast<int16_t>(cost + 10);
  }
  // Source `index`, usable by the headquarters, on (column, 1).
  static void placeSource(int index, int column, bool noReplacements) {
    // The whole record is replaced, so nothing of the small scenario's source remains at this
    // index.
    SupplySourceRecord& record = sourceAt(index);
    record = source(kSideAxis, kSupplyKindSource, kNoCountry, static_cast<uint8_t>(column), 1, 20);
    record.operating = 1;
    record.noReplacements = noReplacements ? 1 : 0;
  }
};

// The limit is inclusive: the first map costs exactly 400 and traces, the second costs 401 and
// does not.
TEST_F(HqTracingTest, TracesUpTo400OperationPoints) {
  struct Case {
    const char* supplyRow;
    uint8_t traced;
  };
  // A step costs the mean of its two hexes' costs, rounded down: from the
  // headquarters on (4, 2) to the source on (0, 2) 4 x 100, or 100 + 100 + 100 + 101.
  for (const Case& test : {Case{"2222233333", 1}, Case{"3322233333", 0}}) {
    SCOPED_TRACE(test.supplyRow);
    const std::string other = "3333333333";
    buildMap({hq(kSideAxis, 0, 4, 2)}, {other, other, test.supplyRow, other, other, other});
    gameDatabase().supplySources = {source(kSideAxis, kSupplyKindSource, kNoCountry, 0, 2, 20)};
    unit(0).burstOps = 10;
    // Starts without a source, so the index 0 found by a successful trace can be told from an
    // untouched field.
    unit(0).supplySourceIndex = 255;

    runSupplyPass(kSideAxis, false);

    EXPECT_EQ(unit(0).hqTraced, test.traced);
    EXPECT_EQ(unit(0).hqFullSupply, test.traced);
    EXPECT_EQ(unit(0).supplySourceIndex, test.traced != 0 ? 0 : 255);
    // The headquarters supplies its own hex when it traced, nothing otherwise.
    EXPECT_EQ(supplyOf(4, 2, 0), test.traced != 0 ? 3 : 0);
    EXPECT_EQ(hqBitOf(4, 2, 0), test.traced != 0);
    // The source supplies its own hex either way, so the second case fails for its distance and
    // not for a source that does not work.
    EXPECT_EQ(supplyOf(0, 2, 0), 3);
  }
}

// Source 1 replaces source 0 if it is strictly cheaper or, failing that, nearer. A source without
// replacements has 20 added to its distance when it challenges: in the third case 1 + 20 = 21
// loses to 3. In the sixth, 2 + 20 = 22 loses to 5.
TEST_F(HqTracingTest, ChoosesBetweenTwoSources) {
  struct Case {
    int cost0;
    int column0;
    bool noReplacements0;
    int cost1;
    int column1;
    bool noReplacements1;
    uint8_t chosen;
    bool replacementsOk;
  };
  const Case cases[] = {
      {30, 3, false, 30, 2, false, 1, true},   // equal cost: the nearer
      {30, 2, false, 30, 3, false, 0, true},   // equal cost: the farther stays out
      {30, 3, false, 30, 1, true, 0, true},    // no replacements counts 20 hexes farther
      {30, 3, false, 20, 5, true, 1, true},    // ...but not when strictly cheaper
      {20, 5, false, 50, 2, false, 1, true},   // dearer but nearer
      {20, 5, false, 50, 2, true, 0, true},    // dearer, nearer by less than 20
      {30, 3, true, 30, 4, false, 0, true},    // the first keeps its plain distance
      {30, 3, true, 30, 4, true, 0, false},    // none gives replacements
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(testing::Message() << test.cost0 << "/" << test.column0 << " " << test.cost1 << "/" << test.column1);
    resizeMoveGrid(10, 6);
    gameDatabase().supplySources.resize(2);
    placeSource(0, test.column0, test.noReplacements0);
    placeSource(1, test.column1, test.noReplacements1);
    reachAt(test.column0, test.cost0);
    reachAt(test.column1, test.cost1);
    unit(0).supplySourceIndex = 255;
    bool replacementsOk = false;

    EXPECT_TRUE(findBestSupplySource(kSideAxis, 0, 400, 0, replacementsOk));

    EXPECT_EQ(unit(0).supplySourceIndex, test.chosen);
    // This does not describe the chosen source. In the seventh case source 0 is chosen although it
    // gives no replacements, and the result is still true because source 1 within reach does.
    EXPECT_EQ(replacementsOk, test.replacementsOk);
  }
}

// Country 100 stands for all countries. A source may serve all of them or one, but a dump must
// name the country. An enemy source counts only when operatesForEnemy is set, and then its own
// country does not matter.
TEST_F(HqTracingTest, UsesOnlySourcesThatServeTheCountryWithinReach) {
  struct Case {
    const char* what;
    uint8_t side;
    uint8_t kind;
    uint8_t country;
    uint8_t operatesForEnemy;
    uint8_t operating;
    uint8_t dumpOnly;
    int cost;  // -1 unreached
    bool usable;
  };
  const Case cases[] = {
      {"own source for all", 1, kSupplyKindSource, 100, 0, 1, 0, 20, true},
      {"own source for the country", 1, kSupplyKindSource, 0, 0, 1, 0, 20, true},
      {"own source for another country", 1, kSupplyKindSource, 1, 0, 1, 0, 20, false},
      {"dump for all", 1, kSupplyKindDump, 100, 0, 1, 0, 20, false},
      {"dump for the country", 1, kSupplyKindDump, 0, 0, 1, 0, 20, true},
      {"drop zone for the country", 1, kSupplyKindDropZone, 0, 0, 1, 0, 20, true},
      {"enemy source", 2, kSupplyKindSource, 100, 0, 1, 0, 20, false},
      {"enemy source working for us", 2, kSupplyKindSource, 2, 1, 1, 0, 20, true},
      {"not operating", 1, kSupplyKindSource, 100, 0, 0, 0, 20, false},
      {"dump only", 1, kSupplyKindSource, 100, 0, 1, 1, 20, false},
      {"at 400", 1, kSupplyKindSource, 100, 0, 1, 0, 400, true},
      {"at 401", 1, kSupplyKindSource, 100, 0, 1, 0, 401, false},
      {"unreached", 1, kSupplyKindSource, 100, 0, 1, 0, -10, false},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    resizeMoveGrid(10, 6);
    SupplySourceRecord record = source(test.side, test.kind, test.country, 2, 1, 20);
    // The drop hex equals the source's own hex, so the drop zone case is judged at the same
    // reached hex as the others.
    record.dropColumn = 2;
    record.dropRow = 1;
    record.operatesForEnemy = test.operatesForEnemy;
    record.operating = test.operating;
    record.dumpOnly = test.dumpOnly;
    gameDatabase().supplySources = {record};
    // A cost of -10 stores 0 in the grid, the mark of an unreached hex.
    reachAt(2, test.cost);
    unit(0).supplySourceIndex = 255;
    bool replacementsOk = false;

    EXPECT_EQ(findBestSupplySource(kSideAxis, 0, 400, 0, replacementsOk), test.usable);
    EXPECT_EQ(unit(0).supplySourceIndex, test.usable ? 0 : 255);
    EXPECT_EQ(replacementsOk, test.usable);
  }
}

// A source taken over by the other side is lost unless it works for the enemy. When the search
// fails it returns 255 and leaves column and row as they were, here at -1.
TEST_F(HqTracingTest, FindsTheUnitsSourceOnlyWhenItStillServesItsSide) {
  struct Case {
    uint8_t index;
    uint8_t side;
    uint8_t operatesForEnemy;
    int expected;
  };
  for (const Case& test : {Case{kMainSource, 1, 0, 0}, Case{kMainSource, 2, 0, 255}, Case{kMainSource, 2, 1, 0},
                           Case{7, 1, 0, 255}, Case{255, 1, 0, 255}}) {
    SCOPED_TRACE(testing::Message() << int{test.index} << " side " << int{test.side});
    sourceAt(kMainSource).side = test.side;
    sourceAt(kMainSource).operatesForEnemy = test.operatesForEnemy;
    unit(0).supplySourceIndex = test.index;
    int column = -1;
    int row = -1;

    EXPECT_EQ(findUnitSupplySource(0, column, row), test.expected);
    EXPECT_EQ(column, test.expected == 0 ? 1 : -1);
    EXPECT_EQ(row, test.expected == 0 ? 2 : -1);
  }
}

// For a drop zone the position reported is the drop hex and not the hex of the source record
// itself.
TEST_F(HqTracingTest, DropZoneSuppliesFromItsDropHex) {
  SupplySourceRecord& zone = sourceAt(kDump);
  zone.kind = kSupplyKindDropZone;
  zone.dropColumn = 7;
  zone.dropRow = 4;
  unit(0).supplySourceIndex = kDump;
  int column = 0;
  int row = 0;

  EXPECT_EQ(findUnitSupplySource(0, column, row), kDump);
  EXPECT_EQ(column, 7);
  EXPECT_EQ(row, 4);
}

// The marks come from the reach costs already in the grid, with 400 still inside and 401 outside.
TEST_F(HqTracingTest, SupplyRangeMarksTheHexesWithin400) {
  reachAt(1, 0);
  reachAt(2, 400);
  reachAt(3, 401);
  // An old mark on a hex that is out of reach must be wiped, or zones from an earlier call would
  // pile up.
  setHexField(cell(4, 1), kSupplyZone, 2);
  unit(0).supplySourceIndex = kMainSource;
  int column = 0;
  int row = 0;

  EXPECT_EQ(markHqSupplyRange(0, column, row), kMainSource);

  EXPECT_EQ(hexField(cell(1, 1), kSupplyZone), 1);
  EXPECT_EQ(hexField(cell(2, 1), kSupplyZone), 1);
  EXPECT_EQ(hexField(cell(3, 1), kSupplyZone), 0);
  EXPECT_EQ(hexField(cell(4, 1), kSupplyZone), 0);
  // The position returned is that of the source on (1, 2), not of the headquarters on (0, 1).
  EXPECT_EQ(column, 1);
  EXPECT_EQ(row, 2);
}

}  // namespace
}  // namespace vostrel::test
