// The attacks as the computer's turn makes them: the driver's attacks left
// at the turn's end and the action cycle's attacks of the acting operation,
// each carried out by the unit action step a tick at a time.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "ai/attacks/remaining_attack_fixture.h"
#include "ai/computer_opponent.h"
#include "ai/attacks/unit_action.h"
#include "ai/driver/computer_turn_driver.h"
#include "ai/phases/action_cycle.h"
#include "ai/phases/phase_state.h"
#include "rules/map/movement/move_animation.h"
#include "rules/records/battle_record.h"

namespace vostrel::test {
namespace attacks_in_turn_test {
namespace {

using namespace remaining_attack_fixture;

// Drives the computer's attacks from the two loops that own them, aiTick at the turn's end and
// stepActionCycle in the combat phase, instead of stepping an attack directly. Each loop plays a
// started move animation out between calls, so that the next call finds the units standing. The
// tests note each change of step or sub-state seen after a call and check that trail together with
// the resolved flag of the current battle. Both need the computer player installed and marked as
// moving first.
void walkMovesToTheirEnd() {
  for (int step = 0; step < 1000 && stepMoveAnimation() != kAnimIdle; ++step) {
  }
}

bool battleResolved() { return bitsOf(battleState().currentBattle.stateFlags, kResolved) != 0; }

// The rules apply a battle the computer resolves only while it is moving.
class ComputerMovingTest : public RemainingAttackTest {
protected:
  void SetUp() override {
    RemainingAttackTest::SetUp();
    installComputerPlayer();
    setComputerMoving(1);
  }
  void TearDown() override {
    installComputerOpponent(nullptr);
    RemainingAttackTest::TearDown();
  }
};

TEST_F(ComputerMovingTest, TheDriverMakesTheAttacksLeftAtTheTurnsEndOneAfterAnother) {
  AiTurnState& turn = aiTurnState();
  turn.turnOpen = 1;
  turn.stepState = kAiStepRemainingAttackQuery;
  turn.runMode = kAiRun;
  turn.pauseCounter = -1;
  std::vector<int16_t> states{turn.stepState};
  for (int tick = 0; tick < 500 && turn.stepState != kAiStepFinished; ++tick) {
    aiTick();
    walkMovesToTheirEnd();
    if (turn.stepState != states.back()) states.push_back(turn.stepState);
  }
  // The first 5 is the query the turn was put in; the step returns to it after the attack, and
  // only then goes on to 8, where the loop stops.
  EXPECT_EQ(states, (std::vector<int16_t>{5, 6, 5, 8}));
  EXPECT_EQ(unit(kAttacker).row, kTargetRow + 1) << "moved next to the target";
  EXPECT_TRUE(battleResolved());
  EXPECT_EQ(turn.pauseCounter, -1) << "the pause after the battle has run out";
}

TEST_F(ComputerMovingTest, AnAttackingOperationAttacksInItsCombatPhaseAndADefendingOneDoesNot) {
  struct Case {
    uint8_t activityLevel;
    bool fights;
  };
  for (const Case& test : {Case{0, true}, Case{1, true}, Case{2, false}}) {
    arrange({.activityLevel = test.activityLevel});
    // The resolved flag of the case before would otherwise pass for a battle here: level 2 follows
    // a level that fights.
    battleState() = BattleState{};
    setComputerMoving(1);
    aiTurnState().runMode = kAiRun;
    aiPhaseState().phase = OF_ACTION_CYCLE;
    aiPhaseState().subStateFirst = kSubStateActionBridges;
    aiPhaseState().subStateLast = kSubStateCombatPhase;
    aiPhaseState().subState = kSubStateAdvanceCycle;
    clearOperationsForAction();
    std::vector<int16_t> subStates;
    // A sub-state shows up only if a call leaves the cycle in it; a call that returns 0 ends the
    // loop unrecorded.
    for (int call = 0; call < 500 && stepActionCycle() != 0; ++call) {
      walkMovesToTheirEnd();
      if (subStates.empty() || subStates.back() != aiPhaseState().subState) {
        subStates.push_back(aiPhaseState().subState);
      }
    }
    const bool attacked =
        std::find(subStates.begin(), subStates.end(), kSubStateCombatAction) != subStates.end();
    EXPECT_EQ(attacked, test.fights) << int{test.activityLevel};
    EXPECT_EQ(battleResolved(), test.fights) << int{test.activityLevel};
  }
}

}  // namespace
}  // namespace attacks_in_turn_test
}  // namespace vostrel::test
