/*
 * Checks what each bridge order does once it is carried out, and when the issuing functions refuse
 * to send one. Laying, releasing and repairing change a unit or bridge record, rebuild the bits on
 * both banks and ask for redraws. The issuing functions look at the unit and the hexside first and
 * return 0 without sending when these do not fit. Undo restores records only, so a separate
 * refresh brings the map back into line.
 */
#include "rules/map/bridges/bridge_orders.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/map/bridges/bridge_work_fixture.h"
#include "rules/map/selection/selected_stack.h"

using namespace vostrel;
using namespace vostrel::test;

namespace bridge_orders_test {

namespace {

using BridgeOrdersTest = BridgeWorkTest;
using BridgeSound = RecordingSound::BridgeSound;
using Request = RecordingMapView::Request;

// Compared as a whole list, so the order of the requests matters as well as their number.
const std::vector<Request> kBridgeRedraws{{13, 2}, {12, 1}, {5, 1}};

// The value goes with the kind of order: 8 for a repair and 11 for a pontoon in the tests below.
UnitOrderBody orderAtCrossing(int16_t unit, int16_t value) {
  return {.column = kNearColumn, .row = kNearRow, .unitIndex = unit, .hexside = kDirectionNorth, .value = value};
}

bool hasCongestion(int column, int row, HexField mark) {
  return hexField(*hexAt(gameDatabase().hexMap, column, row), mark) != 0;
}

// Unit 1 as a pontoon unit on a river without a bridge.
UnitRecord& pontoonUnit() {
  UnitRecord& pioneers = gameDatabase().units[1];
  pioneers.unitType = kUnitTypeSupport;
  pioneers.supportAction = 1;
  pioneers.onMap = 1;
  // The three figures differ on purpose: after a release, 7 shows the full allowance being
  // restored, where 5 would be the points left before laying and 2 the extra ones.
  pioneers.unitOps = 7;
  pioneers.operationPoints = 5;
  pioneers.extraOperationPoints = 2;
  pioneers.carriedSupply = 1;
  return pioneers;
}

}  // namespace

TEST_F(BridgeOrdersTest, LayingAPontoonCongestsBothBanksByTheRiversSize) {
  struct Case {
    std::string name;
    SmallMapSide river;
    HexField congestion;
    HexField otherCongestion;
  };
  // The two rows swap the marks, so each case proves that its own mark is set and that the other
  // is not.
  const std::vector<Case> cases = {
      {"major river", SmallMapSide::kMajorRiver, kHeavyCongestionMark, kLightCongestionMark},
      {"minor river", SmallMapSide::kMinorRiver, kLightCongestionMark, kHeavyCongestionMark},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    build({.river = test.river, .bridge = false});
    // Fetched after build, which sets the units up afresh for every case.
    UnitRecord& pioneers = pontoonUnit();
    // The recorders gather calls across cases, and the exact lists below would otherwise include
    // earlier ones.
    sound.bridgeSounds.clear();
    view.requests.clear();

    executeLayPontoon(orderAtCrossing(1, 11));

    EXPECT_TRUE(hasCongestion(kNearColumn, kNearRow, test.congestion));
    EXPECT_TRUE(hasCongestion(kFarColumn, kFarRow, test.congestion));
    EXPECT_FALSE(hasCongestion(kNearColumn, kNearRow, test.otherCongestion));
    EXPECT_FALSE(hasCongestion(kFarColumn, kFarRow, test.otherCongestion));
    EXPECT_TRUE(bothBanksHave(kPontoon));
    EXPECT_EQ(pioneers.pontoonLaid, 1);
    EXPECT_EQ(pioneers.pontoonHexside, kDirectionNorth);
    // Both the normal and the extra points go, so the unit cannot move on after laying.
    EXPECT_EQ(pioneers.operationPoints, 0);
    EXPECT_EQ(pioneers.extraOperationPoints, 0);
    EXPECT_EQ(pioneers.movedThisTurn, 1);
    EXPECT_EQ(pioneers.actionBits, 8);
    EXPECT_EQ(pioneers.canAct, 0);
    EXPECT_EQ(pioneers.carriedSupply, 0);
    EXPECT_EQ(sound.bridgeSounds, (std::vector<BridgeSound>{{true, false}}));
    EXPECT_EQ(view.requests, kBridgeRedraws);
  }
}

TEST_F(BridgeOrdersTest, ReleasingAPontoonGivesTheFullAllowanceBackAndLiftsThePontoon) {
  build({.bridge = false});
  UnitRecord& pioneers = pontoonUnit();
  executeLayPontoon(orderAtCrossing(1, 11));
  ASSERT_TRUE(bothBanksHave(kPontoon));

  // No hexside is given: the side to clear is known from the unit itself.
  executeReleasePontoon({.column = kNearColumn, .row = kNearRow, .unitIndex = 1, .value = 14});

  EXPECT_EQ(pioneers.pontoonLaid, 0);
  // Taken from unitOps, not from the 5 points held before laying. The 2 extra points are not given
  // back.
  EXPECT_EQ(pioneers.operationPoints, 7);
  EXPECT_EQ(pioneers.extraOperationPoints, 0);
  EXPECT_EQ(pioneers.movedThisTurn, 0);
  EXPECT_EQ(hexsideWord(kNearColumn, kNearRow, kDirectionNorth) & kPontoon, 0);
  EXPECT_EQ(hexsideWord(kFarColumn, kFarRow, kDirectionSouth) & kPontoon, 0);
  EXPECT_EQ(hexField(cell(kNearColumn, kNearRow), kPontoonHex), 0);
  // Outside a replay the released unit's stack is picked up, the unit leading.
  EXPECT_EQ(selectedStack().units[0], 1);
}

TEST_F(BridgeOrdersTest, IssuingAReleaseKeepsTheUnitForUndo) {
  build({.bridge = false});
  pontoonUnit().pontoonLaid = 1;

  EXPECT_EQ(issueReleasePontoon(1), 1);
  EXPECT_EQ(undoSnapshot().kind, kUndoReleasePontoon);
  const UnitOrderBody expected{.column = kNearColumn, .row = kNearRow, .unitIndex = 1, .value = 14};
  EXPECT_EQ(undoSnapshot().orderBody, expected);
  // The copy still shows the pontoon laid, so it must be taken before the release is carried out;
  // a later copy would have nothing to restore.
  EXPECT_EQ(undoSnapshot().unitCopy.pontoonLaid, 1);

  // Neither index names a unit, so the call returns 0 instead of reading outside the list.
  EXPECT_EQ(issueReleasePontoon(-1), 0);
  EXPECT_EQ(issueReleasePontoon(40), 0);
}

TEST_F(BridgeOrdersTest, AfterAnUndoThePontoonBitsFollowTheUnitsAgain) {
  build({.bridge = false});
  UnitRecord& pioneers = pontoonUnit();
  // Changes the unit record directly, as restoring a saved unit would, and leaves the map bits out
  // of date for the refresh to correct.
  pioneers.pontoonLaid = 1;
  pioneers.pontoonHexside = kDirectionNorth;

  refreshBridgeAfterUndo();
  EXPECT_TRUE(bothBanksHave(kPontoon));
  EXPECT_EQ(view.requests, kBridgeRedraws);

  // The refresh has to remove bits as well as add them, since undoing a laid pontoon takes it away
  // again.
  pioneers.pontoonLaid = 0;
  refreshBridgeAfterUndo();
  EXPECT_EQ(hexsideWord(kNearColumn, kNearRow, kDirectionNorth) & kPontoon, 0);
  EXPECT_EQ(hexsideWord(kFarColumn, kFarRow, kDirectionSouth) & kPontoon, 0);
}

TEST_F(BridgeOrdersTest, RepairingMendsTheBridgeAndCostsTheEngineersTurn) {
  build({.river = SmallMapSide::kMajorRiver});
  bridge().blown = 1;
  recomputeBridgeHexsides(false);
  unit(0).carriedSupply = 1;
  undoSnapshot() = {.kind = kUndoStackMove, .available = 1};

  executeRepairBridge(orderAtCrossing(0, 8));

  EXPECT_EQ(bridge().blown, 0);
  EXPECT_TRUE(bothBanksHave(kBridge));
  EXPECT_FALSE(bothBanksHave(kBridgeBlown));
  // Repair work clogs both banks by the river's size, just as laying a pontoon does: heavy for
  // this major river.
  EXPECT_TRUE(hasCongestion(kNearColumn, kNearRow, kHeavyCongestionMark));
  EXPECT_TRUE(hasCongestion(kFarColumn, kFarRow, kHeavyCongestionMark));
  EXPECT_EQ(unit(0).actionBits, 8);
  EXPECT_EQ(unit(0).canAct, 0);
  EXPECT_EQ(unit(0).carriedSupply, 0);
  // A repair withdraws the earlier undo, whereas laying or releasing a pontoon from a stack or a
  // unit keeps a snapshot of its own.
  EXPECT_EQ(undoSnapshot().available, 0);
  EXPECT_EQ(sound.bridgeSounds, (std::vector<BridgeSound>{{true, false}}));
}

TEST_F(BridgeOrdersTest, ARepairWhereNoBridgeIsFoundStillSpendsTheUnit) {
  bridge().blown = 1;
  recomputeBridgeHexsides(false);

  // The bridge crosses the north side, so a lookup on the south side finds none. The unit still
  // loses its action, but there is no sound and no congestion.
  executeRepairBridge({.column = kNearColumn, .row = kNearRow, .unitIndex = 0, .hexside = kDirectionSouth, .value = 8});

  EXPECT_EQ(bridge().blown, 1);
  EXPECT_EQ(unit(0).canAct, 0);
  EXPECT_TRUE(sound.bridgeSounds.empty());
  EXPECT_FALSE(hasCongestion(kNearColumn, kNearRow, kLightCongestionMark));
}

TEST_F(BridgeOrdersTest, BodiesNamingNoUnitOrNoSideAreDropped) {
  struct Case {
    std::string name;
    void (*execute)(const UnitOrderBody&);
    UnitOrderBody body;
  };
  // A side outside 0 to 5 drops the order entirely. That differs from a real side without a
  // bridge, where the unit still pays.
  const std::vector<Case> cases = {
      {"repair by no unit", executeRepairBridge, orderAtCrossing(-1, 8)},
      {"repair by a unit past the list", executeRepairBridge, orderAtCrossing(3, 8)},
      {"repair across side 6", executeRepairBridge, {.column = 3, .row = 3, .unitIndex = 0, .hexside = 6, .value = 8}},
      {"pontoon by no unit", executeLayPontoon, orderAtCrossing(-1, 11)},
      {"pontoon across side -2", executeLayPontoon, {.column = 3, .row = 3, .unitIndex = 1, .hexside = -2, .value = 11}},
      {"release by a unit past the list", executeReleasePontoon, orderAtCrossing(300, 14)},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    build({});
    // Gives a wrongly accepted repair something to change; with an intact bridge it could go
    // unnoticed.
    bridge().blown = 1;
    recomputeBridgeHexsides(false);
    // Comparing whole units also catches a dropped order that still charges an action, supply or
    // movement.
    const std::vector<UnitRecord> unitsBefore = gameDatabase().units;
    view.requests.clear();

    test.execute(test.body);

    EXPECT_EQ(gameDatabase().units, unitsBefore);
    EXPECT_EQ(bridge().blown, 1);
    EXPECT_TRUE(view.requests.empty());
  }
}

TEST_F(BridgeOrdersTest, TheComputersBlowingRollsOnlyWhereThereIsABridge) {
  // An unchanged state proves that the bridge is looked up before the die is thrown, so a refused
  // call does not shift later rolls.
  const uint32_t diceBefore = diceGenerator().diceState;
  EXPECT_EQ(issueBlowBridge(0, kDirectionSouth, 6), 0);
  EXPECT_EQ(diceGenerator().diceState, diceBefore);
  EXPECT_EQ(unit(0).canAct, 1);

  EXPECT_EQ(issueBlowBridge(0, kDirectionNorth, 6), 1);
  EXPECT_EQ(bridge().blown, 1);
  EXPECT_EQ(unit(0).actionBits, 8);
}

TEST_F(BridgeOrdersTest, TheComputersRepairIsSentOnlyWhereThereIsABridge) {
  EXPECT_EQ(issueRepairBridge(0, kDirectionSouth), 0);
  EXPECT_EQ(issueRepairBridge(-1, kDirectionNorth), 0);
  // The bridge is intact here and the order still goes out: this call asks only for a valid unit
  // and a bridge at the side. repairBridgeFromStack, in contrast, returns 0 for an intact bridge.
  EXPECT_EQ(issueRepairBridge(0, kDirectionNorth), 1);
}

}  // namespace bridge_orders_test
