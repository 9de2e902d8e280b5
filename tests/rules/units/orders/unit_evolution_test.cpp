/*
 * Checks what happens at the start of a turn to units linked into chains. A member that is due
 * takes over from the unit before it, a merge unit takes over from a whole run of starts, and a
 * partial successor may inherit lost steps; missing supply puts the change off by a turn. The
 * order of the appendLinkedUnit() calls forms the chain, so those calls cannot be swapped freely.
 * A closed unit is recognised by arrival turn 99.
 */
#include "rules/units/orders/unit_evolution.h"

#include <gtest/gtest.h>

#include "rules/units/evolution_fixture.h"

namespace vostrel::test {
namespace {

using EvolveChainTest = EvolutionTest;

// The Axis corps combat unit at (4, 4) starts a chain; its successor is due this turn.
TEST_F(EvolveChainTest, ASuccessorReplacesAChainStartInSupply) {
  const int start = appendLinkedUnit(kCombat, kEvolveStart, 0, 4, 4);
  const int next = appendLinkedUnit(kCombat, kEvolveMember, kTurn);
  const int later = appendLinkedUnit(kCombat, kEvolveMember, 7);
  // The successor must take over this position, while the start it replaces ends at 12.
  unit(start).groupPosition = 2;

  runUnitLinksAtTurnStart();

  EXPECT_EQ(unit(next).column, 4);
  EXPECT_EQ(unit(next).row, 4);
  EXPECT_EQ(unit(next).linkActive, 1);
  EXPECT_EQ(unit(next).arrivalTurn, 0);
  EXPECT_EQ(unit(next).groupPosition, 2);
  EXPECT_EQ(unit(next).operationPoints, unit(next).unitOps);
  // 99 closes the start. The member due on turn 7 keeps its turn, since one run brings in only the
  // successor that is due.
  EXPECT_EQ(unit(start).arrivalTurn, 99);
  EXPECT_EQ(unit(start).groupPosition, 12);
  EXPECT_EQ(unit(start).onMap, 0);
  EXPECT_EQ(unit(later).arrivalTurn, 7);
}

TEST_F(EvolveChainTest, AChainStartOutOfSupplyPostponesItsSuccessorOneTurn) {
  const int start = appendLinkedUnit(kCombat, kEvolveStart, 0, 4, 4);
  const int next = appendLinkedUnit(kCombat, kEvolveMember, kTurn);
  const int later = appendLinkedUnit(kCombat, kEvolveMember, kTurn + 1);
  // Supply is the only thing that differs from a normal takeover, so the start stays active on its
  // hex and the successor moves from this turn to turn 4.
  unit(start).inSupply = 0;

  runUnitLinksAtTurnStart();

  EXPECT_EQ(unit(next).arrivalTurn, 4);
  EXPECT_EQ(unit(next).linkActive, 0);
  EXPECT_EQ(unit(start).linkActive, 1);
  EXPECT_EQ(unit(start).arrivalTurn, 0);
  EXPECT_EQ(unit(start).column, 4);
  // Members behind it come no earlier than the postponed one.
  EXPECT_EQ(unit(later).arrivalTurn, 4);
}

TEST_F(EvolveChainTest, AWithdrawnMemberClosesTheRestOfItsChain) {
  appendLinkedUnit(kCombat, kEvolveStart, 0, 4, 4);
  const int gone = appendLinkedUnit(kCombat, kEvolveMember, 6);
  const int after = appendLinkedUnit(kCombat, kEvolveMember, 8);
  // The withdrawn member is not due yet, but the one behind it can no longer follow and is closed
  // at once instead of waiting for turn 8.
  unit(gone).withdrawn = 1;

  runUnitLinksAtTurnStart();

  EXPECT_EQ(unit(after).arrivalTurn, 99);
  EXPECT_EQ(unit(after).groupPosition, unit(kCombat).groupPosition);
}

TEST_F(EvolveChainTest, AScheduledWithdrawalClosesTheUnit) {
  unit(kCombat).withdrawalTurn = kTurn;
  // Due one turn later, so it must stay in play; this catches a comparison that withdraws units
  // too early.
  unit(kit::kSmallUnitDivisionCombat).withdrawalTurn = kTurn + 1;

  runUnitLinksAtTurnStart();

  EXPECT_EQ(unit(kCombat).arrivalTurn, 99);
  EXPECT_EQ(unit(kCombat).onMap, 0);
  EXPECT_EQ(unit(kit::kSmallUnitDivisionCombat).arrivalTurn, 0);
}

// Three merge starts on (4, 4), (3, 5) and (2, 5) and the merge unit due this turn.
TEST_F(EvolveChainTest, AMergeRunPutsTheTargetOnTheFirstUnitsHexAndClosesTheRun) {
  const int first = appendLinkedUnit(kCombat, kMergeStart, 0, 4, 4);
  const int second = appendLinkedUnit(kCombat, kMergeStart, 0, 3, 5);
  const int third = appendLinkedUnit(kCombat, kMergeStart, 0, 2, 5);
  const int target = appendLinkedUnit(kCombat, kMergeTarget, kTurn);

  EXPECT_TRUE(isFirstUnitOfLinkKind3(first));
  EXPECT_FALSE(isFirstUnitOfLinkKind3(second));
  // Passes over the other two starts of the run and arrives at the merge unit.
  EXPECT_EQ(nextLinkedUnit(first), target);

  runUnitLinksAtTurnStart();

  EXPECT_EQ(unit(target).column, 4);
  EXPECT_EQ(unit(target).row, 4);
  EXPECT_EQ(unit(target).linkActive, 1);
  EXPECT_EQ(unit(target).onMap, 1);
  for (const int start : {first, second, third}) {
    EXPECT_EQ(unit(start).arrivalTurn, 99) << start;
    EXPECT_EQ(unit(start).groupPosition, 12) << start;
    // True for the starts although they are closed, and false for the target that is now in play.
    EXPECT_TRUE(isUnitLinkOpen(start)) << start;
  }
  EXPECT_FALSE(isUnitLinkOpen(target));
}

TEST_F(EvolveChainTest, AMergeRunWhoseFirstUnitIsOutOfSupplyWaitsATurn) {
  const int first = appendLinkedUnit(kCombat, kMergeStart, 0, 4, 4);
  const int second = appendLinkedUnit(kCombat, kMergeStart, 0, 3, 5);
  const int target = appendLinkedUnit(kCombat, kMergeTarget, kTurn);
  // Only the first unit lacks supply, yet the second start waits as well: the run changes over as
  // a whole or not at all.
  unit(first).inSupply = 0;

  runUnitLinksAtTurnStart();

  EXPECT_EQ(unit(target).arrivalTurn, 4);
  EXPECT_EQ(unit(target).linkActive, 0);
  EXPECT_EQ(unit(first).arrivalTurn, 0);
  EXPECT_EQ(unit(second).arrivalTurn, 0);
}

TEST_F(EvolveChainTest, AMergeUnitWithoutARunIsClosed) {
  // Due two turns from now, but with no start before it the unit is closed right away, not when
  // its turn comes.
  const int target = appendLinkedUnit(kCombat, kMergeTarget, kTurn + 2);

  runUnitLinksAtTurnStart();

  EXPECT_EQ(unit(target).arrivalTurn, 99);
  EXPECT_EQ(unit(target).groupPosition, 12);
}

// The partial start has three steps, the top one lost; the member comes with
// `memberSteps` fresh steps.
struct PartialCase {
  int memberSteps;
  StepBytes states;
  uint8_t topStep;
};

class PartialEvolutionTest : public EvolutionTest, public ::testing::WithParamInterface<PartialCase> {};

TEST_P(PartialEvolutionTest, TheNewUnitKeepsTheLostStepsOnlyWithEqualStepCounts) {
  const PartialCase& c = GetParam();
  const int start = appendLinkedUnit(kCombat, kPartialStart, 0, 4, 4);
  // The third step is lost. These states are copied to the member only if it has three steps too.
  unit(start).stepStates = {1, 1, 2, 0};
  unit(start).topStepIndex = 1;
  unit(start).operationPoints = 3;
  unit(start).extraOperationPoints = 9;
  const int member = appendLinkedUnit(kCombat, kPartialMember, kTurn);
  UnitRecord& fresh = unit(member);
  fresh.stepDefence = {};
  fresh.stepStates = {};
  for (int step = 0; step < c.memberSteps; ++step) {
    fresh.stepDefence[static_cast<size_t>(step)] = 4;
    fresh.stepStates[static_cast<size_t>(step)] = 1;
  }
  fresh.topStepIndex = static_cast<uint8_t>(c.memberSteps - 1);
  fresh.hqExtraOps = 2;

  runUnitLinksAtTurnStart();

  EXPECT_EQ(unit(member).stepStates, c.states);
  EXPECT_EQ(unit(member).topStepIndex, c.topStep);
  EXPECT_EQ(unit(member).operationPoints, 3);
  // The start's 9 extra points do not carry over in full: the member ends with 2, its own
  // hqExtraOps, whereas the 3 operation points pass on unchanged.
  EXPECT_EQ(unit(member).extraOperationPoints, 2);
  EXPECT_EQ(unit(member).inSupply, 1);
  EXPECT_EQ(unit(member).suppliedThisTurn, 1);
  EXPECT_EQ(unit(member).canAct, 2);
  EXPECT_EQ(unit(start).arrivalTurn, 99);
}

// Three steps against three: the member takes the states with the lost step and top index 1. Four
// against three: it keeps its own four fresh steps and top index 3.
INSTANTIATE_TEST_SUITE_P(StepCounts, PartialEvolutionTest,
                         ::testing::Values(PartialCase{3, {1, 1, 2, 0}, 1}, PartialCase{4, {1, 1, 1, 1}, 3}));

// A unit at sea that takes over where no lane runs has no lane movement.
TEST_F(EvolveChainTest, AUnitAtSeaTakingOverOffAnyLaneGetsNoOperationPoints) {
  const int old = appendLinkedUnit(kCombat, kEvolveStart, 0, 4, 4);
  const int ship = appendLinkedUnit(kCombat, kEvolveMember, kTurn);
  unit(ship).atSea = 1;
  // A leftover value that the takeover has to overwrite; starting from 0 the check below would
  // prove nothing.
  unit(ship).operationPoints = 5;

  takeOverFrom(ship, old, false);

  EXPECT_EQ(unit(ship).operationPoints, 0);
  EXPECT_EQ(unit(ship).extraOperationPoints, 0);
  EXPECT_EQ(unit(ship).onNavalLane, 0);
  EXPECT_EQ(unit(ship).suppliedThisTurn, 0);
}

}  // namespace
}  // namespace vostrel::test
