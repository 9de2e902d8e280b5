/*
 * Drives the bridging card on a small map with a single bridge. A first call of stepBridgeCard
 * picks a unit and a bank, orders the move and returns 1; the next call works on the bridge if the
 * unit has arrived, and returns 0 either way. Other tests call findBridgeTarget directly to read
 * the chosen hexside and its score. buildBridge comes first, then startCard, which resets the card
 * state and makes the card current. Scores contain a die roll, so a test that depends on them
 * seeds the dice last, just before the call it checks.
 */
#include "ai/cards/card_bridges.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "ai/ai_work_marks.h"
#include "ai/cards/card_state.h"
#include "ai/cards/card_steps.h"
#include "ai/phases/action_cycle.h"
#include "ai/phases/ai_phase_fixture.h"
#include "data/game_database.h"
#include "rules/dice.h"
#include "rules/map/bridges/bridge_hexsides.h"
#include "rules/map/movement/move_animation.h"
#include "rules/map/movement/move_search.h"
#include "rules/map/selection/selected_stack.h"

namespace vostrel::test {
namespace {

// The fixture's blown bridge crosses the north side of (3, 3) to the south
// side of (3, 2); the card's area holds both banks.
constexpr int kNearBankSide = 0;
// Side 3 of the far bank and side 0 of the near bank are one hexside seen from its two hexes, so
// row and side of a target have to match as a pair.
constexpr int kFarBankSide = 3;

class CardBridgeTest : public AiPhaseTest {
protected:
  void SetUp() override {
    AiPhaseTest::SetUp();
    aiCardState() = AiCardState{};
    // Marks the generator as seeded, so that rolls run from the state a test sets.
    diceGenerator().diceNeedsSeed = false;
  }
  void TearDown() override {
    aiCardState() = AiCardState{};
    resetDice();
    AiPhaseTest::TearDown();
  }

  // The map with its bridge, blown or standing and blowable at 6.
  static void buildBridge(std::vector<SmallMapUnit> units, bool blown = true) {
    build({.units = std::move(units), .bridge = true});
    bridge().blown = blown ? 1 : 0;
    bridge().blowChance = 6;
    // The hexside marks are worked out from the bridge records, so they are recomputed after the
    // records change. Tests that alter the blown state later repeat this call.
    recomputeBridgeHexsides(false);
  }

  // Makes the bridging card current with the two banks as its area.
  static void startCard(uint8_t bridgeAction, uint16_t nearBankFlags = 0, uint8_t attackingUnitsRule = 0,
                        uint8_t endRule = 0) {
    AiOperationRecord card;
    card.formationIndex = kOpportunityCardFormation;
    card.operationType = 4;
    card.bridgeAction = bridgeAction;
    // 0 sets no limit to one kind of unit; 1, 2 and 3 narrow the choice to support, artillery and
    // combat units.
    card.attackingUnitsRule = attackingUnitsRule;
    // With 1 the unit stays committed after the card ends; with 0 it is released.
    card.endRule = endRule;
    // The near bank comes first, and this order decides which bank gets the first roll and which
    // one wins a tie. The flags passed in mark the near bank only.
    card.areaHexes = {{.flags = nearBankFlags, .column = kBridgeColumn, .row = kBridgeRow},
                      {.flags = 0, .column = kBridgeColumn, .row = kFarBankRow}};
    const int number = addOperation(card);
    // Clears what an earlier card left before the new index goes in, so startCard must not be
    // called between the two steps of a card.
    aiCardState() = AiCardState{};
    aiCardState().cardIndex = static_cast<int16_t>(number);
    makeCardOperationCurrent(number);
  }

  // Seeds the dice so that the first `count` rolls of a die of ten satisfy
  // `wanted`.
  static void seedRollsOfTen(int count, const std::function<bool(const std::vector<int16_t>&)>& wanted) {
    // Tries the seeds in order and takes the first whose rolls fit.
    for (uint32_t seed = 0; seed <= 0xFFFF; ++seed) {
      seedDice(seed);
      std::vector<int16_t> rolls;
      for (int roll = 0; roll < count; ++roll) rolls.push_back(rollDice(1, 10, 0));
      if (wanted(rolls)) {
        // Testing the rolls used them up, so the seed is set again and the code under test draws
        // the same ones.
        seedDice(seed);
        return;
      }
    }
    FAIL() << "no dice state gives the rolls";
  }

  // The first roll of a die of ten from the current dice state.
  static int16_t peekRollOfTen() {
    // The state is kept and put back after the roll, so the next roll drawn repeats the one
    // returned here.
    const uint32_t state = diceGenerator().diceState;
    const int16_t roll = rollDice(1, 10, 0);
    seedDice(state);
    return roll;
  }

  static BridgeRecord& bridge() { return gameDatabase().bridges[0]; }
  static void walkTheMove() {
    // The condition does the stepping. The bound keeps a move that never comes to rest from
    // hanging the test.
    for (int call = 0; call < 10000 && stepMoveAnimation() != kAnimIdle; ++call) {
    }
  }
};

TEST_F(CardBridgeTest, AUnitIsSentToTheBlownBridgeAndRepairsItInTheNextStep) {
  buildBridge({{.unitType = kUnitTypeSupport, .column = 3, .row = 5}});
  // Needed for a repair; blowing a bridge does not ask for it.
  unit(0).canRepairBridge = 1;
  startCard(1);
  seedDice(7);

  EXPECT_EQ(stepBridgeCard(), 1);
  // A reference, so the checks after the second step read the updated state.
  const AiCardState& state = aiCardState();
  EXPECT_EQ(state.cardUnit, 0);
  // Whichever bank it heads for, the hexside is the bridge's as seen from it.
  const bool nearBank = state.cardTargetRow == kBridgeRow;
  EXPECT_EQ(state.cardTargetColumn, kBridgeColumn);
  EXPECT_EQ(state.cardHexside, nearBank ? kNearBankSide : kFarBankSide);
  EXPECT_EQ(selectedStack().targetCol, state.cardTargetColumn);
  EXPECT_EQ(selectedStack().targetRow, state.cardTargetRow);
  walkTheMove();
  // The repair depends on the unit having arrived, so the checks below mean nothing if this one
  // fails.
  ASSERT_EQ(unit(0).row, state.cardTargetRow);

  // 0 says that the card is finished, here after a successful repair.
  EXPECT_EQ(stepBridgeCard(), 0);
  EXPECT_EQ(bridge().blown, 0);
  EXPECT_EQ(state.cardUnit, -1);
  EXPECT_EQ(state.cardTargetColumn, 0);
  EXPECT_EQ(state.cardTargetRow, 0);
  EXPECT_EQ(aiUnitMarks(0).fAiLeave, 1);
  // The end rule is 0, so the unit is not held for the rest of the turn.
  EXPECT_EQ(aiUnitMarks(0).cardCommitted, 0);
}

TEST_F(CardBridgeTest, AUnitIsSentToTheStandingBridgeAndBlowsIt) {
  buildBridge({{.column = 3, .row = 5}}, false);
  startCard(3, 0, 0, 1);

  EXPECT_EQ(stepBridgeCard(), 1);
  walkTheMove();
  EXPECT_EQ(stepBridgeCard(), 0);
  EXPECT_EQ(bridge().blown, 1);
  // "Terminate Turn": the unit stays used for the rest of the turn.
  EXPECT_EQ(aiUnitMarks(0).cardCommitted, 1);
  EXPECT_EQ(aiUnitMarks(0).fAiLeave, 1);
}

TEST_F(CardBridgeTest, TheCardEndsInTheStepAfterTheMoveOrderEvenWhenTheUnitDidNotArrive) {
  buildBridge({{.unitType = kUnitTypeSupport, .column = 3, .row = 5}});
  unit(0).canRepairBridge = 1;
  startCard(2, 0, 0, 1);

  EXPECT_EQ(stepBridgeCard(), 1);
  // The move is never walked: the unit still stands where it started.
  EXPECT_EQ(stepBridgeCard(), 0);
  EXPECT_EQ(bridge().blown, 1);
  // No work was done, so the unit keeps its action, yet the card still lets go of it and commits
  // it under end rule 1.
  EXPECT_EQ(unit(0).canAct, 1);
  EXPECT_EQ(aiCardState().cardUnit, -1);
  EXPECT_EQ(aiCardState().cardTargetColumn, 0);
  EXPECT_EQ(aiUnitMarks(0).fAiLeave, 1);
  EXPECT_EQ(aiUnitMarks(0).cardCommitted, 1);
}

TEST_F(CardBridgeTest, RepairTakesOnlyBlownBridgesAndBlowingOnlyStandingBlowableOnes) {
  struct Case {
    const char* name;
    uint8_t bridgeAction;
    bool blown;
    uint8_t blowChance;
    uint8_t cannotRepair;
    bool qualifies;
  };
  const std::vector<Case> cases{
      {"everyone repairs a blown bridge", 1, true, 6, 0, true},
      {"repair with support, a blown bridge", 2, true, 6, 0, true},
      {"repair, a standing bridge", 1, false, 6, 0, false},
      {"repair, a bridge that may not be repaired", 1, true, 6, 1, false},
      {"everyone blows a standing bridge", 3, false, 3, 0, true},
      {"blow with support, a standing bridge", 4, false, 1, 0, true},
      {"blow, a bridge that cannot be blown", 3, false, 0, 0, false},
      {"blow, a blown bridge", 4, true, 6, 0, false},
      {"no action named blows", 0, false, 2, 0, true},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    buildBridge({});
    bridge().blown = test.blown ? 1 : 0;
    bridge().blowChance = test.blowChance;
    bridge().cannotRepair = test.cannotRepair;
    // The case has just replaced the values set by buildBridge, so the hexsides must be worked out
    // again.
    recomputeBridgeHexsides(false);
    startCard(test.bridgeAction);
    CardBridgeTarget target;
    // -1 asks for the best hexside without any unit in mind, so only the bridge's own state can
    // rule it out. Actions 1 and 2 want a blown bridge that may be repaired; 3, 4 and 0 want a
    // standing one whose blow chance is above 0.
    EXPECT_EQ(findBridgeTarget(target, -1) != 0, test.qualifies);
    EXPECT_EQ(target.column, test.qualifies ? kBridgeColumn : -1);
  }
}

TEST_F(CardBridgeTest, AHexNextToAnEnemyUnitIsNeverChosen) {
  // (3, 1) borders the far bank only; (4, 2) borders both banks.
  struct Case {
    int enemyColumn;
    int enemyRow;
    bool found;
  };
  for (const Case test : {Case{3, 1, true}, Case{4, 2, false}}) {
    // The die could favour either bank, so a single seed might choose the right one by luck.
    for (const uint32_t seed : {1u, 2u, 3u, 4u, 5u}) {
      buildBridge({{.unitType = kUnitTypeSupport, .column = 3, .row = 5},
                   {.side = 2, .column = test.enemyColumn, .row = test.enemyRow}});
      unit(0).canRepairBridge = 1;
      startCard(1);
      seedDice(seed);
      SCOPED_TRACE(testing::Message() << test.enemyColumn << "," << test.enemyRow << " seed " << seed);
      CardBridgeTarget target;
      EXPECT_EQ(findBridgeTarget(target, -1) != 0, test.found);
      EXPECT_EQ(stepBridgeCard(), test.found ? 1 : 0);
      if (test.found) {
        // With the far bank ruled out only the near one is left, whatever the rolls.
        EXPECT_EQ(aiCardState().cardTargetRow, kBridgeRow);
        EXPECT_EQ(aiCardState().cardHexside, kNearBankSide);
      } else {
        EXPECT_EQ(aiCardState().cardUnit, -1);
      }
    }
  }
}

TEST_F(CardBridgeTest, AnEnemyNeighbourIsAHeldMapHexWithAnEnemyOnTop) {
  struct Case {
    const char* name;
    uint8_t side;
    uint16_t control;
    bool noTerrain;
    bool enemy;
  };
  const std::vector<Case> cases{
      {"an enemy unit", 2, 1, false, true},
      {"an enemy unit on its own side's hex", 2, 2, false, true},
      {"a friendly unit", 1, 1, false, false},
      {"an enemy on a hex no side holds", 2, 0, false, false},
      {"an enemy on a hex off the map's terrain", 2, 1, true, false},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    buildBridge({{.side = test.side, .column = 4, .row = 3}});
    // Control is set apart from the unit's side: 1 and 2 both count as held, so an enemy on a hex
    // its opponent controls is still an enemy neighbour, while 0 hides it.
    setHexField(cell(4, 3), kControl, test.control);
    if (test.noTerrain) setHexField(cell(4, 3), kTerrain, 0);
    EXPECT_EQ(hexHasEnemyNeighbour(3, 3), test.enemy);
    // (3, 1) does not touch (4, 3), so the answer there stays false in each case.
    EXPECT_FALSE(hexHasEnemyNeighbour(3, 1));
  }
  // On the map's edge the missing neighbours are passed by.
  EXPECT_FALSE(hexHasEnemyNeighbour(0, 0));
}

TEST_F(CardBridgeTest, OfEqualScoresTheLaterHexsideWins) {
  struct Case {
    const char* name;
    std::function<bool(const std::vector<int16_t>&)> rolls;
    int row;
    int hexside;
  };
  const std::vector<Case> cases{
      {"equal rolls", [](const std::vector<int16_t>& r) { return r[0] == r[1]; }, kFarBankRow, kFarBankSide},
      {"the earlier rolls higher", [](const std::vector<int16_t>& r) { return r[0] > r[1]; }, kBridgeRow, kNearBankSide},
      {"the later rolls higher", [](const std::vector<int16_t>& r) { return r[0] < r[1]; }, kFarBankRow, kFarBankSide},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    buildBridge({});
    startCard(1);
    // Roll 0 goes to the near bank and roll 1 to the far bank, in the order of the area. With 5
    // and 5 the far bank replaces the near one; with 5 and 4 the near bank stays.
    seedRollsOfTen(2, test.rolls);
    CardBridgeTarget target;
    EXPECT_NE(findBridgeTarget(target, -1), 0);
    EXPECT_EQ(target.row, test.row);
    EXPECT_EQ(target.hexside, test.hexside);
  }
}

TEST_F(CardBridgeTest, TheScoreIsADieOfTenPlusTheAreaMarksAndHowWellTheUnitIsPlaced) {
  struct Case {
    const char* name;
    uint16_t flags;
    int unitRow;  // 0: scored without a unit
    int16_t added;
  };
  const std::vector<Case> cases{
      {"no marks", 0, 0, 0},
      {"vital", kVitalDefensiveHex, 0, 100},
      {"vital as the editor sets it", kVitalDefensiveHex | kKeyDefensiveHex, 0, 160},
      {"key", kKeyDefensiveHex, 0, 60},
      {"primary", 1, 0, 40},
      {"secondary", 2, 0, 20},
      {"tertiary", 3, 0, 10},
      {"key and primary", kKeyDefensiveHex | 1, 0, 100},
      {"a unit standing there", 0, kBridgeRow, 200},
      {"a unit one hex away", 0, 4, 100},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    // An enemy beside the far bank leaves the near bank's bridge side alone.
    buildBridge({{.unitType = kUnitTypeSupport, .column = 3, .row = test.unitRow == 0 ? 6 : test.unitRow},
                 {.side = 2, .column = 3, .row = 1}});
    startCard(1, test.flags);
    seedDice(11);
    // Read ahead without using it up, so the expected score can be built from the very roll the
    // search will draw.
    const int16_t roll = peekRollOfTen();
    CardBridgeTarget target;
    // The scoring of a unit uses the result of this search, so it has to run before
    // findBridgeTarget.
    if (test.unitRow != 0) searchUnitMoveRange(0, false, 0, false);
    // The extra 1 belongs to the score of a hexside that qualifies, and 0 is kept for finding
    // none. A roll of 7 on a near bank marked vital and key gives 7 + 160 + 1 = 168.
    EXPECT_EQ(findBridgeTarget(target, test.unitRow == 0 ? -1 : 0), roll + test.added + 1);
    // The cost is 0 without a unit or for one already there, and 1 from row 4 to the bank in row
    // 3.
    EXPECT_EQ(target.cost, test.unitRow == 0 || test.unitRow == kBridgeRow ? 0 : 1);
  }
}

TEST_F(CardBridgeTest, AUnitSkipsAnAreaHexItCannotReachOrHasNoRoomIn) {
  // Three friends fill the near bank to the side's stacking limit.
  buildBridge({{.unitType = kUnitTypeSupport, .column = 3, .row = 6},
               {.side = 2, .column = 3, .row = 1},
               {.column = 3, .row = 3},
               {.column = 3, .row = 3},
               {.column = 3, .row = 3}});
  startCard(1);
  // The enemy at (3, 1) rules out the far bank, so once the near bank is full nothing is left to
  // choose.
  searchUnitMoveRange(0, false, 0, false);
  CardBridgeTarget target;
  EXPECT_EQ(findBridgeTarget(target, 0), 0);

  // Out of its reach the hex is skipped too.
  buildBridge({{.unitType = kUnitTypeSupport, .column = 3, .row = 6}, {.side = 2, .column = 3, .row = 1}});
  // Without points the unit cannot leave row 6. The near bank is empty this time, so reach is the
  // only thing in its way.
  unit(0).operationPoints = 0;
  startCard(1);
  searchUnitMoveRange(0, false, 0, false);
  EXPECT_EQ(findBridgeTarget(target, 0), 0);
}

TEST_F(CardBridgeTest, OfEqualUnitsTheEarlierIsSent) {
  struct Case {
    const char* name;
    std::function<bool(const std::vector<int16_t>&)> rolls;
    int16_t sent;
  };
  // Roll 0 scores the hexside without a unit, rolls 1 and 2 for each unit.
  const std::vector<Case> cases{
      {"equal rolls", [](const std::vector<int16_t>& r) { return r[1] == r[2]; }, 0},
      {"the later unit rolls higher", [](const std::vector<int16_t>& r) { return r[1] < r[2]; }, 1},
      {"the earlier unit rolls higher", [](const std::vector<int16_t>& r) { return r[1] > r[2]; }, 0},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    // Both units stand on the near bank and earn the same bonus for it, so only their rolls can
    // differ.
    buildBridge({{.unitType = kUnitTypeSupport, .column = kBridgeColumn, .row = kBridgeRow},
                 {.unitType = kUnitTypeSupport, .column = kBridgeColumn, .row = kBridgeRow},
                 {.side = 2, .column = 3, .row = 1}});
    startCard(3);
    // buildBridge leaves the bridge blown, and action 3 needs it standing.
    bridge().blown = 0;
    recomputeBridgeHexsides(false);
    // Seeded after the setup, so that the first three rolls are the ones the step draws.
    seedRollsOfTen(3, test.rolls);
    EXPECT_EQ(stepBridgeCard(), 1);
    // A later unit must score strictly higher to be taken, so equal rolls keep unit 0. For
    // hexsides it is the other way round, and the later one wins a tie.
    EXPECT_EQ(aiCardState().cardUnit, test.sent);
  }
}

TEST_F(CardBridgeTest, WhoMayBeSent) {
  struct Case {
    const char* name;
    uint8_t bridgeAction;
    uint8_t attackingUnitsRule;
    // Applied after the unit is built and able to repair, so a case can take that ability away
    // again.
    std::function<void(UnitRecord&)> change;
    bool sent;
  };
  // Builds a change that sets the unit type and nothing else.
  const auto type = [](uint8_t unitType) { return [unitType](UnitRecord& u) { u.unitType = unitType; }; };
  const std::vector<Case> cases{
      {"a support unit", 1, 0, type(kUnitTypeSupport), true},
      {"a combat unit", 1, 0, type(kUnitTypeCombat), true},
      {"a headquarters", 1, 0, type(kUnitTypeHeadquarters), false},
      {"support units: a support unit", 1, 1, type(kUnitTypeSupport), true},
      {"support units: a combat unit", 1, 1, type(kUnitTypeCombat), false},
      {"artillery units: a support unit", 1, 2, type(kUnitTypeSupport), false},
      {"artillery units: a combat unit", 1, 2, type(kUnitTypeCombat), false},
      {"artillery units: artillery", 1, 2, type(kUnitTypeArtillery), true},
      {"combat units: a combat unit", 1, 3, type(kUnitTypeCombat), true},
      {"combat units: a support unit", 1, 3, type(kUnitTypeSupport), false},
      {"support units: a supply unit", 1, 1, type(kUnitTypeSupply), true},
      {"repair: cannot repair bridges", 1, 0, [](UnitRecord& u) { u.canRepairBridge = 0; }, false},
      {"blow: cannot repair bridges", 3, 0, [](UnitRecord& u) { u.canRepairBridge = 0; }, true},
      {"has acted", 1, 0, [](UnitRecord& u) { u.canAct = 0; }, false},
      {"not yet arrived", 1, 0, [](UnitRecord& u) { u.arrivalTurn = 2; }, false},
      {"not placed", 1, 0, [](UnitRecord& u) { u.onMap = 0; }, false},
      {"the other side", 1, 0, [](UnitRecord& u) { u.side = 2; }, false},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    // The bridge is blown for the repair cases and standing for the blowing one, so it always
    // suits the action and only the unit decides.
    buildBridge({{.column = 3, .row = 4}}, test.bridgeAction == 1);
    unit(0).canRepairBridge = 1;
    test.change(unit(0));
    startCard(test.bridgeAction, 0, test.attackingUnitsRule);
    EXPECT_EQ(stepBridgeCard(), test.sent ? 1 : 0);
    EXPECT_EQ(aiCardState().cardUnit, test.sent ? 0 : -1);
  }

  SCOPED_TRACE("unavailable to the card");
  buildBridge({{.unitType = kUnitTypeSupport, .column = 3, .row = 4}});
  unit(0).canRepairBridge = 1;
  // Marked after the map is built; starting the card leaves the mark alone, so the only unit is
  // passed over.
  aiUnitMarks(0).fAiLeave = 1;
  startCard(1);
  EXPECT_EQ(stepBridgeCard(), 0);
}

TEST_F(CardBridgeTest, TheBridgeOnAHexsideIsTheFirstPlacedOneWithAnEndThere) {
  buildBridge({});
  BridgeRecord unplaced;  // its first end is (0, 0)
  // This end matches the far bank exactly, so index 0 would be found there if a record with its
  // first end at (0, 0) were not skipped.
  unplaced.endColumn2 = kBridgeColumn;
  unplaced.endRow2 = kFarBankRow;
  unplaced.hexside2 = kFarBankSide;
  // Copied before the insertion, after which bridge() would return the unplaced record at the
  // front.
  BridgeRecord second = bridge();
  gameDatabase().bridges.insert(gameDatabase().bridges.begin(), unplaced);
  // The list now holds the unplaced record, the fixture's bridge and its twin. The expected 1
  // shows both that index 0 is skipped and that the first of two equal bridges wins.
  gameDatabase().bridges.push_back(second);
  struct Case {
    int column;
    int row;
    int hexside;
    int16_t bridge;
  };
  for (const Case test : {Case{kBridgeColumn, kBridgeRow, kNearBankSide, 1}, Case{kBridgeColumn, kFarBankRow, kFarBankSide, 1},
                          Case{kBridgeColumn, kBridgeRow, kFarBankSide, -1}, Case{kBridgeColumn, kFarBankRow, kNearBankSide, -1},
                          Case{4, 3, kNearBankSide, -1}, Case{-1, 40, kNearBankSide, -1}}) {
    // Hex and side must fit together: the near bank with the far bank's side gives -1, as does a
    // hex off the map.
    EXPECT_EQ(findBridgeOnHexside(test.column, test.row, test.hexside), test.bridge)
        << test.column << "," << test.row << " side " << test.hexside;
  }
}

TEST_F(CardBridgeTest, AnAreaHexOffTheMapIsPassedBy) {
  buildBridge({});
  startCard(1);
  // The card startCard has just added, the first in its side's list.
  AiOperationRecord& card = gameGlobals().aiSideBlocks[1].operations[0];
  // Put in front so the scan meets it before the banks; stopping there would find nothing.
  card.areaHexes.insert(card.areaHexes.begin(), AiAreaHex{.flags = 0, .column = 200, .row = 200});
  CardBridgeTarget target;
  EXPECT_NE(findBridgeTarget(target, -1), 0);
  EXPECT_EQ(target.column, kBridgeColumn);
}

}  // namespace
}  // namespace vostrel::test
