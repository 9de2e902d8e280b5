#include "ai/phases/action_cycle.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "ai/ai_work_marks.h"
#include "ai/driver/computer_turn_driver.h"
#include "ai/phases/ai_phase_fixture.h"
#include "ai/phases/phase_state.h"
#include "ai/phases/step_budget.h"
#include "data/game_database.h"
#include "rules/map/movement/move_animation.h"

namespace vostrel::test {
namespace {

// Three side-1 units on the map and one of side 2.
class ActionCycleTest : public AiPhaseTest {
protected:
  void SetUp() override {
    build({.units = {{.column = 1, .row = 1},
                     {.column = 2, .row = 2},
                     {.column = 3, .row = 3},
                     {.side = 2, .column = 6, .row = 6}}});
  }

  struct Step {
    int16_t formation;
    int16_t subState;
    bool operator==(const Step&) const = default;
  };

  // The phase's calls from its entry (unless the cycle stands in it already)
  // to its end: where each call left the cycle.
  static std::vector<Step> runPhase(int16_t phase) {
    if (aiPhaseState().phase != phase) {
      aiPhaseState().phase = static_cast<int16_t>(phase - 1);
      stepOperationalPhase();
    }
    std::vector<Step> steps;
    for (int call = 0; call < 50 && aiPhaseState().phase == phase; ++call) {
      EXPECT_EQ(stepOperationalPhase(), 1);
      if (aiPhaseState().phase == phase) steps.push_back({aiPhaseState().currentFormation, aiPhaseState().subState});
    }
    EXPECT_EQ(aiPhaseState().phase, phase + 1);
    return steps;
  }
};

TEST_F(ActionCycleTest, EachCycleRunsItsSubStatesForEveryFormationInTheirOrder) {
  const int operation = addOperation(defendOperation());
  const int second = addFormation(operation, 2, {0});
  const int first = addFormation(operation, 1, {1});
  const auto twice = [&](std::vector<int16_t> subStates) {
    std::vector<Step> steps;
    for (const int formation : {first, second}) {
      for (const int16_t subState : subStates) steps.push_back({static_cast<int16_t>(formation), subState});
    }
    return steps;
  };

  // A defending operation goes through its bridges, its releases and its
  // combat phase without an attack: 0, 1, 2, then the next formation.
  EXPECT_EQ(runPhase(6), twice({1, 2, 11}));
  // The combat movement passes to 6 and runs on to 10, after the second
  // script cards have freed the formations again; each formation's one
  // combat unit takes a call of 6 to move before its moves are done.
  clearOperationsForAction();
  EXPECT_EQ(runPhase(11), twice({6, 6, 7, 8, 9, 10, 11}));
  EXPECT_EQ(runPhase(12), twice({11}));
  EXPECT_EQ(runPhase(14), twice({8, 9, 10, 11}));
}

TEST_F(ActionCycleTest, OnlyAttackingOperationsForgetABlownBridgeInTheirCombatPhase) {
  const std::array<std::pair<uint8_t, int16_t>, 3> cases{{{0, 0}, {1, 0}, {2, 1}}};
  for (const auto& [activity, flagAfter] : cases) {
    SCOPED_TRACE(activity);
    forgetComputerState();
    gameDatabase().formations.clear();
    AiOperationRecord operation;
    operation.activityLevel = activity;
    addFormation(addOperation(operation), 1, {0});
    setBridgeBlownFlag(1);
    runPhase(6);
    EXPECT_EQ(wasBridgeBlown(), flagAfter);
  }
}

TEST_F(ActionCycleTest, AFormationWithoutAPlaceInTheOrderNeverActs) {
  const int formation = addFormation(addOperation(defendOperation()), 0, {0});
  EXPECT_EQ(findNextOperation(), -1);
  EXPECT_EQ(aiFormationMarks(formation).aiHandled, 1);
  EXPECT_EQ(aiPhaseState().currentFormation, -1);
  aiPhaseState().phase = 6;
  aiPhaseState().subState = 11;
  EXPECT_EQ(stepActionCycle(), 0);
}

TEST_F(ActionCycleTest, TheLowestOrderActsFirstAmongFormationsWithActiveUnits) {
  const int operation = addOperation(defendOperation());
  const int late = addFormation(operation, 3, {0}, 1, 4);
  const int gone = addFormation(operation, 1, {1});
  const int next = addFormation(operation, 2, {2}, 1, 2);
  const int tied = addFormation(operation, 2, {2});
  addFormation(operation, 1, {3}, 2);
  addFormation(-1, 1, {0});  // no operation
  unit(1).withdrawn = 1;
  cell(5, 5).words[kAiWord28] = 9;

  EXPECT_EQ(findNextOperation(), next);
  EXPECT_EQ(aiPhaseState().currentOperation, operation);
  EXPECT_EQ(aiPhaseState().actingCountry, 2);
  EXPECT_EQ(cell(5, 5).words[kAiWord28], 0);
  EXPECT_EQ(aiFormationMarks(gone).aiHandled, 0);
  EXPECT_EQ(findNextOperation(), tied);
  EXPECT_EQ(findNextOperation(), late);
  EXPECT_EQ(aiPhaseState().actingCountry, 4);
  EXPECT_EQ(findNextOperation(), -1);
}

TEST_F(ActionCycleTest, AUnitIsActiveOnlyOnTheMapArrivedAndNotWithdrawn) {
  struct Case {
    const char* name;
    void (*change)(UnitRecord&);
    int16_t active;
  };
  const std::array<Case, 6> cases{{
      {"on the map", [](UnitRecord&) {}, 1},
      {"withdrawn", [](UnitRecord& u) { u.withdrawn = 1; }, 0},
      {"still arriving", [](UnitRecord& u) { u.arrivalTurn = 2; }, 0},
      {"not placed", [](UnitRecord& u) { u.onMap = 0; }, 0},
      {"no column", [](UnitRecord& u) { u.column = 0; }, 0},
      {"no row", [](UnitRecord& u) { u.row = 0; }, 0},
  }};
  const int formation = addFormation(addOperation(defendOperation()), 1, {0});
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    const UnitRecord saved = unit(0);
    test.change(unit(0));
    EXPECT_EQ(formationHasActiveUnit(formation), test.active);
    unit(0) = saved;
  }
  // The headquarters alone keeps a formation active.
  gameDatabase().formations[static_cast<size_t>(formation)].entrySlots[0][0] = -1;
  EXPECT_EQ(formationHasActiveUnit(formation), 0);
  gameDatabase().formations[static_cast<size_t>(formation)].hqUnit = 1;
  EXPECT_EQ(formationHasActiveUnit(formation), 1);
  EXPECT_EQ(formationHasActiveUnit(7), 0);
}

TEST_F(ActionCycleTest, TheAreaOfTheCurrentOperationIsMarkedAndCounted) {
  AiOperationRecord operation = defendOperation();
  operation.areaHexes = {{.flags = kHexClassPrimary | kBridgeActionHere, .column = 2, .row = 3},
                         {.flags = kKeyDefensiveHex, .column = 4, .row = 5},
                         {.flags = kHexClassSecondary, .column = 40, .row = 3}};  // off the map
  setHexField(cell(6, 6), kAiWorkMark, 1);
  cell(6, 6).words[kAiMarkWord] = kNoGoArea;

  const int formation = addFormation(addOperation(operation), 1, {0});
  makeFormationOperationCurrent(formation);
  EXPECT_EQ(markOperationArea(), 3);

  EXPECT_EQ(countHexes(kAiWorkMark), 2);
  EXPECT_EQ(hexField(cell(2, 3), kAiWorkMark), 1);
  EXPECT_EQ(cell(2, 3).words[kAiMarkWord], kHexClassPrimary | kBridgeActionHere);
  EXPECT_EQ(cell(4, 5).words[kAiMarkWord], kKeyDefensiveHex);
  EXPECT_EQ(cell(6, 6).words[kAiMarkWord], 0);

  // A card acts without formation or country; with no operation the area is empty.
  makeCardOperationCurrent(9);
  EXPECT_EQ(aiPhaseState().currentFormation, -1);
  EXPECT_EQ(aiPhaseState().currentOperation, -1);
  EXPECT_EQ(aiPhaseState().actingCountry, -1);
  EXPECT_EQ(countHexes(kAiWorkMark), 0);
  EXPECT_EQ(markOperationArea(), 0);
}

TEST_F(ActionCycleTest, UnitsACardTookAreLeftAloneByTheNewFormation) {
  const int formation = addFormation(addOperation(defendOperation()), 1, {0, 1});
  aiUnitMarks(0).cardCommitted = 1;
  aiUnitMarks(1).fAiLeave = 1;
  makeFormationOperationCurrent(formation);
  EXPECT_EQ(aiUnitMarks(0).fAiLeave, 1);
  EXPECT_EQ(aiUnitMarks(1).fAiLeave, 0);
}

TEST_F(ActionCycleTest, TheOverlayAttackMarkIsClearedForANewFormationButNotForCombatMovement) {
  addFormation(addOperation(defendOperation()), 1, {0});
  aiPhaseState().phase = 11;
  aiPhaseState().subStateFirst = 4;
  aiPhaseState().subStateLast = 5;
  aiPhaseState().subState = 11;
  setHexField(cell(4, 4), kOverlayAttackMark, 1);
  stepActionCycle();  // combat movement, new formation
  EXPECT_EQ(hexField(cell(4, 4), kOverlayAttackMark), 1);
  stepActionCycle();  // moving the combat units: the one unit moves
  EXPECT_EQ(hexField(cell(4, 4), kOverlayAttackMark), 0);

  setHexField(cell(4, 4), kOverlayAttackMark, 1);
  stepActionCycle();  // the same kind of step: no unit is left to move
  EXPECT_EQ(hexField(cell(4, 4), kOverlayAttackMark), 1);
  stepActionCycle();  // another step of another kind
  EXPECT_EQ(hexField(cell(4, 4), kOverlayAttackMark), 0);
}

TEST_F(ActionCycleTest, AFormationWhoseAttackNeverEndsHandsOverAfterItsBudgetAndTheNextStillActs) {
  const int operation = addOperation(defendOperation());
  const int first = addFormation(operation, 1, {0});
  const int second = addFormation(operation, 2, {1});
  aiPhaseState().phase = OF_ACTION_CYCLE;
  aiPhaseState().subStateFirst = kSubStateActionBridges;
  aiPhaseState().subStateLast = kSubStateCombatPhase;
  aiPhaseState().subState = kSubStateAdvanceCycle;
  ASSERT_EQ(stepActionCycle(), 1);
  ASSERT_EQ(aiPhaseState().currentFormation, first);
  // An attack under way waits for a move that never ends: without a bound
  // the cycle would ask it again on every call for ever.
  aiPhaseState().subState = kSubStateCombatAction;
  moveAnimation().animRunning = 1;
  int calls = 1;
  while (aiPhaseState().currentFormation == first && calls < 10 * aiStepBudget(1)) {
    stepActionCycle();
    ++calls;
  }
  moveAnimation() = MoveAnimation{};
  EXPECT_EQ(calls, aiStepBudget(1) + 2);  // the budget, the call that ends it, the next formation's first
  EXPECT_EQ(aiPhaseState().currentFormation, second);
  while (stepActionCycle() != 0 && calls < 20 * aiStepBudget(1)) ++calls;
  EXPECT_EQ(aiFormationMarks(second).aiHandled, 1);
}

}  // namespace
}  // namespace vostrel::test
