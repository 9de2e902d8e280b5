/*
 * Drives supportMove call by call and checks which unit it takes, where that unit is sent and what
 * is done after arrival. A call returns 0 when it did some work and 1 when nothing is left. Work
 * to be done at the destination is stored in the pending move and carried out by the following
 * call, so tests finish the move animation between the two calls.
 */
#include "ai/moves/support/support_move.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "ai/moves/support/support_move_fixture.h"
#include "ai/moves/support/support_position.h"
#include "data/game_database.h"
#include "rules/dice.h"
#include "rules/map/bridges/bridge_hexsides.h"

namespace vostrel::test {
namespace {

constexpr uint8_t kSurrenderingCountry = 0;

// The unit that the last call finished, -1 when it finished none.
int newlyFinished(std::vector<bool>& seen) {
  // Marks every newly finished unit as seen but returns the last one found. If a call finished two
  // units, the order collected by the caller would come out wrong and show it.
  int found = -1;
  for (size_t index = 0; index < seen.size(); ++index) {
    if (!seen[index] && aiUnitMarks(static_cast<int>(index)).aiFinished != 0) {
      seen[index] = true;
      found = static_cast<int>(index);
    }
  }
  return found;
}

// The numbers beside the units are their priorities, taken from high to low: 500, 500, 100, 80,
// 60, 1. Units 4 and 5 tie and keep their list order, which gives 4, 5, 3, 2, 1, 0.
TEST_F(SupportMoveTest, OrdinaryUnitsFirstThenAntiAircraftOtherRolePoliticalAndRepairersLast) {
  // The area is empty: nobody finds a hex, so nobody moves and no follow-up
  // is due; each call takes one unit.
  buildUnits({support(1, 1), support(2, 1), support(3, 1), support(4, 1), support(5, 1), combat(6, 1)});
  // Lets the sub-standard combat unit 5 take part; with a chance of 0 it would be passed over.
  gameDatabase().countries[kSurrenderingCountry].surrenderChance = 5;
  unit(0).canRepairBridge = 1;  // 1
  unit(1).supportAction = 4;    // 60
  unit(2).supportAction = 3;    // 80
  unit(3).supportAction = 2;    // 100: the role outweighs the repairs
  unit(3).canRepairBridge = 1;
  unit(5).troopQuality = 1;  // 500 like the ordinary unit 4, but later in the list
  makeCurrent(operationOver({}), {0, 1, 2, 3, 4, 5});

  std::vector<bool> seen(6, false);
  std::vector<int> order;
  for (int call = 0; call < 6; ++call) {
    EXPECT_EQ(supportMove(), 0);
    order.push_back(newlyFinished(seen));
  }
  EXPECT_EQ(order, (std::vector<int>{4, 5, 3, 2, 1, 0}));
  // With all six units finished the call reports the end and leaves no follow-up behind.
  EXPECT_EQ(supportMove(), 1);
  EXPECT_EQ(pendingMove().pendingUnit, kNoPendingUnit);
}

// The limit of 5 operation points is tried from both sides. A combat unit needs both a troop
// quality below standard and a country that may surrender; the cases take away one condition at a
// time.
TEST_F(SupportMoveTest, OnlySupportUnitsAndCombatUnitsThatMightSurrenderMove) {
  struct Case {
    const char* name;
    std::function<void()> change;
    bool moves;
  };
  const std::vector<Case> cases{
      {"a support unit with 5 operation points", [] { unit(0).operationPoints = 5; }, true},
      {"a support unit with 4 operation points", [] { unit(0).operationPoints = 4; }, false},
      {"a sub-standard combat unit that may surrender",
       [] {
         unit(0).unitType = kUnitTypeCombat;
         unit(0).troopQuality = 1;
       },
       true},
      {"a sub-standard combat unit whose country never surrenders",
       [] {
         unit(0).unitType = kUnitTypeCombat;
         unit(0).troopQuality = 1;
         gameDatabase().countries[kSurrenderingCountry].surrenderChance = 0;
       },
       false},
      {"a combat unit of standard quality",
       [] {
         unit(0).unitType = kUnitTypeCombat;
         unit(0).troopQuality = 2;
       },
       false},
      {"an artillery unit", [] { unit(0).unitType = kUnitTypeArtillery; }, false},
      {"a support unit of another formation", [] { unit(0).formationIndex = -1; }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    buildUnits({support(2, 2)});
    gameDatabase().countries[kSurrenderingCountry].surrenderChance = 5;
    // Cleared so that operationPoints alone decides the cases with 5 and 4 points.
    unit(0).extraOperationPoints = 0;
    makeCurrent(operationOver({{0, 2, 2}}), {0});
    // Applied last, since makeCurrent assigns the formation that one case takes away.
    c.change();
    EXPECT_EQ(supportMove(), c.moves ? 0 : 1);
    EXPECT_EQ(finished(0), c.moves);
  }
}

// The river touches (2, 4) and not the starting hex, so the pontoon can be laid only after the
// walk. The first call orders the move and stores the follow-up, and the second lays the pontoon
// and clears it.
TEST_F(SupportMoveTest, ThePontoonIsLaidFromTheHexTheUnitReachedAtTheNextCall) {
  // The unit attaches and goes to the finished combat unit at (2, 4), past the
  // pontoon site at (2, 3); a river runs south of (2, 4).
  buildUnits({support(2, 2), combat(2, 4)});
  unit(0).supportAction = 1;
  unit(0).refitAttachKind = 1;
  makeCurrent(operationOver({{kPontoonDeployment, 2, 3}, {0, 2, 4}}), {0});
  setEnemyDistance(2, 3, 255);
  addRiver(2, 4, kDirectionSouth);
  finish(1);

  EXPECT_EQ(supportMove(), 0);
  EXPECT_EQ(pendingMove().pendingUnit, 0);
  EXPECT_EQ(pendingMove().pendingResult, FOLLOW_UP_PONTOON);
  EXPECT_EQ(unit(0).pontoonLaid, 0);
  walkTheMove();
  // The second call works from the hex the unit stands on, so the test stops here if it has not
  // arrived.
  ASSERT_EQ(unit(0).row, 4);

  EXPECT_EQ(supportMove(), 0);
  EXPECT_EQ(unit(0).pontoonLaid, 1);
  EXPECT_EQ(pendingMove().pendingUnit, kNoPendingUnit);
  EXPECT_EQ(supportMove(), 1);
}

TEST_F(SupportMoveTest, ABridgeFoundToBlowIsBlownAtTheNextCall) {
  // An intact bridge north of (3, 3), always blown; the enemy 3 hexes away.
  buildUnits({support(3, 3)});
  diceGenerator().diceNeedsSeed = false;
  addRiver(3, 3, kDirectionNorth);
  BridgeRecord bridge = bridgeAcross(3, 3, kDirectionNorth);
  // A chance of 6 needs a die of at least 7 - 6 = 1, which any roll gives, so no seed has to be
  // chosen.
  bridge.blowChance = 6;
  gameDatabase().bridges = {bridge};
  recomputeBridgeHexsides(false);
  unit(0).canAct = 2;
  AiOperationRecord operation = operationOver({{0, 3, 3}});
  operation.bridgeAction = 4;
  makeCurrent(operation, {0});
  // Brings the enemy within the 4 hexes at which bridges may be blown; the fixture's 20 would rule
  // it out.
  setEnemyDistance(3, 3, 3);

  EXPECT_EQ(supportMove(), 0);
  EXPECT_EQ(pendingMove().pendingResult, FOLLOW_UP_BLOW_BRIDGE);
  // The first call only notes the intention, so the bridge is still intact.
  EXPECT_EQ(gameDatabase().bridges[0].blown, 0);
  EXPECT_EQ(supportMove(), 0);
  EXPECT_EQ(gameDatabase().bridges[0].blown, 1);
  EXPECT_EQ(supportMove(), 1);
}

// The total of 33200 exceeds 32767, the most a signed 16-bit number holds. Wrapped around it would
// be -32336, and one of the other hexes would win, so the order to (2, 4) shows that the
// comparison keeps the full value.
TEST_F(SupportMoveTest, AnExitPositionBeyondWhatSixteenBitsHoldIsTakenAndHeld) {
  // The exit at (2, 4), an HQ and artillery park, holds three finished combat
  // units of 4 steps: 30000 + 1200 + 600 + 1000 + 400.
  buildUnits({support(2, 2), combat(2, 4, 4), combat(2, 4, 4), combat(2, 4, 4)});
  makeCurrent(operationOver({{0, 2, 3}, {kExitUnitsHere | kHqPark | kArtilleryPark, 2, 4}, {kExitUnitsHere, 2, 5}}),
              {0});
  OmaRecord& oma = gameDatabase().omas[1][0];
  // The exit counts for the unit because this active record of side 1 lists (2, 4) among its
  // positions. The hex (2, 5) has the same exit flag but is not listed.
  oma.active = 1;
  oma.positionColumn[0] = 2;
  oma.positionRow[0] = 4;
  for (const int other : {1, 2, 3}) finish(other);

  SupportPlacement placement = beginSupportPlacement(0, kSupportOrdinary);
  const SupportHexValue exit = valueSupportHex(placement, 2, 4);
  EXPECT_TRUE(exit.exit);
  EXPECT_EQ(exit.total(), 33200);
  // An exit hex that is no position of the unit's OMA has no activity value.
  const SupportHexValue notOurs = valueSupportHex(placement, 2, 5);
  EXPECT_FALSE(notOurs.exit);
  EXPECT_EQ(notOurs.total(), 600);

  EXPECT_EQ(supportMove(), 0);
  EXPECT_EQ(orderedTarget(), (Target{2, 4}));
  EXPECT_EQ(pendingMove().pendingResult, FOLLOW_UP_EXIT);
  walkTheMove();
  ASSERT_EQ(unit(0).row, 4);
  // Arriving does not yet make the unit hold; the follow-up in the next call does.
  EXPECT_EQ(unit(0).holdPosition, 0);
  EXPECT_EQ(supportMove(), 0);
  EXPECT_EQ(unit(0).holdPosition, 1);
  EXPECT_EQ(supportMove(), 1);
}

// One call finishes unit 0 and in passing deals with the pontoon of unit 1. The pontoon is taken
// up when the hex lacks the pontoon flag and stays when it has it. Unit 1 is not finished by this
// and still has its own turn to come.
TEST_F(SupportMoveTest, AnIdlePontoonIsTakenUpWhileAnotherUnitMoves) {
  struct Case {
    const char* name;
    AiAreaHexFlags pontoonHex;
    uint8_t laidAfter;
  };
  const std::vector<Case> cases{
      {"not a pontoon site", 0, 0},
      {"a pontoon site of the operation", kPontoonDeployment, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    buildUnits({support(2, 2), support(2, 5)});
    unit(1).supportAction = 1;
    unit(1).pontoonLaid = 1;
    makeCurrent(operationOver({{0, 2, 2}, {c.pontoonHex, 2, 5}}), {0, 1});

    EXPECT_EQ(supportMove(), 0);
    EXPECT_TRUE(finished(0));
    EXPECT_FALSE(finished(1));
    EXPECT_EQ(unit(1).pontoonLaid, c.laidAfter);
  }
}

}  // namespace
}  // namespace vostrel::test
