#include "autoplay/game_quality.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/game_database.h"
#include "data/records/map/hex_cell.h"
#include "support/games/small_map_builder.h"

namespace vostrel::autoplay {
namespace {

// What the recorder sees of four turns of each side on a small map: the Axis
// holds the objective at (2, 2) at the start, unit 0 goes back and forth
// between (1, 1) and (1, 2), unit 1 wanders on to a third hex, and the
// Allied unit 2 stands still.
class GameQualityTest : public ::testing::Test {
protected:
  void SetUp() override {
    test::SmallMapLayout layout;
    layout.columns = 6;
    layout.rows = 5;
    layout.playArea = {0, 6, 0, 5};
    layout.units = {{.side = kSideAxis, .column = 1, .row = 1},
                    {.side = kSideAxis, .column = 3, .row = 1},
                    {.side = kSideAllied, .country = 2, .column = 4, .row = 4}};
    test::buildSmallMap(layout);
    ObjectiveRecord objective;
    objective.column = 2;
    objective.row = 2;
    gameDatabase().objectives.push_back(objective);
    holdObjective(kControlSide1);
  }
  void TearDown() override { resetGameGlobals(); }

  static void holdObjective(uint16_t control) {
    setHexField(*hexAt(gameDatabase().hexMap, 2, 2), kControl, control);
  }

  static void place(size_t unit, int column, int row) {
    gameDatabase().units[unit].column = static_cast<uint8_t>(column);
    gameDatabase().units[unit].row = static_cast<uint8_t>(row);
  }

  // One side turn as the game reports it: `act` changes the map, then the
  // turn ends with its battles.
  void sideTurn(int16_t turn, int16_t side, int battles, const std::function<void()>& act) {
    if (turn == 1 && side == kSideAxis) hooks_.beforeOrders(turn, side);
    act();
    hooks_.beforeHandOver(turn, side);
    SideTurnReport report;
    report.turn = turn;
    report.side = side;
    report.battles = battles;
    hooks_.afterSideTurn(report);
  }

  GameQualityRecorder recorder_;
  SideTurnHooks hooks_ = recorder_.hooks();
};

TEST_F(GameQualityTest, ItCountsBattlesUnitsGoingBackAndForthAndObjectivesTakenBack) {
  const std::vector<std::pair<int, int>> shuffler = {{1, 1}, {1, 2}, {1, 1}, {1, 2}};
  const std::vector<std::pair<int, int>> wanderer = {{3, 1}, {3, 2}, {3, 1}, {3, 3}};
  // The Allies take the objective in their first and second turns; the Axis
  // takes it back in its second turn, but not after the second loss.
  const std::vector<uint16_t> alliedTurnHolds = {kControlSide2, kControlSide2, kControlSide2, kControlSide2};
  const std::vector<uint16_t> axisTurnHolds = {kControlSide1, kControlSide1, kControlSide2, kControlSide2};
  for (int16_t turn = 1; turn <= 4; ++turn) {
    const auto index = static_cast<size_t>(turn - 1);
    sideTurn(turn, kSideAxis, turn == 2 ? 1 : 0, [&] {
      place(0, shuffler[index].first, shuffler[index].second);
      place(1, wanderer[index].first, wanderer[index].second);
      holdObjective(axisTurnHolds[index]);
    });
    sideTurn(turn, kSideAllied, 0, [&] { holdObjective(alliedTurnHolds[index]); });
  }
  QualityTally tally;
  GameOutcome outcome;
  outcome.finished = true;
  outcome.actualMargin = 12;
  recorder_.addTo(tally, outcome);

  EXPECT_EQ(tally.games, 1);
  EXPECT_EQ(tally.ended, 1);
  EXPECT_EQ(tally.marginSum, 12);
  const SideQuality& axis = tally.side(kSideAxis);
  EXPECT_EQ(axis.sideTurns, 4);
  EXPECT_EQ(axis.battles, 1);
  EXPECT_EQ(axis.gamesWithABattle, 1);
  EXPECT_EQ(axis.unitsSeen, 2);
  EXPECT_EQ(axis.unitsShuffling, 1);
  // Lost in Allied turn 1 and taken back in Axis turn 2; lost again in
  // Allied turn 2 and still the Allies' after two more Axis turns.
  EXPECT_EQ(axis.objectivesLost, 2);
  EXPECT_EQ(axis.objectivesRetaken, 1);
  const SideQuality& allied = tally.side(kSideAllied);
  EXPECT_EQ(allied.sideTurns, 4);
  EXPECT_EQ(allied.gamesWithABattle, 0);
  EXPECT_EQ(allied.unitsSeen, 1);
  EXPECT_EQ(allied.unitsShuffling, 0);
  // The Axis took it from them in its second turn; they took it back at once.
  EXPECT_EQ(allied.objectivesLost, 1);
  EXPECT_EQ(allied.objectivesRetaken, 1);
}

// A loss the game ends on before two of the side's own turns is not judged.
TEST_F(GameQualityTest, ALossTooLateToJudgeCountsNeitherWay) {
  sideTurn(1, kSideAxis, 0, [] {});
  sideTurn(1, kSideAllied, 0, [] { holdObjective(kControlSide2); });
  sideTurn(2, kSideAxis, 0, [] {});
  QualityTally tally;
  recorder_.addTo(tally, GameOutcome{});
  EXPECT_EQ(tally.side(kSideAxis).objectivesLost, 0);
  EXPECT_EQ(tally.ended, 0);
}

TEST(SeedRanges, ACountStartsAtOneAndARangeKeepsItsEnds) {
  const struct {
    const char* text;
    std::optional<SeedRange> range;
  } cases[] = {
      {"20", SeedRange{1, 20}},
      {"5-8", SeedRange{5, 8}},
      {"0-0", SeedRange{0, 0}},
      {"1-10000", SeedRange{1, 10000}},
      {"4294967295-4294967295", SeedRange{4294967295u, 4294967295u}},
      {"0", std::nullopt},
      {"8-5", std::nullopt},
      {"-5", std::nullopt},
      {"5-", std::nullopt},
      {"a", std::nullopt},
      {"1-10001", std::nullopt},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.text);
    const std::optional<SeedRange> range = parseSeedRange(test.text);
    ASSERT_EQ(range.has_value(), test.range.has_value());
    if (range) {
      EXPECT_EQ(range->first, test.range->first);
      EXPECT_EQ(range->last, test.range->last);
    }
  }
}

}  // namespace
}  // namespace vostrel::autoplay
