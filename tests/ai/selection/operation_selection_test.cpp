/*
 * Drives the choice of one AI operation for a formation of the side to move, and the order in
 * which the formations then act. The fixture builds a small map with one formation and no
 * operations; a test adds operations to a side's block, edits them by index and runs the
 * selection. Results come back through global state: the operation index in the formation record,
 * and the value, order and handled flag in the formation marks. A second selection in the same
 * test therefore starts from the operation chosen by the first.
 */
#include "ai/selection/operation_selection.h"

#include <gtest/gtest.h>

#include "ai/ai_work_marks.h"
#include "ai/phases/phase_state.h"
#include "data/game_database.h"
#include "rules/dice.h"
#include "rules/victory/score.h"
#include "support/games/small_map_builder.h"

namespace vostrel {
namespace {

constexpr uint16_t kDefaultOperation = 1u << 3;

// Side 1 moves on turn 4 of a map it holds everywhere, without areas of
// operations unless a test chooses a force option. Formation 0 holds combat
// units 0 (2 steps) and 1 (3 steps) under headquarters 2; objectives 0 and 1
// stand at (1, 1) and (2, 1).
class OperationSelectionTest : public ::testing::Test {
protected:
  void SetUp() override {
    resetGameGlobals();
    test::SmallMapLayout layout;
    layout.columns = 6;
    layout.rows = 5;
    layout.playArea = {0, 6, 0, 5};
    layout.units = {
        {.unitType = kUnitTypeCombat, .column = 3, .row = 3, .steps = 2},
        {.unitType = kUnitTypeCombat, .column = 3, .row = 3, .steps = 3},
        {.unitType = kUnitTypeHeadquarters, .column = 3, .row = 4, .steps = 1},
    };
    test::buildSmallMap(layout);
    GameState& state = gameState();
    state.turn = 4;
    state.sideToMove = 1;
    state.sideOptions = {};
    state.sideOptions[1][kOptionAreasOfOps] = 12;
    state.sideOptions[2][kOptionAreasOfOps] = 12;
    // With the blocks emptied, the first operation a test adds gets index 0, which several
    // expectations rely on.
    for (AiSideBlock& block : gameGlobals().aiSideBlocks) block.operations.clear();
    for (const int column : {1, 2}) {
      ObjectiveRecord objective;
      objective.column = static_cast<uint8_t>(column);
      objective.row = 1;
      gameDatabase().objectives.push_back(objective);
    }
    const int formation = addFormation(1);
    FormationRecord& record = gameDatabase().formations[static_cast<size_t>(formation)];
    record.hqUnit = 2;
    record.formationKey = 1;
    record.commandPatch = 1;
    record.entrySlots[0][0] = 0;
    record.entrySlots[0][1] = 1;
    gameDatabase().units[2].formationKey = 1;
    forgetAiWorkMarks();
    diceGenerator().diceNeedsSeed = false;
    // A fixed seed makes the dice rolls repeatable from test to test.
    seedDice(321);
  }
  void TearDown() override {
    resetGameGlobals();
    resetDice();
  }

  // Returns the position in the formation list, by which operations and marks refer to the
  // formation. The -1 set here means that no operation is chosen.
  static int addFormation(uint8_t side) {
    std::vector<FormationRecord>& formations = gameDatabase().formations;
    FormationRecord formation;
    formation.side = side;
    formation.uniqueId = static_cast<uint16_t>(formations.size() + 1);
    formation.aiOperationIndex = -1;
    formations.push_back(formation);
    return static_cast<int>(formations.size() - 1);
  }

  // A plain operation of the formation for the side to move: no die, no
  // condition, priority 0.
  static int addOperation(int formation, int side = 1) {
    AiOperationRecord operation;
    operation.formationIndex = static_cast<uint8_t>(formation);
    operation.operationFlags = 0;
    std::vector<AiOperationRecord>& operations = gameGlobals().aiSideBlocks[static_cast<size_t>(side)].operations;
    operations.push_back(operation);
    return static_cast<int>(operations.size() - 1);
  }

  // The reference points into a vector, so adding another operation to the same side can leave it
  // dangling. Fetch the record again by index after each addOperation.
  static AiOperationRecord& operation(int index, int side = 1) {
    return gameGlobals().aiSideBlocks[static_cast<size_t>(side)].operations[static_cast<size_t>(index)];
  }
  static FormationRecord& formation(int index) { return gameDatabase().formations[static_cast<size_t>(index)]; }
  static int16_t chosen(int index) { return formation(index).aiOperationIndex; }
  // The result of hexAt is dereferenced unchecked, so column and row must lie on the map.
  static void setControl(int column, int row, uint16_t control) {
    setHexField(*hexAt(gameDatabase().hexMap, column, row), kControl, control);
  }
};

TEST_F(OperationSelectionTest, TurnsThreeToFiveAreEligibleOnThoseTurnsOnly) {
  const int op = addOperation(0);
  operation(op).startTurn = 3;
  operation(op).stopTurn = 5;
  // Both ends belong to the span: turns 3 and 5 pass, 2 and 6 fail. The call returns 1 even when
  // nothing is eligible, and on turn 6 the choice left from turn 5 goes back to -1.
  for (const auto& [turn, expected] : {std::pair{2, -1}, {3, 0}, {4, 0}, {5, 0}, {6, -1}}) {
    gameState().turn = static_cast<int16_t>(turn);
    EXPECT_EQ(selectOperations(), 1);
    EXPECT_EQ(chosen(0), expected) << "turn " << turn;
  }
}

TEST_F(OperationSelectionTest, ObjectiveTriggersAnyAndAll) {
  struct Case {
    bool friendly;
    uint8_t trigger;  // 0 all, 1 any
    uint16_t controlA;
    uint16_t controlB;
    bool eligible;
  };
  // Control 0 satisfies a friendly objective but not an enemy one: with controls 1 and 0 the
  // friendly "all" passes, while the enemy "any" fails.
  const Case cases[] = {
      // A friendly objective counts while the enemy (side 2) does not hold it.
      {true, 1, 2, 1, true},  {true, 1, 2, 2, false},  {true, 0, 2, 1, false},  {true, 0, 1, 0, true},
      {false, 1, 2, 1, true}, {false, 1, 1, 0, false}, {false, 0, 2, 1, false}, {false, 0, 2, 2, true},
  };
  const int op = addOperation(0);
  for (const Case& c : cases) {
    AiOperationRecord& record = operation(op);
    // Both lists are emptied first because a list naming no objective sets no condition; otherwise
    // the list of the previous case would still take part.
    record.friendlyObjectives = {-1, -1, -1};
    record.enemyObjectives = {-1, -1, -1};
    (c.friendly ? record.friendlyObjectives : record.enemyObjectives) = {0, 1, -1};
    (c.friendly ? record.friendlyObjectiveTrigger : record.enemyObjectiveTrigger) = c.trigger;
    setControl(1, 1, c.controlA);
    setControl(2, 1, c.controlB);
    selectOperations();
    EXPECT_EQ(chosen(0), c.eligible ? op : -1)
        << (c.friendly ? "friendly" : "enemy") << " trigger " << int{c.trigger} << " " << c.controlA << c.controlB;
  }
}

// A default operation is worth a flat 1, whatever its crisis value of 200 says, while a plain one
// starts at 2. The plain one therefore wins although it stands later in the list.
TEST_F(OperationSelectionTest, DefaultOperationScoresOneAndLosesToAnyOther) {
  const int fallback = addOperation(0);
  operation(fallback).operationFlags = kDefaultOperation;
  operation(fallback).crisisValue = 200;
  selectOperations();
  EXPECT_EQ(chosen(0), fallback);
  EXPECT_EQ(aiFormationMarks(0).aiOperationValue, 1);

  const int other = addOperation(0);
  selectOperations();
  EXPECT_EQ(chosen(0), other);
  EXPECT_EQ(aiFormationMarks(0).aiOperationValue, 2);
}

// Both operations start at 2. The second was the formation's last choice, so its retention value
// of 1 lifts it to 3. With retention 0 they tie at 2 and the lower index wins, although the second
// is still the previous choice.
TEST_F(OperationSelectionTest, RetentionIsAddedToLastTurnsOperationAndTiesKeepTheFirst) {
  const int first = addOperation(0);
  const int second = addOperation(0);
  operation(second).retentionValue = 1;
  formation(0).aiOperationIndex = static_cast<int16_t>(second);
  selectOperations();
  EXPECT_EQ(chosen(0), second);
  EXPECT_EQ(aiFormationMarks(0).aiOperationValue, 3);

  operation(second).retentionValue = 0;
  selectOperations();
  EXPECT_EQ(chosen(0), first);
}

TEST_F(OperationSelectionTest, PriorityZeroFormationsActInReverseListOrder) {
  addFormation(1);
  addFormation(1);
  for (const int f : {0, 1, 2}) addOperation(f);
  selectOperations();
  // Order 1 acts first. All three weights are 1000, so the list position decides: 1000 + 2 goes
  // ahead of 1000 + 1 and 1000 + 0.
  for (const auto& [f, order] : {std::pair{0, 3}, {1, 2}, {2, 1}}) {
    EXPECT_EQ(aiFormationMarks(f).aiOrder, order) << f;
    EXPECT_EQ(aiFormationMarks(f).aiHandled, 1) << f;
  }
}

TEST_F(OperationSelectionTest, PlaceLiftsPriorityThreeAtPlace210OverPriorityTwoAtPlace5) {
  // Formations of side 2 fill the list up to index 210, which gives the three formations of side 1
  // positions far apart. Formation 0 changes sides and so ends without an order.
  formation(0).side = 2;
  while (gameDatabase().formations.size() < 211) addFormation(2);
  // The position is added to the priority weight: 400 + 210 = 610 beats 600 + 5 = 605, and 400 +
  // 150 = 550 comes last.
  for (const auto& [f, priority] : {std::pair{5, 2}, {150, 3}, {210, 3}}) {
    formation(f).side = 1;
    operation(addOperation(f)).priority = static_cast<uint8_t>(priority);
  }
  selectOperations();
  EXPECT_EQ(aiFormationMarks(210).aiOrder, 1);
  EXPECT_EQ(aiFormationMarks(5).aiOrder, 2);
  EXPECT_EQ(aiFormationMarks(150).aiOrder, 3);
  EXPECT_EQ(aiFormationMarks(0).aiOrder, 0);
}

// Priority governs the order of acting, not the choice. With weight -1 the formation keeps its
// operation but gets order 0 and stays unhandled.
TEST_F(OperationSelectionTest, PriorityOutsideTheTableIsChosenButNeverOrdered) {
  const int op = addOperation(0);
  operation(op).priority = 6;
  selectOperations();
  EXPECT_EQ(chosen(0), op);
  EXPECT_EQ(aiFormationMarks(0).aiOrder, 0);
  EXPECT_EQ(aiFormationMarks(0).aiHandled, 0);
}

TEST_F(OperationSelectionTest, PriorityWeights) {
  // Priorities 0 to 3 lie 200 apart, so a position more than 200 places further on can make up for
  // one step of priority.
  const std::pair<uint8_t, int32_t> weights[] = {{0, 1000}, {1, 800}, {2, 600}, {3, 400}, {4, 10}, {5, -1}, {6, -1}};
  for (const auto& [priority, weight] : weights) EXPECT_EQ(operationPriorityWeight(priority), weight) << int{priority};
}

// While areas of operations are off, a non-zero variant rules an operation out, and a crisis value
// of 50 does not save it. With them on, it is the plain operation without a variant that fails, as
// the next test shows.
TEST_F(OperationSelectionTest, WithoutAreasOfOperationsVariantOperationsAreDropped) {
  const int variant = addOperation(0);
  operation(variant).withVariant = 3;
  operation(variant).crisisValue = 50;
  const int open = addOperation(0);
  selectOperations();
  EXPECT_EQ(chosen(0), open);
  EXPECT_EQ(aiFormationMarks(0).aiOperationValue, 2);
}

TEST_F(OperationSelectionTest, ForceOptionFiveGivesVariantBonusesAndFailures) {
  gameState().sideOptions[1][kOptionAreasOfOps] = 7;
  gameState().axisForceOption = 5;
  gameState().alliedForceOption = 2;
  struct Case {
    uint8_t withVariant;
    bool isDefault;
    int16_t chosen;
    uint8_t value;  // low 8 bits
  };
  // The variant one above the force option matches: option 5 with variant 6 gives 2 + 1000 = 1002,
  // of which the byte keeps 1002 - 3 * 256 = 234. Variant 1 gives 2 + 10 = 12. Variants 3 and 0
  // fail, but a default operation keeps its flat 1 with variant 0 as well as with 6.
  const Case cases[] = {
      {6, false, 0, 1002 & 0xFF}, {1, false, 0, 12}, {3, false, -1, 0},
      {0, false, -1, 0},          {0, true, 0, 1},   {6, true, 0, 1},
  };
  const int op = addOperation(0);
  for (const Case& c : cases) {
    operation(op).withVariant = c.withVariant;
    operation(op).operationFlags = c.isDefault ? kDefaultOperation : 0;
    selectOperations();
    EXPECT_EQ(chosen(0), c.chosen) << int{c.withVariant} << " " << c.isDefault;
    EXPECT_EQ(aiFormationMarks(0).aiOperationValue, c.value) << int{c.withVariant} << " " << c.isDefault;
  }
  // The bonus of the chosen variant outweighs a crisis value the byte could hold.
  operation(op).withVariant = 1;
  operation(op).operationFlags = 0;
  operation(op).crisisValue = 255;
  // Candidates must be compared by their full sums, not by the stored byte. Even with the crisis
  // value counted whole, variant 1 reaches 2 + 10 + 255 = 267, far below 1002.
  const int chosenVariant = addOperation(0);
  operation(chosenVariant).withVariant = 6;
  selectOperations();
  EXPECT_EQ(chosen(0), chosenVariant);
}

TEST_F(OperationSelectionTest, AlliedSideReadsItsOwnForceOption) {
  gameState().sideToMove = 2;
  gameState().sideOptions[2][kOptionAreasOfOps] = 4;
  // The axis option differs on purpose: read for side 2, its 5 would match variant 6 and drop this
  // operation. The allied 2 matches variant 3.
  gameState().axisForceOption = 5;
  gameState().alliedForceOption = 2;
  formation(0).side = 2;
  const int op = addOperation(0, 2);
  operation(op, 2).withVariant = 3;
  selectOperations();
  EXPECT_EQ(chosen(0), op);
  EXPECT_EQ(aiFormationMarks(0).aiOperationValue, 1002 & 0xFF);
}

TEST_F(OperationSelectionTest, MainLineHexCountsUnlessHeldBySideToMove) {
  const int op = addOperation(0);
  operation(op).areaHexes = {{kMainLineOfResistance, 4, 2}, {0, 5, 2}};
  setControl(5, 2, 2);  // no main line there
  // The test is for the mover's own control, not for enemy control: 0, 3 and 4 lose the hex just
  // as 2 does, and one lost hex is enough here.
  for (const auto& [control, eligible] : {std::pair{0, false}, {1, true}, {2, false}, {3, false}, {4, false}}) {
    setControl(4, 2, static_cast<uint16_t>(control));
    selectOperations();
    EXPECT_EQ(chosen(0), eligible ? op : -1) << "control " << control;
  }
  gameState().sideToMove = 2;
  formation(0).side = 2;
  // Operations are stored per side, so the record is copied to block 2, where it keeps its index.
  // Control 2, which failed for side 1, now counts as held.
  gameGlobals().aiSideBlocks[2].operations = gameGlobals().aiSideBlocks[1].operations;
  setControl(4, 2, 2);
  selectOperations();
  EXPECT_EQ(chosen(0), op);
}

TEST_F(OperationSelectionTest, MainLineLimitAllowsThatManyLostHexes) {
  const int op = addOperation(0);
  // The extra bit in the second hex requires the main line to be tested as a flag, not by
  // equality. Both hexes are lost, so a limit of 1 fails and a limit of 2 passes.
  operation(op).areaHexes = {{kMainLineOfResistance, 4, 2}, {kMainLineOfResistance | 1, 4, 3}};
  setControl(4, 2, 2);
  setControl(4, 3, 2);
  for (const auto& [limit, eligible] : {std::pair{1, false}, {2, true}}) {
    operation(op).mlrLimit = static_cast<uint8_t>(limit);
    selectOperations();
    EXPECT_EQ(chosen(0), eligible ? op : -1) << "limit " << limit;
  }
}

TEST_F(OperationSelectionTest, IndexesPastTheirListsCountAsNone) {
  // An area hex off the map.
  const int op = addOperation(0);
  // Column 40 and row 90 are outside the map of 6 by 5, and neither hex counts as lost.
  operation(op).areaHexes = {{kMainLineOfResistance, 40, 2}, {kMainLineOfResistance, 2, 90}};
  // Objectives past the list of two: only the named one is asked, and a list
  // naming none holds.
  operation(op).friendlyObjectives = {7, 0, -1};
  // None of the three is an index into the two objectives, so this condition drops out even under
  // trigger "any", which otherwise needs a match.
  operation(op).enemyObjectives = {9, -3, 2};
  operation(op).enemyObjectiveTrigger = 1;
  // An operation of a formation past the list, and a last-turn choice past the operations.
  addOperation(4);
  formation(0).aiOperationIndex = 40;
  selectOperations();
  EXPECT_EQ(chosen(0), op);
  EXPECT_EQ(aiFormationMarks(0).aiOrder, 1);

  setControl(1, 1, 2);  // the one named friendly objective is lost
  selectOperations();
  EXPECT_EQ(chosen(0), -1);
}

TEST_F(OperationSelectionTest, CohesionRulesReadAvailableSteps) {
  struct Case {
    uint8_t directRule;
    uint8_t totalRule;
    std::array<int16_t, 4> thresholds;  // direct worn out, direct optimum, total worn out, total optimum
    bool unitAway;
    bool eligible;
  };
  // Rule 1 wants at least the optimum, rule 2 at most the worn-out threshold, and equality passes
  // in both. The formation has 2 + 3 = 5 steps, or 2 with unit 1 away: an optimum of 5 then fails
  // and a worn-out threshold of 2 passes. Direct and total steps agree because no other formation
  // is in the chain.
  const Case cases[] = {
      {1, 0, {0, 5, 0, 0}, false, true},  {1, 0, {0, 6, 0, 0}, false, false}, {1, 0, {0, 5, 0, 0}, true, false},
      {2, 0, {5, 0, 0, 0}, false, true},  {2, 0, {4, 0, 0, 0}, false, false}, {2, 0, {2, 0, 0, 0}, true, true},
      {0, 1, {0, 0, 0, 5}, false, true},  {0, 1, {0, 0, 0, 6}, false, false}, {0, 2, {0, 0, 5, 0}, false, true},
      {0, 2, {0, 0, 4, 0}, false, false},
  };
  const int op = addOperation(0);
  for (const Case& c : cases) {
    operation(op).directCohesionRule = c.directRule;
    operation(op).totalCohesionRule = c.totalRule;
    formation(0).cohesionSteps = c.thresholds;
    // A non-zero arrival turn is enough to make the unit absent: 2 counts although the game is
    // already on turn 4.
    gameDatabase().units[1].arrivalTurn = c.unitAway ? 2 : 0;
    selectOperations();
    EXPECT_EQ(chosen(0), c.eligible ? op : -1) << int{c.directRule} << int{c.totalRule} << " " << c.thresholds[0]
                                               << c.thresholds[1] << c.thresholds[2] << c.thresholds[3];
  }
}

TEST_F(OperationSelectionTest, VictoryPointLimits) {
  ASSERT_EQ(computeScore().actualMargin, 0);
  const int op = addOperation(0);
  struct Case {
    int16_t above;
    int16_t below;
    bool eligible;
  };
  // With the margin at 0, aboveVp excludes the operation when the margin is over it (0 > -1), and
  // belowVp when the margin is under it (0 < 1). The assertion on the score guards this starting
  // point.
  for (const Case& c : {Case{-1, 0, false}, Case{1, 0, true}, Case{0, 1, false}, Case{0, -1, true}}) {
    operation(op).aboveVp = c.above;
    operation(op).belowVp = c.below;
    selectOperations();
    EXPECT_EQ(chosen(0), c.eligible ? op : -1) << c.above << " " << c.below;
  }
}

TEST_F(OperationSelectionTest, DieIsCastForIneligibleOperationsToo) {
  const int ineligible = addOperation(0);
  operation(ineligible).startTurn = 9;
  operation(ineligible).opportunityValue = 6;
  const int eligible = addOperation(0);
  operation(eligible).opportunityValue = 6;
  seedDice(321);
  // This roll stands for the cast made for the ineligible operation and is thrown away; the next
  // one belongs to the eligible operation.
  rollDice(1, 6, 10);
  const int secondRoll = rollDice(1, 6, 10);
  ASSERT_GE(secondRoll, 11);
  ASSERT_LE(secondRoll, 16);
  // Seeding again makes the selection draw the same two rolls in the same order.
  seedDice(321);
  selectOperations();
  EXPECT_EQ(chosen(0), eligible);
  // The value is the plain 2 plus a cast of 11 to 16. Were the cast skipped for ineligible
  // operations, this one would receive the first roll and later dice would shift too.
  EXPECT_EQ(aiFormationMarks(0).aiOperationValue, secondRoll + 2);
}

TEST_F(OperationSelectionTest, ResetsTheSidesMarksAndStartsThePhaseCycle) {
  const int other = addFormation(2);
  formation(other).aiOperationIndex = 3;
  // These marks and the operation index belong to the side not moving and must survive the
  // selection. Side 1's marks are cleared even though its one operation cannot start before turn
  // 9.
  aiFormationMarks(other) = {7, 7, 7, 7};
  aiFormationMarks(0) = {9, 9, 9, 9};
  operation(addOperation(0)).startTurn = 9;
  aiPhaseState().phase = 11;
  EXPECT_EQ(selectOperations(), 1);
  EXPECT_EQ(chosen(0), -1);
  const AiFormationMarks& marks = aiFormationMarks(0);
  EXPECT_EQ(marks.aiOperationValue, 0);
  EXPECT_EQ(marks.aiOrder, 0);
  EXPECT_EQ(marks.aiHandled, 0);
  EXPECT_EQ(marks.moveWork, 0);
  EXPECT_EQ(formation(other).aiOperationIndex, 3);
  EXPECT_EQ(aiFormationMarks(other).aiOrder, 7);
  EXPECT_EQ(aiPhaseState().phase, 0);
}

}  // namespace
}  // namespace vostrel
