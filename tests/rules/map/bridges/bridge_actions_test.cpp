/*
 * Checks how a stack of units acts on a river crossing, from the question of what it can do,
 * through the choice of a worker, to the order that blows, repairs or lays a pontoon. The steps
 * share the bridge action record, which holds the stack, the hexside and one die per slot, so a
 * test fills it before calling a step directly. The picker also remembers whom it has handed out
 * until it is reset. The command entry point fills the record itself and then runs the step that
 * fits.
 */
#include "rules/map/bridges/bridge_actions.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "rules/map/bridges/bridge_work_fixture.h"

using namespace vostrel;
using namespace vostrel::test;

namespace {

using BridgeActionTest = BridgeWorkTest;

// Indexed by slot, giving the unit in it; -1 marks an empty slot.
constexpr std::array<int16_t, 4> kLeadAndSecond{0, 1, -1, -1};

}  // namespace

TEST_F(BridgeActionTest, WhatAStackCanDoAtTheCrossing) {
  struct Case {
    std::string name;
    Crossing crossing;
    std::function<void()> arrange;
    int hexside;
    // As the cases show, 1 is a repair, 2 a blowing and 5 a pontoon that can be done now. 3 and 4
    // are a repair and a blowing that are barred at present, and 0 means there is nothing to
    // offer.
    int16_t action;
    int16_t chance;  // of a blow
    bool unblowableSide = false;  // the side's bit, set after the rebuild from the records
  };
  const std::vector<Case> cases = {
      {"blow chance 3 with a bonus of 2", {}, [] { unit(0).blowBonus = 2; }, kDirectionNorth, 2, 5},
      {"a bonus of 4 makes it automatic", {}, [] { unit(0).blowBonus = 4; }, kDirectionNorth, 2, 6},
      {"the second unit's bonus does not count", {}, [] { unit(1).blowBonus = 2; }, kDirectionNorth, 2, 3},
      {"unblowable side, the lead may act", {}, [] {}, kDirectionNorth, 0, 0, true},
      {"unblowable side, the lead has acted", {}, [] { unit(0).canAct = 0; }, kDirectionNorth, 4, 0, true},
      {"an enemy alongside stops the blowing", {.enemyAlongside = true}, [] {}, kDirectionNorth, 4, 0},
      {"blown, beside an engineer that may act", {},
       [] {
         bridge().blown = 1;
         unit(0).canRepairBridge = 1;
       },
       kDirectionNorth, 1, 0},
      {"blown, beside an engineer that has acted", {},
       [] {
         bridge().blown = 1;
         unit(0).canRepairBridge = 1;
         unit(0).canAct = 0;
       },
       kDirectionNorth, 3, 0},
      {"blown and beyond repair", {},
       [] {
         bridge().blown = 1;
         bridge().cannotRepair = 1;
         unit(0).canRepairBridge = 1;
       },
       kDirectionNorth, 3, 0},
      {"blown, no engineer", {}, [] { bridge().blown = 1; }, kDirectionNorth, 0, 0},
      {"an HQ lead with an engineer behind it", {.leadType = kUnitTypeHeadquarters},
       [] {
         // The repair flag sits on the second unit, and the answer is 0 just as with no engineer
         // at all: the HQ in the lead does not borrow the ability of the unit behind it.
         bridge().blown = 1;
         unit(1).canRepairBridge = 1;
       },
       kDirectionNorth, 0, 0},
      {"no bridge, a pontoon unit", {.bridge = false, .leadType = kUnitTypeSupport},
       [] { unit(0).supportAction = 1; }, kDirectionNorth, 5, 0},
      {"no bridge, a pontoon unit that has acted", {.bridge = false, .leadType = kUnitTypeSupport},
       [] {
         // A spent pontoon unit gets 0, whereas a spent engineer gets 3 and a spent lead at an
         // unblowable side gets 4.
         unit(0).supportAction = 1;
         unit(0).canAct = 0;
       },
       kDirectionNorth, 0, 0},
      {"no bridge, a combat unit", {.bridge = false}, [] {}, kDirectionNorth, 0, 0},
      {"a pontoon unit looking at every side", {.bridge = false, .leadType = kUnitTypeSupport},
       [] { unit(0).supportAction = 1; }, -1, 5, 0},
      {"a side without a river", {}, [] { unit(0).blowBonus = 2; }, kDirectionSouth, 0, 0},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    build(test.crossing);
    test.arrange();
    // Carries the blown and cannotRepair changes from the bridge record to the hexside bits, so
    // that record and map agree before the question is asked.
    recomputeBridgeHexsides(false);
    // Has to come after the rebuild, which derives this bit from the record's blow chance and
    // would clear it again.
    if (test.unblowableSide) setHexField(cell(3, 3), hexsideField(kDirectionNorth, kBridgeUnblowable), 1);
    // No case expects -1, so a blowing that leaves the chance unwritten is caught.
    int16_t chance = -1;
    EXPECT_EQ(stackBridgeAction(kLeadAndSecond, kNearColumn, kNearRow, test.hexside, chance), test.action);
    // The chance means something only to a blow.
    if (test.action == 2) {
      EXPECT_EQ(chance, test.chance);
    }
  }
}

// A die blows the bridge when it is at least 7 - chance. Level 3 needs a 4, so a 3 fails; level 6
// needs a 1, which leaves no lower face to try. Level 0 would need a 7, so even a 6 fails.
TEST_F(BridgeActionTest, TheChanceLevelSetsTheLowestDieThatBlows) {
  for (int16_t chance = 1; chance <= 6; ++chance) {
    const int16_t lowest = static_cast<int16_t>(7 - chance);
    SCOPED_TRACE(chance);
    EXPECT_TRUE(bridgeBlowSucceeds(lowest, chance));
    EXPECT_TRUE(bridgeBlowSucceeds(6, chance));
    if (lowest > 1) {
      EXPECT_FALSE(bridgeBlowSucceeds(static_cast<int16_t>(lowest - 1), chance));
    }
  }
  EXPECT_FALSE(bridgeBlowSucceeds(6, 0));
}

TEST_F(BridgeActionTest, WorkersArePickedSupportFirstThenTheWeakestCombatUnit) {
  build({.secondType = kUnitTypeSupport});
  // Slots added here are copies of unit 0 as it stands now, before its steps are changed below.
  gameDatabase().units.resize(4, unit(0));
  unit(3).canAct = 1;
  // Scores 500 - top step - its attack - its defence: slot 0 498 (by its top
  // step, not its first), slot 3 498, slot 2 497.
  unit(0).topStepIndex = 1;
  // The 9s belong to step 0 and must be ignored. With top step 1 the score is 500 - 1 - 0 - 1 =
  // 498; read from step 0 it would be 481 and put this unit last.
  unit(0).stepAttack = {9, 0, 0, 0};
  unit(0).stepDefence = {9, 1, 0, 0};
  unit(2).unitType = kUnitTypeCombat;
  unit(2).side = 1;
  unit(2).topStepIndex = 0;
  unit(2).stepAttack = {2, 0, 0, 0};
  unit(2).stepDefence = {1, 0, 0, 0};
  unit(3).topStepIndex = 0;
  unit(3).stepAttack = {1, 0, 0, 0};
  unit(3).stepDefence = {1, 0, 0, 0};
  keepStack({0, 1, 2, 3});

  std::vector<int16_t> slots;
  std::vector<int16_t> workers;
  // Each call passes over the units already handed out, so repeating it walks through the stack in
  // order of preference.
  for (int pick = 0; pick < 5; ++pick) {
    int16_t slot = -2;
    workers.push_back(pickBridgeWorker(kBridgeWorkBlow, slot));
    slots.push_back(slot);
  }
  // Unit 1 leads as the support unit. Units 0 and 3 tie at 498 and the lower slot goes first, then
  // unit 2 follows with 497. The fifth call finds nobody left and reports -1 for the worker and
  // the slot alike.
  EXPECT_EQ(workers, (std::vector<int16_t>{1, 0, 3, 2, -1}));
  EXPECT_EQ(slots, (std::vector<int16_t>{1, 0, 3, 2, -1}));

  // Forgets the earlier picks; without it the next call would again find nobody.
  resetBridgeWorkerPicks();
  int16_t slot = -2;
  EXPECT_EQ(pickBridgeWorker(kBridgeWorkBlow, slot), 1);
}

TEST_F(BridgeActionTest, WhoMayBePickedForEachWork) {
  struct Case {
    std::string name;
    std::function<void()> arrange;
    int work;
    int16_t worker;
  };
  // In the blowing cases the weaker unit 1 would normally be chosen, so an answer of 0 proves that
  // the changed condition rules it out.
  const std::vector<Case> cases = {
      {"pontoons: the first pontoon unit, however strong", [] { unit(1).supportAction = 1; unit(0).supportAction = 1; },
       kBridgeWorkPontoon, 0},
      {"pontoons: nobody without pontoons", [] {}, kBridgeWorkPontoon, -1},
      {"repair: engineers only", [] { unit(0).canRepairBridge = 1; }, kBridgeWorkRepair, 0},
      {"a unit that has acted is passed by", [] { unit(1).canAct = 0; }, kBridgeWorkBlow, 0},
      {"a slot that stays behind is passed by", [] { bridgeActionRecord().stack.movingUnits[1] = -1; },
       kBridgeWorkBlow, 0},
      {"an HQ never works", [] { unit(1).unitType = kUnitTypeHeadquarters; }, kBridgeWorkBlow, 0},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    build({});
    keepStack({0, 1});
    resetBridgeWorkerPicks();
    // Runs after the stack is kept because one case edits that stored stack and its change has to
    // survive.
    test.arrange();
    int16_t slot = -2;
    EXPECT_EQ(pickBridgeWorker(test.work, slot), test.worker);
    EXPECT_EQ(slot, test.worker);
  }
}

TEST_F(BridgeActionTest, AStackBlowsWithTheDieRolledForItsWorkersSlot) {
  struct Case {
    std::string name;
    std::array<int16_t, 4> dice;
    uint8_t leadBonus;
    uint8_t workerBonus;
    bool blown;
  };
  // Unit 0 (two steps) leads; the weaker unit 1 in slot 1 does the work.
  const std::vector<Case> cases = {
      {"the worker's die meets chance 3", {1, 4, 1, 1}, 0, 0, true},
      {"the worker's die misses chance 3", {6, 3, 6, 6}, 0, 0, false},
      {"the lead's bonus raises the chance", {6, 2, 6, 6}, 2, 0, true},
      {"the worker's own bonus does not", {6, 3, 6, 6}, 0, 3, false},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    build({});
    unit(0).blowBonus = test.leadBonus;
    unit(1).blowBonus = test.workerBonus;
    keepStack({0, 1});
    bridgeActionRecord().dice = test.dice;
    // The dice were rolled when the command was given, so carrying out the blowing must not
    // advance the generator.
    const uint32_t diceBefore = diceGenerator().diceState;

    EXPECT_EQ(blowBridgeFromStack(), test.blown ? 1 : 0);

    EXPECT_EQ(bridge().blown, test.blown ? 1 : 0);
    EXPECT_EQ(bothBanksHave(kBridgeBlown), test.blown);
    // The worker pays for the attempt whether or not the bridge goes up, while the lead keeps its
    // action.
    EXPECT_EQ(unit(1).actionBits, 8);
    EXPECT_EQ(unit(0).canAct, 1);
    EXPECT_EQ(diceGenerator().diceState, diceBefore);
  }
}

TEST_F(BridgeActionTest, AOneUnitStackBlowsAutomaticallyWithABonusOfFour) {
  unit(0).blowBonus = 4;
  keepStack({0});
  // Even a 1 is enough: 3 + 4 is held at 6, and 7 - 6 = 1. The lead is its own worker here, so its
  // bonus and its die both apply.
  bridgeActionRecord().dice = {1, 1, 1, 1};

  EXPECT_EQ(blowBridgeFromStack(), 1);
  EXPECT_EQ(bridge().blown, 1);
  EXPECT_EQ(bridge().captureTested, 1);
}

TEST_F(BridgeActionTest, TheCommandRollsADiePerSlotFromTheLastSlotDown) {
  seedDice(77);
  std::array<int16_t, 4> expected{};
  // The test comes before the decrement, so the unsigned slot runs 3, 2, 1, 0 and stops without
  // wrapping. Filling upward would give the same numbers to the wrong slots.
  for (size_t slot = 4; slot-- > 0;) expected[slot] = rollDice(1, 6, 0);
  // Rewinds the generator so the command draws the very sequence just recorded.
  seedDice(77);
  unit(0).canAct = 0;  // nothing can be done: only the dice are kept

  attemptBridgeAction(stackOf({0, 1}), kDirectionNorth);

  EXPECT_EQ(bridgeActionRecord().dice, expected);
  EXPECT_EQ(bridgeActionRecord().hexside, kDirectionNorth);
  EXPECT_EQ(bridgeActionRecord().stack, stackOf({0, 1}));
  EXPECT_EQ(bridge().blown, 0);
  EXPECT_EQ(unit(1).canAct, 1);
}

TEST_F(BridgeActionTest, TheCommandAtARiverWithoutBridgeLaysAPontoonWithItsUndoSnapshot) {
  build({.bridge = false, .secondType = kUnitTypeSupport});
  unit(0).unitType = kUnitTypeSupport;
  unit(0).supportAction = 1;
  unit(1).supportAction = 1;

  attemptBridgeAction(stackOf({0, 1}), kDirectionNorth);

  EXPECT_EQ(undoSnapshot().kind, kUndoLayPontoon);
  // Laying a pontoon changes the hexes on both banks, so the snapshot has to cover two.
  EXPECT_EQ(undoSnapshot().hexCount, 2);
  const UnitOrderBody expected{.column = 3, .row = 3, .unitIndex = 0, .hexside = kDirectionNorth, .value = 11};
  EXPECT_EQ(undoSnapshot().orderBody, expected);
}

TEST_F(BridgeActionTest, NothingIsSentWhenTheStackCannotDoTheWork) {
  struct Case {
    std::string name;
    std::function<int16_t()> attempt;
  };
  const std::vector<Case> cases = {
      {"pontoon without pontoon units", [] { return layPontoonFromStack(); }},
      {"blow with every unit spent",
       [] {
         unit(1).canAct = 0;
         // Takes the lead out of the stack. With unit 1 already spent, no worker remains, although
         // unit 0 itself could still act.
         bridgeActionRecord().stack.movingUnits[0] = -1;
         return blowBridgeFromStack();
       }},
      {"repair of an intact bridge", [] { return repairBridgeFromStack(); }},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    build({});
    keepStack({0, 1});
    // Sixes would satisfy any chance above 0, so a refusal cannot be put down to a bad roll.
    bridgeActionRecord().dice = {6, 6, 6, 6};
    // Serves as a marker: sending an order would replace this snapshot or withdraw it, so finding
    // it unchanged shows that the attempt stopped earlier.
    undoSnapshot() = {.kind = kUndoStackMove, .available = 1};

    EXPECT_EQ(test.attempt(), 0);

    EXPECT_EQ(undoSnapshot().kind, kUndoStackMove);
    EXPECT_EQ(undoSnapshot().available, 1);
    EXPECT_EQ(unit(0).actionBits, 0);
    EXPECT_EQ(unit(1).actionBits, 0);
  }
}
