/*
 * Checks how the computer player sends a unit to a blown bridge and has it repaired.
 * dealWithBridges works over several calls: it answers 0 when it has picked a repairer or sent one
 * on its way, and 1 when the repair is done or nobody can be used. Tests therefore build the
 * bridge, make a formation's operation current and then follow the calls one by one, since the
 * pick made in one call is remembered for the next. A move is finished by stepping its animation,
 * or broken off by clearing it.
 */
#include "ai/phases/bridge_repairs.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <vector>

#include "ai/ai_work_marks.h"
#include "ai/driver/computer_turn_driver.h"
#include "ai/phases/action_cycle.h"
#include "ai/phases/ai_phase_fixture.h"
#include "ai/phases/phase_state.h"
#include "data/game_database.h"
#include "rules/map/movement/move_animation.h"
#include "rules/map/selection/selected_stack.h"

namespace vostrel::test {
namespace {

using Hex = RecordingMapView::Hex;

// A blown bridge from (3, 3) north to (3, 2); the current formation's
// operation marks both ends for bridge action unless told otherwise.
class BridgeRepairTest : public AiPhaseTest {
protected:
  // Every unit may repair here, so a test only has to take the ability away. The pause counter
  // starts at -1, which lets the pause set by a repair show up.
  void buildBridge(std::vector<SmallMapUnit> units) {
    build({.units = std::move(units), .bridge = true});
    for (UnitRecord& record : gameDatabase().units) record.canRepairBridge = 1;
    aiTurnState().pauseCounter = -1;
  }

  // The operation of formation 0 (units listed) with the bridge action; the
  // other units form formation 1.
  void makeCurrent(uint8_t bridgeAction, std::initializer_list<int> members, bool farEndMarked = true) {
    AiOperationRecord operation = defendOperation();
    operation.bridgeAction = bridgeAction;
    // Leaving the far end unmarked makes the near end the only place to work from, so a refusal
    // there is not hidden by a pick on the other bank.
    operation.areaHexes = {
        {.flags = kBridgeActionHere, .column = kBridgeColumn, .row = kBridgeRow},
        {.flags = farEndMarked ? kBridgeActionHere : AiAreaHexFlags{0}, .column = kBridgeColumn, .row = kFarBankRow}};
    const int number = addOperation(operation);
    const int own = addFormation(number, 1, members);
    std::vector<FormationRecord>& formations = gameDatabase().formations;
    FormationRecord others;
    others.side = 1;
    // Units that addFormation did not claim still have formation index -1. They all get the size
    // of the list before the push below, which is the index `others` then takes; pushing first
    // would leave them pointing one past the end.
    for (size_t index = 0; index < gameDatabase().units.size(); ++index) {
      if (unit(static_cast<int>(index)).formationIndex == -1) {
        unit(static_cast<int>(index)).formationIndex = static_cast<int16_t>(formations.size());
      }
    }
    formations.push_back(others);
    makeFormationOperationCurrent(own);
  }

  static BridgeRecord& bridge() { return gameDatabase().bridges[0]; }
  static int16_t sentUnit() { return selectedStack().units[0]; }
  // The cap turns a move that never ends into a failed check in the caller instead of a hang.
  static void walkTheMove() {
    for (int call = 0; call < 10000 && stepMoveAnimation() != kAnimIdle; ++call) {
    }
  }
};

// Unit 0 of the current formation would have to walk from row 6. Unit 1 belongs to the other
// formation but already stands on the end, and is preferred. The first call only picks it, so the
// bridge is still blown and the view has not moved.
TEST_F(BridgeRepairTest, ASupportUnitOnTheEndRepairsOnTheNextCallBeforeAUnitThatMustMove) {
  buildBridge({{.column = 3, .row = 6}, {.unitType = kUnitTypeSupport, .column = kBridgeColumn, .row = kBridgeRow}});
  makeCurrent(1, {0});
  // Recording has to be on for the zero counts below to mean anything.
  turnScriptState().recording = 1;

  EXPECT_EQ(dealWithBridges(1), 0);
  EXPECT_EQ(bridge().blown, 1);
  EXPECT_TRUE(view.centredOn.empty());

  EXPECT_EQ(dealWithBridges(1), 1);
  EXPECT_EQ(bridge().blown, 0);
  EXPECT_EQ(unit(1).canAct, 0);  // the repair was its action
  EXPECT_EQ(unit(0).row, 6);
  EXPECT_EQ(view.centredOn, (std::vector<Hex>{{kBridgeColumn, kBridgeRow}}));
  EXPECT_EQ(countHexes(kTargetHighlight), 1);
  // Together with the count of one, this rules out a highlight on another hex.
  EXPECT_EQ(hexField(cell(kBridgeColumn, kBridgeRow), kTargetHighlight), 1);
  EXPECT_EQ(aiTurnState().pauseCounter, 50);
  // Applied directly: nothing was offered to the turn script.
  EXPECT_EQ(turnScriptState().recordCount, 0);
  EXPECT_EQ(turnScriptState().lastOfferNotRecorded, 0);

  EXPECT_EQ(dealWithBridges(1), 1);  // nothing left to repair
  // The call after the repair also takes away the highlight that the repair left.
  EXPECT_EQ(countHexes(kTargetHighlight), 0);
}

// Answer 0 means the unit was picked, 1 that nobody could be. Action 2 refuses the combat unit
// that action 1 accepts, and actions 0, 3 and 4 pick nobody, not even a support unit. The last
// three cases each change one thing about a combat unit that action 1 would otherwise pick.
TEST_F(BridgeRepairTest, WhoMayRepairFromTheEnd) {
  struct Case {
    const char* name;
    uint8_t bridgeAction;
    std::function<void(UnitRecord&)> change;
    int16_t firstAnswer;
  };
  const std::vector<Case> cases{
      {"everyone: a combat unit", 1, [](UnitRecord&) {}, 0},
      {"with support: a combat unit", 2, [](UnitRecord&) {}, 1},
      {"with support: a support unit", 2, [](UnitRecord& u) { u.unitType = kUnitTypeSupport; }, 0},
      {"everyone: artillery", 1, [](UnitRecord& u) { u.unitType = kUnitTypeArtillery; }, 1},
      {"no repair action", 0, [](UnitRecord& u) { u.unitType = kUnitTypeSupport; }, 1},
      {"blowing", 3, [](UnitRecord& u) { u.unitType = kUnitTypeSupport; }, 1},
      {"blowing too", 4, [](UnitRecord& u) { u.unitType = kUnitTypeSupport; }, 1},
      {"cannot repair bridges", 1, [](UnitRecord& u) { u.canRepairBridge = 0; }, 1},
      {"has acted", 1, [](UnitRecord& u) { u.canAct = 0; }, 1},
      {"other side", 1, [](UnitRecord& u) { u.side = 2; }, 1},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    buildBridge({{.column = kBridgeColumn, .row = kBridgeRow}});
    makeCurrent(test.bridgeAction, {0}, false);
    // Applied after makeCurrent, so the unit turned over to side 2 is still in the current
    // formation and only its own side rules it out.
    test.change(unit(0));
    EXPECT_EQ(dealWithBridges(1), test.firstAnswer);
    // Still blown whatever the answer, because the pick and the repair take separate calls.
    EXPECT_EQ(bridge().blown, 1);
  }
}

TEST_F(BridgeRepairTest, AnEndWatchedByTheEnemyOrShutToTheSearchIsNotUsed) {
  // Each block alone turns away a support unit that stands on the end and would otherwise be
  // picked. In the first, only the hex (4, 3) is told that enemy unit 1 is on top; the unit's own
  // record stays at (7, 7), so it is the map cell that counts.
  const std::vector<std::function<void()>> blocks{
      [] { setTopUnit(cell(4, 3), 1); },  // an enemy alongside
      [] { setHexField(cell(kBridgeColumn, kBridgeRow), kRouteExcluded, 1); },
      [] { cell(kBridgeColumn, kBridgeRow).words[kAiMarkWord] = kHexClassPrimary; },
      [] { aiUnitMarks(0).aiFinished = 1; },
  };
  for (size_t index = 0; index < blocks.size(); ++index) {
    SCOPED_TRACE(index);
    buildBridge({{.unitType = kUnitTypeSupport, .column = kBridgeColumn, .row = kBridgeRow},
                 {.side = 2, .column = 7, .row = 7}});
    makeCurrent(1, {0}, false);
    blocks[index]();
    EXPECT_EQ(dealWithBridges(1), 1);
  }
}

TEST_F(BridgeRepairTest, ARepairerOnItsWayRepairsOnceItStandsOnTheEnd) {
  buildBridge({{.column = kBridgeColumn, .row = 6}});
  makeCurrent(1, {0});
  EXPECT_EQ(dealWithBridges(1), 0);
  EXPECT_EQ(dealWithBridges(1), 0);
  EXPECT_EQ(sentUnit(), 0);
  // A repairer still short of the end with no move under way is dropped, as the next test shows,
  // so the move has to be walked out first.
  walkTheMove();
  ASSERT_EQ(unit(0).row, kBridgeRow);
  EXPECT_EQ(dealWithBridges(1), 1);
  EXPECT_EQ(bridge().blown, 0);
}

// The units stand three and four hexes from the end on row 3, which fixes the order of the picks:
// unit 0, then unit 1.
TEST_F(BridgeRepairTest, ARepairerThatCouldNotMoveIsDroppedForThisBridgeAndTurn) {
  buildBridge({{.column = kBridgeColumn, .row = 6}, {.column = kBridgeColumn, .row = 7}});
  makeCurrent(1, {0, 1});
  EXPECT_EQ(dealWithBridges(1), 0);  // unit 0, the nearer, is chosen
  EXPECT_EQ(dealWithBridges(1), 0);
  ASSERT_EQ(sentUnit(), 0);
  // Clearing the animation before it takes a step leaves the unit on row 6 with no move in
  // progress, which the next call takes as a failure.
  moveAnimation() = MoveAnimation{};  // its move ends where it started
  ASSERT_EQ(unit(0).row, 6);

  EXPECT_EQ(dealWithBridges(1), 0);  // given up: unit 1 is chosen instead
  // Empties the selection, so that unit 1 in the stack below can only have come from the next
  // call.
  resetSelectedStack();
  EXPECT_EQ(dealWithBridges(1), 0);
  EXPECT_EQ(sentUnit(), 1);
  moveAnimation() = MoveAnimation{};

  // Asking twice shows that dropped units stay dropped: unit 0 is not tried again after unit 1.
  EXPECT_EQ(dealWithBridges(1), 1);  // nobody is left to try
  EXPECT_EQ(dealWithBridges(1), 1);
  EXPECT_EQ(bridge().blown, 1);

  // A new turn tries everyone again.
  forgetPendingBridgeRepairer();
  // Forgetting clears the dropped units along with the pending one, so picking starts over at unit
  // 0.
  EXPECT_EQ(dealWithBridges(1), 0);
  EXPECT_EQ(dealWithBridges(1), 0);
  EXPECT_EQ(sentUnit(), 0);
}

// The second argument asks that the unit can still act; a nonzero third argument lifts the demand
// that it belong to the current formation.
TEST_F(BridgeRepairTest, AUnitWorksOnABridgeOnlyWhenReadyWhereAskedAndOfTheCurrentFormation) {
  buildBridge({{.column = 1, .row = 1}, {.column = 2, .row = 1}});
  makeCurrent(1, {0});
  EXPECT_EQ(canUnitWorkOnBridge(0, 1, 0), 1);
  EXPECT_EQ(canUnitWorkOnBridge(1, 1, 0), 0);  // another formation
  EXPECT_EQ(canUnitWorkOnBridge(1, 1, 1), 1);
  unit(0).canAct = 0;
  EXPECT_EQ(canUnitWorkOnBridge(0, 1, 0), 0);
  EXPECT_EQ(canUnitWorkOnBridge(0, 0, 0), 1);
  // On turn 1, a unit due on turn 3 is refused even when readiness is not asked for.
  unit(0).arrivalTurn = 3;
  EXPECT_EQ(canUnitWorkOnBridge(0, 0, 0), 0);
  // Both -1 and 5 lie outside the list of two units and are refused with the other conditions
  // lifted.
  EXPECT_EQ(canUnitWorkOnBridge(-1, 0, 1), 0);
  EXPECT_EQ(canUnitWorkOnBridge(5, 0, 1), 0);
}

}  // namespace
}  // namespace vostrel::test
