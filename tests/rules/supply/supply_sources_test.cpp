/*
 * Follows supply source records through arrival, capture, enemy contact, rebuilding and the
 * running down of a dump. Some tests run whole passes and also read the hexes, others call the
 * update or the evaluation of one source directly. State kept in the records carries over from
 * call to call, so the order of calls within a test matters. A preview works out whether a source
 * operates but leaves countdowns and destruction alone.
 */
#include "rules/supply/supply_sources.h"

#include <gtest/gtest.h>

#include "rules/supply/supply_fixture.h"
#include "rules/supply/supply_pass.h"

namespace vostrel::test {
namespace {

class SupplySourcesTest : public SupplyTest {
protected:
  void SetUp() override {
    buildMap({});
    addSmallScenarioSources();
  }
};

TEST_F(SupplySourcesTest, ExhaustedDumpIsDestroyedByTheFirstPassThatIsNotAPreview) {
  sourceAt(kDump).dumpTurns = 0;

  runSupplyPass(kSideAxis, true);
  EXPECT_EQ(sourceAt(kDump).destroyed, 0);
  EXPECT_EQ(sourceAt(kDump).operating, 0);
  EXPECT_EQ(supplyOf(4, 1, 0), 0);

  // The same exhausted dump, idle but intact after the preview, is destroyed once the pass counts.
  runSupplyPass(kSideAxis, false);
  EXPECT_EQ(sourceAt(kDump).destroyed, 1);
  EXPECT_EQ(sourceAt(kDump).operating, 0);
}

TEST_F(SupplySourcesTest, DumpWorksForItsRemainingTurnsAndPreviewsCountNothing) {
  // dumpTurns 3: three working passes, whatever previews come between.
  for (const int left : {2, 1, 0}) {
    SCOPED_TRACE(left);
    runSupplyPass(kSideAxis, true);
    EXPECT_EQ(sourceAt(kDump).dumpTurns, left + 1);
    runSupplyPass(kSideAxis, false);
    EXPECT_EQ(sourceAt(kDump).dumpTurns, left);
    EXPECT_EQ(sourceAt(kDump).operating, 1);
    EXPECT_EQ(sourceAt(kDump).dumpInUse, 1);
    EXPECT_EQ(supplyOf(4, 1, 0), 3);
  }
  runSupplyPass(kSideAxis, false);
  EXPECT_EQ(sourceAt(kDump).destroyed, 1);
  EXPECT_EQ(supplyOf(4, 1, 0), 0);
}

TEST_F(SupplySourcesTest, CapturedSourceWorksForTheSideThatTookIt) {
  // The Allied source stands on Axis ground; the Allied pass evaluates it.
  runSupplyPass(kSideAllied, false);
  // The source counts as operating, yet its own country 2 gets nothing from it. The
  // operatesForEnemy mark set here is what lets the Axis pass below draw on it.
  EXPECT_EQ(sourceAt(kCapturedSource).operating, 1);
  EXPECT_EQ(sourceAt(kCapturedSource).operatesForEnemy, 1);
  EXPECT_EQ(supplyOf(5, 3, 2), 0);

  runSupplyPass(kSideAxis, false);
  // Burst 10: its hex and the neighbours one clear step away, for both Axis countries.
  for (const int country : {0, 1}) {
    EXPECT_EQ(supplyOf(5, 3, country), 3) << country;
    EXPECT_EQ(supplyOf(4, 3, country), 3) << country;
  }
  EXPECT_EQ(supplyOf(5, 1, 1), 0);  // two steps away
  EXPECT_EQ(supplyOf(5, 3, 2), 0);
}

TEST_F(SupplySourcesTest, CapturedSourceStopsOrIsDestroyedAsItsRecordSays) {
  struct Case {
    uint8_t whenCaptured;
    bool preview;
    uint8_t stoppedCaptured;
    uint8_t destroyed;
    uint8_t operatesForEnemy;
    int operating;
  };
  // On enemy ground whenCaptured decides: 0 stops the source, 1 destroys it and 2 lets it work for
  // the captor. The preview case shows that a source to be destroyed already stops operating while
  // its record stays intact.
  for (const Case& test : {Case{0, false, 1, 0, 0, 0}, Case{1, false, 0, 1, 0, 0}, Case{1, true, 0, 0, 0, 0},
                           Case{2, false, 0, 0, 1, 1}}) {
    SCOPED_TRACE(testing::Message() << int{test.whenCaptured} << " preview " << test.preview);
    SupplySourceRecord& captured = sourceAt(kCapturedSource);
    // The cases share one record and the second destroys it, so this must be undone.
    // stoppedCaptured needs no reset, since the evaluation writes it anew: it goes from 1 in the
    // first case to 0 in the second.
    captured.destroyed = 0;
    captured.whenCaptured = test.whenCaptured;

    EXPECT_EQ(evaluateSupplySource(captured, test.preview), test.operating);

    EXPECT_EQ(captured.stoppedCaptured, test.stoppedCaptured);
    EXPECT_EQ(captured.destroyed, test.destroyed);
    EXPECT_EQ(captured.operatesForEnemy, test.operatesForEnemy);
  }
}

TEST_F(SupplySourcesTest, SourceWaitsForItsArrivalStopsNearTheEnemyAndRebuilds) {
  SupplySourceRecord& main = sourceAt(kMainSource);
  main.arrivalTurn = 2;
  updateSupplySources(kSideAxis, false);
  EXPECT_EQ(main.notYetActive, 1);
  EXPECT_EQ(main.operating, 0);

  // The arrival turn itself counts: with arrivalTurn 2 the source waits in turn 1 and works in
  // turn 2.
  gameState().turn = 2;
  updateSupplySources(kSideAxis, false);
  EXPECT_EQ(main.activated, 1);
  EXPECT_EQ(main.operating, 1);

  // An enemy combat unit two hexes away stops a source that keeps them 2 away.
  gameDatabase().units.emplace_back();
  // The map was built without units, so the new record is unit 0.
  unit(0).unitType = kUnitTypeCombat;
  unit(0).side = kSideAllied;
  unit(0).column = 3;
  unit(0).row = 2;
  unit(0).onMap = 1;
  // The distance is inclusive: an enemy 2 hexes away stops the source at enemyDistance 2, but not
  // at 1. The value stays 1 below, so the enemy is not what stops the rebuilding source.
  main.enemyDistance = 2;
  EXPECT_EQ(evaluateSupplySource(main, false), 0);
  EXPECT_EQ(main.stoppedByEnemy, 1);
  main.enemyDistance = 1;
  EXPECT_EQ(evaluateSupplySource(main, false), 1);

  // Rebuilding: bad conditions and previews hold the countdown.
  main.rebuildTurns = 2;
  gameState().conditionValue = 1;
  EXPECT_EQ(evaluateSupplySource(main, false), 0);
  EXPECT_EQ(main.rebuildTurns, 2);
  gameState().conditionValue = 0;
  EXPECT_EQ(evaluateSupplySource(main, true), 0);
  EXPECT_EQ(main.rebuildTurns, 2);
  // Only this call counts, taking rebuildTurns from 2 to 1. The source still does not operate, as
  // a turn of rebuilding is left.
  EXPECT_EQ(evaluateSupplySource(main, false), 0);
  EXPECT_EQ(main.rebuildTurns, 1);
  EXPECT_EQ(main.operating, 0);
}

}  // namespace
}  // namespace vostrel::test
