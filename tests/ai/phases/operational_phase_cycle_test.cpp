/*
 * Checks how the computer player's turn advances through its numbered phases, one
 * stepOperationalPhase call at a time. A step answers 1 while phases 0 to 19 run and 0 once phase
 * 20 has been reached. A phase can take several calls and keeps its place between them in the
 * shared phase state, for instance in the acting country. Tests write a phase number into that
 * state, step, and look at what the move to the next phase changed. Setting the number by hand
 * skips the work of the earlier phases, so a test prepares whatever it needs from them.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "ai/ai_work_marks.h"
#include "ai/driver/turn_marks.h"
#include "ai/phases/ai_phase_fixture.h"
#include "ai/phases/phase_state.h"
#include "ai/phases/step_budget.h"
#include "data/game_database.h"

namespace vostrel::test {
namespace {

class OperationalPhaseCycleTest : public AiPhaseTest {
protected:
  // Sets only the phase number; the rest of the phase state keeps what the test put there.
  static int16_t stepFrom(int16_t phase) {
    aiPhaseState().phase = phase;
    return stepOperationalPhase();
  }
};

// The current operation starts at 0, so that -1 afterwards shows the step cleared it.
TEST_F(OperationalPhaseCycleTest, PhasesWithoutWorkTakeOneCallEach) {
  for (const int16_t phase : {2, 3, 9, 10, 13, 15}) {
    SCOPED_TRACE(phase);
    aiPhaseState().currentOperation = 0;
    EXPECT_EQ(stepFrom(phase), 1);
    EXPECT_EQ(aiPhaseState().phase, phase + 1);
    EXPECT_EQ(aiPhaseState().currentOperation, -1);
  }
}

TEST_F(OperationalPhaseCycleTest, ASideWithNothingToSpendPassesEachAssetPhaseInItsCalls) {
  struct Case {
    int16_t phase;
    int calls;
  };
  // Each air strike phase finds no strike to place, then the first, for
  // each country of the side in turn, no gun to fire, and the second that
  // it fires none.
  int sideCountries = 0;
  for (const CountryRecord& country : gameDatabase().countries) sideCountries += country.side == 1 ? 1 : 0;
  const std::vector<Case> cases{{0, 1}, {1, 1}, {4, 1}, {7, 1 + sideCountries}, {16, 1}, {18, 1}, {19, 2}};
  for (const Case& test : cases) {
    SCOPED_TRACE(test.phase);
    // Even with this country left over from before, phase 7 takes a call for each country of the
    // side.
    aiPhaseState().actingCountry = 3;
    aiPhaseState().phase = test.phase;
    int calls = 0;
    // The limit makes a phase that never ends fail the count instead of hanging the test.
    while (aiPhaseState().phase == test.phase && calls < 10) {
      EXPECT_EQ(stepOperationalPhase(), 1);
      ++calls;
    }
    EXPECT_EQ(calls, test.calls);
    EXPECT_EQ(aiPhaseState().phase, test.phase + 1);
  }
  // The detachments leave no acting country behind them.
  aiPhaseState().actingCountry = 3;
  stepFrom(16);
  EXPECT_EQ(aiPhaseState().actingCountry, -1);
}

// The step that leaves phase 19 still answers 1; the zeros begin with the call after it. Sub-state
// 7 and formation 2 outlive the end of the cycle, while the current operation is back at -1.
TEST_F(OperationalPhaseCycleTest, AfterTheLastPhaseEveryCallAnswersZeroAndChangesNothing) {
  aiPhaseState().subState = 7;
  aiPhaseState().currentFormation = 2;
  EXPECT_EQ(stepFrom(19), 1);
  ASSERT_EQ(aiPhaseState().phase, 20);
  EXPECT_EQ(phaseLabel(), "** End Operation **");
  for (int call = 0; call < 3; ++call) {
    EXPECT_EQ(stepOperationalPhase(), 0);
    const AiPhaseState& state = aiPhaseState();
    EXPECT_EQ(state.phase, 20);
    EXPECT_EQ(state.subState, 7);
    EXPECT_EQ(state.currentOperation, -1);
    EXPECT_EQ(state.currentFormation, 2);
  }
}

// Countries 0, 2 and 5 belong to side 1. Starting from -1, each call moves the acting country on
// to the next of them; the fourth finds none left, puts it back to -1 and ends the phase.
TEST_F(OperationalPhaseCycleTest, InterdictionTakesACallPerCountryOfTheSideAndOneMore) {
  const std::array<uint8_t, 7> sides{1, 2, 1, 2, 2, 1, 0};
  for (size_t country = 0; country < sides.size(); ++country) gameDatabase().countries[country].side = sides[country];
  aiPhaseState().phase = 17;
  aiPhaseState().actingCountry = -1;
  std::vector<int16_t> planned;
  int calls = 0;
  while (aiPhaseState().phase == 17 && calls < 20) {
    EXPECT_EQ(stepOperationalPhase(), 1);
    ++calls;
    // The closing call has already moved the phase on to 18, so it adds no country to the list.
    if (aiPhaseState().phase == 17) planned.push_back(aiPhaseState().actingCountry);
  }
  EXPECT_EQ(calls, 4);
  EXPECT_EQ(planned, (std::vector<int16_t>{0, 2, 5}));
  EXPECT_EQ(aiPhaseState().actingCountry, -1);
  EXPECT_EQ(aiPhaseState().phase, 18);
}

// The calls taken before a step are held against the budget. At one below it the step still leaves
// phase 17 running; at the budget itself the phase ends although the side has countries left to
// plan.
TEST_F(OperationalPhaseCycleTest, APhaseThatHasUsedItsBudgetEndsAsThoughFinished) {
  const std::array<uint8_t, 7> sides{1, 2, 1, 2, 2, 1, 0};
  for (size_t country = 0; country < sides.size(); ++country) gameDatabase().countries[country].side = sides[country];
  struct Case {
    const char* name;
    int32_t callsTaken;
    int16_t phaseAfter;
  };
  // Interdiction plans one country a call: with countries left it stays,
  // unless its calls are spent.
  const int32_t budget = aiStepBudgetForAllUnits();
  const std::vector<Case> cases{{"within its budget", budget - 1, 17}, {"its budget spent", budget, 18}};
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    aiPhaseState().phase = 17;
    aiPhaseState().actingCountry = -1;
    aiPhaseState().phaseCalls = test.callsTaken;
    EXPECT_EQ(stepOperationalPhase(), 1);
    EXPECT_EQ(aiPhaseState().phase, test.phaseAfter);
  }
  // The next phase starts with its whole budget.
  EXPECT_EQ(aiPhaseState().phaseCalls, 0);
}

// Holds the phase stepped from, the sub-state range found after that step, and whether it frees
// the formations. A range of -1 means the step left alone the -1 that the test had put there.
struct CycleEntry {
  int16_t from;
  int16_t first;
  int16_t last;
  bool freesFormations;
};

// Freeing sets aiHandled back to 0, and only for the side to move: the formation of side 2 stays
// handled in every row, even though it names the same operation index.
TEST_F(OperationalPhaseCycleTest, EachActionCycleStartsWithItsSubStatesAndTheCardsAndMovesFreeTheFormations) {
  const std::array<CycleEntry, 5> entries{{{5, 0, 2, true},    // after the opportunity cards
                                           {8, -1, -1, true},  // the second script cards free them too
                                           {10, 4, 5, false},
                                           {11, 6, 6, true},
                                           {13, 7, 10, true}}};
  for (const CycleEntry& entry : entries) {
    SCOPED_TRACE(entry.from);
    forgetComputerState();
    // The formations outlast forgetComputerState, so those of the previous row are removed here
    // and the new ones take indexes 0 and 1 again.
    gameDatabase().formations.clear();
    const int operation = addOperation(defendOperation());
    const int own = addFormation(operation, 1, {});
    const int enemy = addFormation(operation, 1, {}, 2);
    aiFormationMarks(own).aiHandled = 1;
    aiFormationMarks(enemy).aiHandled = 1;
    aiPhaseState().subStateFirst = -1;
    aiPhaseState().subStateLast = -1;
    aiPhaseState().subState = -1;

    EXPECT_EQ(stepFrom(entry.from), 1);

    const AiPhaseState& state = aiPhaseState();
    EXPECT_EQ(state.phase, entry.from + 1);
    EXPECT_EQ(state.subStateFirst, entry.first);
    EXPECT_EQ(state.subStateLast, entry.last);
    if (entry.first >= 0) {
      // 11 lies past the highest sub-state of the table, 10, so a cycle does not begin inside its
      // own range.
      EXPECT_EQ(state.subState, 11);
    }
    EXPECT_EQ(aiFormationMarks(own).aiHandled, entry.freesFormations ? 0 : 1);
    EXPECT_EQ(aiFormationMarks(enemy).aiHandled, 1);
  }
}

// Entering phase 12 frees the formation, and the next step takes it up and marks it handled again.
// The final 1 is therefore a new mark; without the freeing, the formation would count as done and
// not become current.
TEST_F(OperationalPhaseCycleTest, AFreedFormationActsAgainInTheNextCycle) {
  build({.units = {{.column = 4, .row = 4}}});
  const int formation = addFormation(addOperation(defendOperation()), 1, {0});
  aiFormationMarks(formation).aiHandled = 1;
  stepFrom(11);
  ASSERT_EQ(aiPhaseState().phase, 12);
  stepOperationalPhase();
  EXPECT_EQ(aiPhaseState().currentFormation, formation);
  EXPECT_EQ(aiFormationMarks(formation).aiHandled, 1);
}

// The marks are renewed in two stages. Entering phase 9 clears the attack candidate and the
// objective's target, and leaves the unit committed to a card finished. The enemy distances are
// still 0 then and are filled in on entering phase 10.
TEST_F(OperationalPhaseCycleTest, EnteringTheLaterPhasesTakesTheTurnsMarksAgain) {
  build({.units = {{.column = 2, .row = 2}, {.side = 2, .column = 2, .row = 6}}});
  gameDatabase().objectives.resize(1);
  gameDatabase().objectives[0].aiTarget = 1;
  aiUnitMarks(0).aiAttackCandidate = 1;
  aiUnitMarks(0).cardCommitted = 1;
  stepFrom(8);
  EXPECT_EQ(aiUnitMarks(0).aiAttackCandidate, 0);
  EXPECT_EQ(aiUnitMarks(0).aiFinished, 1);
  EXPECT_EQ(gameDatabase().objectives[0].aiTarget, 0);

  EXPECT_EQ(hexField(cell(2, 3), kNearestEnemyDistance), 0);
  stepOperationalPhase();
  ASSERT_EQ(aiPhaseState().phase, 10);
  // The enemy stands in the same column on row 6, and 6 - 3 = 3.
  EXPECT_EQ(hexField(cell(2, 3), kNearestEnemyDistance), 3);
}

// A highlight lasts as long as a step finds the phase and sub-state unchanged. The first step
// meets a new phase and clears it, the second meets nothing new and keeps it, and the third meets
// the sub-state set to 4 and clears it.
TEST_F(OperationalPhaseCycleTest, ANewPhaseOrSubStateClearsTheTargetHighlight) {
  for (CountryRecord& country : gameDatabase().countries) country.side = 1;  // the phase lasts
  aiPhaseState().phase = 17;
  markTargetHex(5, 5);
  stepOperationalPhase();
  EXPECT_EQ(countHexes(kTargetHighlight), 0);

  markTargetHex(5, 5);
  stepOperationalPhase();  // the same phase and sub-state
  EXPECT_EQ(countHexes(kTargetHighlight), 1);

  aiPhaseState().subState = 4;
  stepOperationalPhase();
  EXPECT_EQ(countHexes(kTargetHighlight), 0);
}

// A sub-state has a name only while the current operation is in the side's plan. With none set, or
// with number 5 in a plan of one, the label is "***". The phase label needs no operation.
TEST_F(OperationalPhaseCycleTest, LabelsNameThePhaseAndTheSubStateOfTheCurrentOperation) {
  aiPhaseState().phase = 0;
  EXPECT_EQ(phaseLabel(), "Intital Replacements");
  aiPhaseState().phase = 14;
  EXPECT_EQ(phaseLabel(), "Non Combat Move Cycle");
  aiPhaseState().subState = 10;
  EXPECT_EQ(subStateLabel(), "***");
  aiPhaseState().currentOperation = addOperation(defendOperation());
  EXPECT_EQ(subStateLabel(), "Move Supply/HQ");
  aiPhaseState().currentOperation = 5;  // past the side's list
  EXPECT_EQ(subStateLabel(), "***");
}

}  // namespace
}  // namespace vostrel::test
