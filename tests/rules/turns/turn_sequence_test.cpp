/*
 * Checks what endPlayerTurn does when a side finishes: who moves next, which turn it is, which
 * screen is asked for, what goes into the by-turn tables, which weather is loaded and what becomes
 * of the undo. The tests run over tables of cases and call SetUp again for each case, so a case
 * starts from a freshly arranged demo battle in turn 3. The fixture's `screen` and `view` record
 * the calls made on them, and the tests compare those lists.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "data/game_database.h"
#include "rules/map/demo_battle_fixture.h"
#include "rules/orders/undo/undo.h"
#include "rules/orders/undo/undo_snapshot.h"
#include "rules/orders/undo/unit_order_undo.h"
#include "rules/turns/turn_sequence.h"
#include "rules/victory/score.h"

namespace vostrel::test {
namespace {

// Not a possible count of lost units, so an entry that still holds it was not written.
constexpr int16_t kUntouched = -7;

// The demo battle in turn 3 of 5 with the Allied side moving first. Two
// Allied units and one Axis unit are already lost, so each side's lost count
// tells which table got which.
class TurnSequenceTest : public DemoBattleTest {
protected:
  // Also called by the tests themselves before each case, so the starting figures belong here and
  // not in a constructor.
  void SetUp() override {
    DemoBattleTest::SetUp();
    seedDice(3);
    GameState& state = gameState();
    state.turn = 3;
    state.lastTurn = 5;
    state.firstSide = 2;
    activeScenario().prepared = 1;
    setAirCondition(state, 1);
    for (auto* table : {&state.alliedScoreByTurn, &state.axisScoreByTurn, &state.axisUnitsLostByTurn,
                        &state.alliedUnitsLostByTurn}) {
      table->fill(kUntouched);
    }
    int alliedLost = 0;
    int axisLost = 0;
    for (UnitRecord& unit : gameDatabase().units) {
      if (unit.side == 2 && alliedLost < 2) {
        unit.eliminationCount = 1;
        unit.victoryPoints = 9;
        ++alliedLost;
      } else if (unit.side == 1 && axisLost < 1) {
        unit.eliminationCount = 1;
        unit.victoryPoints = 4;
        ++axisLost;
      }
    }
    auto& turnWeather = gameDatabase().sideRules.weather.turnWeather;
    for (auto& entry : turnWeather) entry = {1, 1, 0, 0};
    // Entries begin with air, ground and condition value. Turn 4 differs from the common 1, 1, 0
    // in all three, which shows whether it was loaded.
    turnWeather[4] = {2, 2, 1, 0};
    // The turn after the last one; ending the game loads it too.
    turnWeather[6] = {2, 1, 1, 0};
  }
};

struct SideEndCase {
  int16_t sideToMove;
  bool emailGame;
  int16_t nextSide;
  int16_t nextTurn;
  int32_t screen;
};

TEST_F(TurnSequenceTest, TheFirstSideHandsOverAndTheSecondAdvancesTheTurn) {
  const SideEndCase cases[] = {
      {2, false, 1, 3, 121},
      {1, false, 2, 4, 121},
      {1, true, 2, 4, 120},
  };
  for (const SideEndCase& test : cases) {
    SetUp();
    gameState().sideToMove = test.sideToMove;
    // Written for both outcomes, so a case does not inherit the e-mail game of the one before.
    gameSettings().playModeWords[7] = test.emailGame ? 1 : 0;
    // These lists are compared whole or by their last entry, so calls recorded earlier have to go
    // first.
    screen.requestedScreens.clear();
    screen.filledWorkPictures.clear();
    view.objectiveNameDraws.clear();
    // The lost units score 18 for the Axis and 4 for the Allies, so the two
    // totals differ and a swapped table shows.
    const ScoreRecord score = computeScore();
    ASSERT_NE(score.totalActual[1], score.totalActual[2]);

    endPlayerTurn();

    const GameState& state = gameState();
    EXPECT_EQ(state.sideToMove, test.nextSide) << "side " << test.sideToMove;
    EXPECT_EQ(state.turn, test.nextTurn) << "side " << test.sideToMove;
    EXPECT_EQ(screen.requestedScreens, std::vector<int32_t>{test.screen}) << "side " << test.sideToMove;
    EXPECT_EQ(screen.filledWorkPictures, std::vector<int32_t>{12});
    ASSERT_FALSE(view.objectiveNameDraws.empty());
    EXPECT_FALSE(view.objectiveNameDraws.back());
    // The side that ends its turn gets its own score and the other side's losses written, under
    // turn 3, the turn being closed. The weather waits for the new turn, so air is still the 1
    // from SetUp.
    if (test.sideToMove == 2) {
      EXPECT_EQ(state.alliedScoreByTurn[3], static_cast<int16_t>(score.totalActual[2]));
      EXPECT_EQ(state.axisUnitsLostByTurn[3], 1);
      EXPECT_EQ(state.axisScoreByTurn[3], kUntouched);
      EXPECT_EQ(state.alliedUnitsLostByTurn[3], kUntouched);
      EXPECT_EQ(airCondition(state), 1);
    } else {
      EXPECT_EQ(state.axisScoreByTurn[3], static_cast<int16_t>(score.totalActual[1]));
      EXPECT_EQ(state.alliedUnitsLostByTurn[3], 2);
      EXPECT_EQ(state.alliedScoreByTurn[3], kUntouched);
      EXPECT_EQ(state.axisUnitsLostByTurn[3], kUntouched);
      EXPECT_EQ(airCondition(state), 2);
      EXPECT_EQ(groundCondition(state), 2);
      EXPECT_EQ(state.conditionValue, 1);
    }
  }
}

struct GameEndCase {
  int16_t lastTurn;
  int air;
  int ground;
  int16_t conditionValue;
};

TEST_F(TurnSequenceTest, EndingTheLastTurnEndsTheGameOnce) {
  // A last turn of 79 has no entry for the turn after, so the last
  // conditions stay; an earlier one loads its following entry.
  const GameEndCase cases[] = {{5, 2, 1, 1}, {79, 1, 2, 0}};
  for (const GameEndCase& test : cases) {
    SetUp();
    GameState& state = gameState();
    state.lastTurn = test.lastTurn;
    state.turn = test.lastTurn;
    state.sideToMove = 1;
    // These three differ from the entry for turn 6 in every value. With last turn 5 that entry
    // replaces them by 2, 1, 1; with 79 the next turn is 80, past the end of the table, and 1, 2,
    // 0 remain.
    setAirCondition(state, 1);
    setGroundCondition(state, 2);
    state.conditionValue = 0;
    state.axisUnitsLostByTurn.fill(kUntouched);
    screen.requestedScreens.clear();

    endPlayerTurn();

    EXPECT_EQ(state.turn, test.lastTurn + 1) << "last turn " << test.lastTurn;
    EXPECT_EQ(state.sideToMove, 2);
    EXPECT_EQ(screen.requestedScreens, std::vector<int32_t>{123}) << "last turn " << test.lastTurn;
    EXPECT_EQ(airCondition(state), test.air) << "last turn " << test.lastTurn;
    EXPECT_EQ(groundCondition(state), test.ground) << "last turn " << test.lastTurn;
    EXPECT_EQ(state.conditionValue, test.conditionValue) << "last turn " << test.lastTurn;
    EXPECT_EQ(state.alliedUnitsLostByTurn[static_cast<size_t>(test.lastTurn)], 2);
  }
}

struct HandOverCase {
  const char* name;
  int16_t sideToMove;
  bool emailGame;
  int16_t lastTurn;
};

// An order given just before the turn ends cannot be taken back in the next
// side's turn, nor in its own side's turn should that come back to the map
// (a replay's return, a loaded game): the hand-over ends it for good.
TEST_F(TurnSequenceTest, EveryHandOverEndsTheUndoOfTheTurnItCloses) {
  const HandOverCase cases[] = {
      {"first side hands over", 2, false, 5},
      {"second side ends the game turn", 1, false, 5},
      {"e-mail game", 1, true, 5},
      {"last turn ends the game", 1, false, 3},
  };
  for (const HandOverCase& test : cases) {
    SCOPED_TRACE(test.name);
    SetUp();
    GameState& state = gameState();
    state.sideToMove = test.sideToMove;
    state.lastTurn = test.lastTurn;
    gameSettings().playModeWords[7] = test.emailGame ? 1 : 0;
    const std::vector<UnitRecord>& units = gameDatabase().units;
    const auto found = std::find_if(units.begin(), units.end(), [&](const UnitRecord& record) {
      return record.side == test.sideToMove && record.onMap != 0;
    });
    ASSERT_NE(found, units.end());
    const auto index = static_cast<int16_t>(found - units.begin());
    const UnitRecord before = unit(index);
    // The snapshot has to come before the change to `entrenchClass`, since it holds what an undo
    // would bring back.
    takeDigInUndoSnapshot({.column = before.column, .row = before.row, .unitIndex = index});
    unit(index).undoMark = 1;
    unit(index).entrenchClass = static_cast<uint8_t>(before.entrenchClass + 1);
    // Without an undo on offer here, its absence after the hand-over would prove nothing.
    ASSERT_EQ(isUndoAvailable(), 1);
    const int16_t turnEnded = state.turn;

    endPlayerTurn();

    EXPECT_EQ(isUndoAvailable(), 0);
    EXPECT_EQ(unit(index).undoMark, 0);
    // Side and turn are put back by hand, so a snapshot merely hidden by the change of turn would
    // show up again.
    state.sideToMove = test.sideToMove;
    state.turn = turnEnded;
    EXPECT_EQ(isUndoAvailable(), 0) << "the snapshot was dropped, not only set aside";
    // The comparison is with the record after the hand-over and not with `before`: the undo must
    // do nothing, and `entrenchClass` must keep its extra step.
    const UnitRecord handedOver = unit(index);
    undoLastOrder();
    EXPECT_EQ(unit(index), handedOver);
  }
}

}  // namespace
}  // namespace vostrel::test
