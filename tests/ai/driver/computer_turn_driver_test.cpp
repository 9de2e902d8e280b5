/*
 * Opens a computer player's turn with startComputerTurn and drives it with aiTick, checking the
 * states it passes through until the recorded panel steps show the hand-off. A tick advances the
 * turn only when the pause has run out, no move is being animated and the run mode lets it go on.
 * Turn, phase, pending move and animation are globals, which the fixture resets around each test.
 * A turn still open is resumed by the next start, so tests that open several close each with
 * endComputerTurn first.
 */
#include "ai/driver/computer_turn_driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "ai/driver/turn_marks.h"
#include "ai/moves/pending_move.h"
#include "ai/phases/phase_state.h"
#include "ai/phases/step_budget.h"
#include "data/game_database.h"
#include "data/records/game_state.h"
#include "rules/map/display_switches.h"
#include "rules/map/movement/move_animation.h"
#include "rules/orders/replay/turn_script.h"
#include "support/files/temp_folder.h"
#include "support/games/small_map_builder.h"
#include "support/stand_ins/recording_game_services.h"
#include "support/stand_ins/recording_map_view.h"

namespace vostrel::test {
namespace computer_turn_driver_test {
namespace {

constexpr int16_t kHumanLevel = 0;
constexpr int16_t kComputerLevel = 1;

class ComputerTurnDriverTest : public ::testing::Test {
protected:
  void SetUp() override {
    SmallMapLayout layout;
    layout.units = {{.side = 1, .column = 2, .row = 2}, {.side = 2, .column = 6, .row = 6}};
    buildSmallMap(layout);
    // Replay files are looked for under the program folder, so it points to a temporary one.
    folders().programFolder = temp_.path().string();
    temp_.makeFolder("ReplayGame");
    gameState().sideToMove = 1;
    // The default is a turn watched by a human opponent, which waits for a run button. Tests that
    // need it to run by itself give both sides a computer.
    setLevels(kComputerLevel, kHumanLevel);
    aiTurnState() = AiTurnState{};
    resetAiPhaseState();
    turnScriptState() = TurnScriptState{};
  }
  void TearDown() override {
    // Closes a turn the test may have left open while its state is still there, before the resets
    // below wipe it.
    endComputerTurn(1, 1);
    aiTurnState() = AiTurnState{};
    resetAiPhaseState();
    moveAnimation() = MoveAnimation{};
    turnScriptState() = TurnScriptState{};
    resetGameGlobals();
  }

  static void setLevels(int16_t axis, int16_t allied) {
    gameState().sideOptions[1][kOptionComputerLevel] = axis;
    gameState().sideOptions[2][kOptionComputerLevel] = allied;
  }

  static bool handedOff(const RecordingGamePanels& panels) {
    const std::vector<std::string>& steps = panels.screenSteps;
    // Nothing here clears the recorded steps, so after one hand-off this stays true for the rest
    // of the test.
    return std::find(steps.begin(), steps.end(), "hand off") != steps.end();
  }

  // The states the turn passes through, each once, until it is handed off.
  std::vector<int16_t> statesUntilHandOff(int tickLimit = 200) {
    std::vector<int16_t> states{aiTurnState().stepState};
    // The limit lets a stuck turn come back with the states it reached, so the caller's comparison
    // fails instead of hanging.
    for (int tick = 0; tick < tickLimit && !handedOff(panels_); ++tick) {
      aiTick();
      // Once the turn is closed its state no longer counts and is left out of the list.
      if (aiTurnState().turnOpen != 0 && aiTurnState().stepState != states.back()) {
        states.push_back(aiTurnState().stepState);
      }
    }
    return states;
  }

  TempFolder temp_;
  RecordingGamePanels panels_;
  RecordingMapView view_;
};

TEST_F(ComputerTurnDriverTest, AnIdleSidePassesEveryStateOnceAndHandsOn) {
  setLevels(kComputerLevel, kComputerLevel);
  EXPECT_EQ(startComputerTurn(), 1);
  EXPECT_EQ(aiRunMode(), 1) << "two computer sides run at once";
  EXPECT_EQ(statesUntilHandOff(), (std::vector<int16_t>{0, 1, 7, 5, 8}));
  EXPECT_TRUE(handedOff(panels_));
  EXPECT_EQ(isComputerTurnOpen(), 0);
  EXPECT_EQ(isComputerMoving(), 0);
}

TEST_F(ComputerTurnDriverTest, ANewTurnForgetsTheLastTurnsPendingMoveAndChoosesItsGarrisonsAgain) {
  // These values all differ from the cleared ones, -1 for the units and 0 for the flag, so a field
  // that was left alone would show.
  pendingMove() = PendingMove{.pendingUnit = 0, .pendingResult = FOLLOW_UP_EXIT, .lastGroupLead = 1,
                              .keyHexHoldersChosen = 1};
  startComputerTurn();
  EXPECT_EQ(pendingMove().pendingUnit, -1);
  EXPECT_EQ(pendingMove().lastGroupLead, -1);
  EXPECT_EQ(pendingMove().keyHexHoldersChosen, 0);

  pendingMove().keyHexHoldersChosen = 1;
  resetAiUnitMarks();
  EXPECT_EQ(pendingMove().keyHexHoldersChosen, 0) << "the marks of the holders are gone with the others";
}

TEST_F(ComputerTurnDriverTest, PlayResumedInsideTheTurnGoesOnWhereItStood) {
  setLevels(kComputerLevel, kComputerLevel);
  startComputerTurn();
  for (int tick = 0; tick < 6; ++tick) aiTick();
  // A copy, not a reference, since the second start works on the same global and would change both
  // sides of the comparison.
  const AiTurnState turn = aiTurnState();
  const int16_t phase = aiPhaseState().phase;
  ASSERT_EQ(turn.stepState, 7);
  ASSERT_GT(phase, 0);
  EXPECT_EQ(startComputerTurn(), 1);
  EXPECT_EQ(aiTurnState().stepState, turn.stepState);
  EXPECT_EQ(aiTurnState().runMode, turn.runMode);
  EXPECT_EQ(aiPhaseState().phase, phase);
  // Resuming keeps state, run mode and phase but shows the panel again, hence two entries.
  EXPECT_EQ(std::count(panels_.screenSteps.begin(), panels_.screenSteps.end(), "computer-turn panel"), 2);
}

// The loop ends as soon as the calls taken reach the budget: budget - 1 still goes on, budget is
// spent. Initial attacks then lead to the phases and remaining attacks to the finished state.
TEST_F(ComputerTurnDriverTest, AnAttackLoopThatHasUsedItsBudgetEndsSoTheTurnHandsOver) {
  struct Case {
    const char* name;
    int16_t from;
    int32_t stepsTaken;
    int16_t loopEnd;  // where the loop goes when it ends
    bool ended;
  };
  // An attack under way (here one that the empty plan keeps busy) goes on
  // while the loop has calls left; a spent budget ends the loop.
  const int32_t budget = aiStepBudgetForAllUnits();
  const std::vector<Case> cases{
      {"initial attacks within budget", kAiStepInitialAttack, budget - 1, kAiStepPhases, false},
      {"initial attacks spent", kAiStepInitialAttack, budget, kAiStepPhases, true},
      {"remaining attacks within budget", kAiStepRemainingAttack, budget - 1, kAiStepFinished, false},
      {"remaining attacks spent", kAiStepRemainingAttack, budget, kAiStepFinished, true},
  };
  setLevels(kComputerLevel, kComputerLevel);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(startComputerTurn(), 1);
    aiTurnState().stepState = c.from;
    // Setting the counter directly puts the loop at its limit without running all those ticks.
    aiTurnState().attackLoopSteps = c.stepsTaken;
    aiTick();
    EXPECT_EQ(aiTurnState().stepState == c.loopEnd, c.ended);
    // Without this the next start would resume the turn instead of opening a new one.
    endComputerTurn(1, 1);
  }
  // A turn whose last attacks were cut still hands over at the next tick.
  ASSERT_EQ(startComputerTurn(), 1);
  aiTurnState().stepState = kAiStepRemainingAttack;
  aiTurnState().attackLoopSteps = budget;
  // This tick ends the attack loop and reaches the finished state; the one after it hands over.
  aiTick();
  aiTick();
  EXPECT_TRUE(handedOff(panels_));
}

TEST_F(ComputerTurnDriverTest, APauseOfFiftyHoldsTheTurnFiftyOneTicks) {
  setLevels(kComputerLevel, kComputerLevel);
  startComputerTurn();
  aiTick();  // the pause the turn starts with
  setAiDelay(50);
  // The counter runs from 50 through 0 down to -1, and the turn acts only at -1. That takes 51
  // ticks, and the 52nd makes the first move to another state.
  for (int tick = 0; tick < 51; ++tick) {
    aiTick();
    ASSERT_EQ(aiTurnState().stepState, 0) << "tick " << tick;
  }
  aiTick();
  EXPECT_EQ(aiTurnState().stepState, 1);
}

TEST_F(ComputerTurnDriverTest, FastAnimationOfTwoComputerSidesStoresNoPause) {
  struct Case {
    int16_t fastAnimation;
    int16_t alliedLevel;
    int16_t storedPause;
  };
  // The low bit of the switch decides: 1 and 3 suppress the pause, 0 and 2 do not, and it has
  // effect only when both sides are computers. A value of -7 means that setAiDelay stored nothing.
  const Case cases[] = {
      {0, kComputerLevel, 50}, {1, kComputerLevel, -7}, {2, kComputerLevel, 50},
      {3, kComputerLevel, -7}, {1, kHumanLevel, 50},    {3, kHumanLevel, 50},
  };
  for (const Case& test : cases) {
    setLevels(kComputerLevel, test.alliedLevel);
    setDisplayOption(SWITCH_FAST_ANIMATION, test.fastAnimation);
    aiTurnState().pauseCounter = -7;
    setAiDelay(50);
    EXPECT_EQ(aiTurnState().pauseCounter, test.storedPause)
        << "fast " << test.fastAnimation << " allied level " << test.alliedLevel;
  }
}

TEST_F(ComputerTurnDriverTest, AWatchedTurnWaitsForARunButtonAndASingleStepMakesOneStep) {
  startComputerTurn();
  EXPECT_EQ(aiRunMode(), 0);
  for (int tick = 0; tick < 5; ++tick) aiTick();
  EXPECT_EQ(aiTurnState().stepState, 0);
  // Five ticks give four scrolls because the first one is spent on the pause the turn starts with.
  EXPECT_EQ(view_.edgeScrolls, 4) << "the player may scroll while the computer waits";

  setAiRunMode(2);
  // Ten ticks leave room for more than one step, so a phase of 1 shows that the run stopped after
  // the first.
  for (int tick = 0; tick < 10; ++tick) aiTick();
  // Preparing and the attack query are no unit steps; the first phase step is.
  EXPECT_EQ(aiTurnState().stepState, 7);
  EXPECT_EQ(aiPhaseState().phase, 1);
  EXPECT_EQ(aiRunMode(), 0);
  EXPECT_EQ(isAiRunning(), 0);
}

TEST_F(ComputerTurnDriverTest, ARunningMoveHoldsTheStateButNotThePause) {
  setLevels(kComputerLevel, kComputerLevel);
  startComputerTurn();
  setAiDelay(3);
  moveAnimation().animRunning = 1;
  for (int tick = 0; tick < 10; ++tick) aiTick();
  // The pause of 3 is used up after four ticks even though the animation runs; the other six ticks
  // wait for the move alone.
  EXPECT_EQ(aiTurnState().pauseCounter, -1);
  EXPECT_EQ(aiTurnState().stepState, 0);
  moveAnimation().animRunning = 0;
  aiTick();
  EXPECT_EQ(aiTurnState().stepState, 1);
}

TEST_F(ComputerTurnDriverTest, AFinishedTurnWhoseSideLostItsComputerOnlyScrolls) {
  setLevels(kComputerLevel, kComputerLevel);
  startComputerTurn();
  // Bounded so that a turn that never finishes fails the next check instead of looping on.
  for (int tick = 0; tick < 200 && aiTurnState().stepState != 8; ++tick) aiTick();
  ASSERT_EQ(aiTurnState().stepState, 8);
  setLevels(kHumanLevel, kHumanLevel);
  // Without a computer level the finished turn stays open and is not handed over; each of these
  // ticks only scrolls the map.
  for (int tick = 0; tick < 5; ++tick) aiTick();
  EXPECT_FALSE(handedOff(panels_));
  EXPECT_EQ(isComputerTurnOpen(), 1);
  EXPECT_EQ(view_.edgeScrolls, 5);
}

TEST_F(ComputerTurnDriverTest, OnlyAWatchedTurnIsRecordedAndBecomesTheReplay) {
  setLevels(kComputerLevel, kComputerLevel);
  startComputerTurn();
  EXPECT_EQ(turnScriptState().recording, 0);
  endComputerTurn(1, 1);

  setLevels(kComputerLevel, kHumanLevel);
  startComputerTurn();
  EXPECT_EQ(turnScriptState().recording, 1);
  // Written after the start, these contents stand for the recording in progress, so the test can
  // recognise them under the replay names.
  temp_.writeFile("ReplayGame/BuildSave.sav", "start of the turn");
  temp_.writeFile("ReplayGame/BuildScript.dat", "its orders");
  // A watched turn would not move without a run mode, and the recording becomes the replay only
  // when the turn ends.
  setAiRunMode(1);
  statesUntilHandOff();
  EXPECT_EQ(turnScriptState().recording, 0);
  EXPECT_EQ(readWholeFile(temp_.path() / "ReplayGame" / "ReplaySave.sav"), "start of the turn");
  EXPECT_EQ(readWholeFile(temp_.path() / "ReplayGame" / "ReplayScript.dat"), "its orders");
}

TEST_F(ComputerTurnDriverTest, TheHigherLevelsRaiseTheHandicapToTheirBonus) {
  struct Case {
    int16_t level;
    uint8_t plusBonus;
    uint8_t plusPlusBonus;
    int16_t handicap;
    int16_t expected;
  };
  // Level 3 uses the plus bonus and level 4 the plus-plus bonus, while 1 and 2 leave the handicap
  // alone. The bonus only raises: a handicap of 5 stays when the bonus is 4. It is also capped at
  // 9, so 15 gives 9.
  const Case cases[] = {
      {1, 6, 6, 2, 2}, {2, 6, 6, 2, 2}, {3, 6, 8, 2, 6}, {3, 4, 8, 5, 5}, {4, 6, 8, 2, 8}, {4, 6, 15, 2, 9},
  };
  for (const Case& test : cases) {
    AiSideBlockHead& head = gameGlobals().aiSideBlocks[1].head;
    head.computerPlusBonus = test.plusBonus;
    head.computerPlusPlusBonus = test.plusPlusBonus;
    gameState().sideOptions[1][kOptionComputerLevel] = test.level;
    gameState().sideOptions[1][kOptionPointsHandicap] = test.handicap;
    startComputerTurn();
    EXPECT_EQ(gameState().sideOptions[1][kOptionPointsHandicap], test.expected) << "level " << test.level;
    endComputerTurn(1, 1);
  }
}

TEST_F(ComputerTurnDriverTest, TheSideToMoveIsComputerPlayedOnlyWhenItIsASide) {
  EXPECT_EQ(isSideToMoveComputer(), 1);
  gameState().sideToMove = 2;
  EXPECT_EQ(isSideToMoveComputer(), 0);
  // 0 is no side, so the answer must be 0 even though both real sides are computers.
  gameState().sideToMove = 0;
  setLevels(kComputerLevel, kComputerLevel);
  EXPECT_EQ(isSideToMoveComputer(), 0);
}

TEST_F(ComputerTurnDriverTest, ABattleStopsEveryRunButThePlainOneWhichPauses) {
  struct Case {
    int16_t runMode;
    int16_t modeAfter;
    int16_t pauseAfter;
  };
  // Mode 1 keeps running and gets a pause of 100. The other modes drop to 0, waiting for the
  // player, and their pause stays at -1.
  const Case cases[] = {{1, 1, 100}, {2, 0, -1}, {3, 0, -1}, {4, 0, -1}};
  for (const Case& test : cases) {
    aiTurnState().runMode = test.runMode;
    aiTurnState().pauseCounter = -1;
    stopOrPauseAfterBattle();
    EXPECT_EQ(aiTurnState().runMode, test.modeAfter) << test.runMode;
    EXPECT_EQ(aiTurnState().pauseCounter, test.pauseAfter) << test.runMode;
  }
}

TEST_F(ComputerTurnDriverTest, EnemyDistancesAreStoredOnHeldHexesWithoutWrapping) {
  HexCell& excluded = gameDatabase().hexMap[3][3];
  setHexField(excluded, kRouteExcluded, 1);
  markEnemyDistances(1);
  EXPECT_EQ(hexField(excluded, kRouteExcluded), 0);
  // The enemy unit stands at (6, 6): the hex beside it gets distance 1 and its own hex stays at 0.
  EXPECT_EQ(hexField(gameDatabase().hexMap[6][5], kNearestEnemyDistance), 1);
  EXPECT_EQ(hexField(gameDatabase().hexMap[6][6], kNearestEnemyDistance), 0);

  struct Case {
    int16_t distance;
    uint8_t stored;
  };
  // Distances up to 255 are stored as they are, and 256 to 9999 become 255. 10000 is not limited
  // but keeps its low byte: 10000 - 39 x 256 = 16.
  for (const Case& test : {Case{3, 3}, Case{255, 255}, Case{256, 255}, Case{9999, 255}, Case{10000, 16}}) {
    EXPECT_EQ(storedEnemyDistance(test.distance), test.stored) << test.distance;
  }
}

}  // namespace
}  // namespace computer_turn_driver_test
}  // namespace vostrel::test
