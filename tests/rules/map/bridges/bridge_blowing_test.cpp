#include "rules/map/bridges/bridge_blowing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/game_database.h"
#include "rules/dice.h"
#include "rules/map/bridges/bridge_hexsides.h"
#include "rules/map/control/hex_capture.h"
#include "rules/orders/order_codes.h"
#include "rules/orders/order_pipeline.h"
#include "rules/orders/undo/undo_snapshot.h"
#include "rules/records/order_body_codec.h"
#include "session/network_session.h"
#include "support/games/small_map_builder.h"
#include "support/stand_ins/recording_game_services.h"
#include "support/stand_ins/recording_map_view.h"

using namespace vostrel;
using namespace vostrel::test;

namespace bridge_blowing_test {

namespace {

using BridgeSound = RecordingSound::BridgeSound;
using Request = RecordingMapView::Request;

// Seeds after which the next d6 shows the given face.
constexpr uint32_t kSeedRollsOne = 5;
constexpr uint32_t kSeedRollsThree = 3;
constexpr uint32_t kSeedRollsFour = 1;

// A bridge across the north side of (3, 3), toward (3, 2), held by side 2.
// Unit 0 is a side-1 combat unit on (3, 3).
class BridgeBlowingTest : public ::testing::Test {
protected:
  // Some tests call this again inside a loop to get a fresh bridge, so it must rebuild all the
  // state those tests change.
  void SetUp() override {
    SmallMapLayout layout;
    layout.defaultControl = 2;
    layout.hexsides = {{3, 3, kDirectionNorth, SmallMapSide::kMajorRiver},
                       {3, 3, kDirectionNorth, SmallMapSide::kBridge}};
    layout.units = {{.side = 1, .column = 3, .row = 3, .steps = 2}};
    buildSmallMap(layout);
    BridgeRecord bridge;
    bridge.endColumn = 3;
    bridge.endRow = 3;
    bridge.hexside = kDirectionNorth;
    bridge.endColumn2 = 3;
    bridge.endRow2 = 2;
    bridge.hexside2 = kDirectionSouth;
    // The chance used on entry: a die of 1 to 3 blows the bridge.
    bridge.onCapture = 3;
    bridge.ownerSide = 2;
    gameDatabase().bridges = {bridge};
    // The record alone does not mark the map; this writes the bridge bits onto both hexes.
    recomputeBridgeHexsides(false);
    constructNetworkSession({});
    currentOrderState() = {};
    resetDice();
    // Pinning the clock keeps real time out of the dice. One roll is then made here, before any
    // test sets a seed of its own.
    setDiceClock([] { return 1000; });
    rollDice(1, 6, 0);
  }
  // Order state, undo snapshot, dice and game data are global and outlive the fixture, so they are
  // cleared to keep one test from leaking into the next.
  void TearDown() override {
    currentOrderState() = {};
    undoSnapshot() = {};
    resetDice();
    resetGameGlobals();
  }

  static BridgeRecord& bridge() { return gameDatabase().bridges[0]; }
  static UnitRecord& mover() { return gameDatabase().units[0]; }
  static uint16_t hexside(int column, int row, int direction) {
    // The words for a hex's sides lie in direction order from kHexsidesWord. The pointer is used
    // unchecked, so the hex must be on the map.
    return hexAt(gameDatabase().hexMap, column, row)->words[static_cast<size_t>(kHexsidesWord + direction)];
  }
  // A side is stored twice, once in each of the hexes it divides, and the two copies have to
  // agree.
  static bool isBlownOnBothHexes() {
    return (hexside(3, 3, kDirectionNorth) & kBridgeBlown) != 0 && (hexside(3, 2, kDirectionSouth) & kBridgeBlown) != 0;
  }

  RecordingMapView view;
  RecordingGamePanels panels;
  RecordingSound sound;
  RecordingSession session;
  ScriptedComputerOpponent computer;
};

// The value carries the outcome settled before the order was sent: 9 blows the bridge, 10 is a
// failed charge.
UnitOrderBody blowOrder(int16_t unit, int16_t value) {
  return {.column = 3, .row = 3, .unitIndex = unit, .hexside = kDirectionNorth, .value = value};
}

TEST_F(BridgeBlowingTest, ASuccessfulOrderPostedBlowsTheBridgeBeforeTheCallReturns) {
  mover().carriedSupply = 2;
  mover().entrenchClass = 1;
  // Set to 2 so that the expected 0 shows the action being cleared, not lowered by one.
  mover().canAct = 2;
  undoSnapshot() = {.kind = kUndoStackMove, .available = 1};

  postOrder(kOrderBlowBridge, encodeOrderBody(blowOrder(0, 9)));

  EXPECT_EQ(bridge().blown, 1);
  EXPECT_EQ(bridge().captureTested, 1);
  EXPECT_TRUE(isBlownOnBothHexes());
  EXPECT_EQ(mover().actionBits, 8);
  EXPECT_EQ(mover().canAct, 0);
  EXPECT_EQ(mover().actedMark, 1);
  EXPECT_EQ(mover().entrenchClass, 0);
  EXPECT_EQ(mover().carriedSupply, 1);
  EXPECT_EQ(mover().drewSupply, 1);
  // The earlier stack move can no longer be taken back once the bridge has been blown.
  EXPECT_EQ(undoSnapshot().available, 0);
  // The second flag follows the outcome: true here, false for the failed charge in the next test.
  EXPECT_EQ(sound.bridgeSounds, (std::vector<BridgeSound>{{false, true}}));
  EXPECT_EQ(session.turnEndSaves, 1);
  EXPECT_EQ(view.requests, (std::vector<Request>{{13, 2}, {12, 1}, {5, 1}}));
}

TEST_F(BridgeBlowingTest, AFailedChargeCostsTheActionButLeavesTheBridge) {
  mover().carriedSupply = 1;

  postOrder(kOrderBlowBridge, encodeOrderBody(blowOrder(0, 10)));

  EXPECT_EQ(bridge().blown, 0);
  // A failed charge does not use up the entry test, so a unit entering later can still set the
  // bridge off.
  EXPECT_EQ(bridge().captureTested, 0);
  EXPECT_FALSE(isBlownOnBothHexes());
  EXPECT_EQ(mover().canAct, 0);
  EXPECT_EQ(mover().actionBits, 8);
  EXPECT_EQ(mover().carriedSupply, 0);
  EXPECT_EQ(sound.bridgeSounds, (std::vector<BridgeSound>{{false, false}}));
  EXPECT_EQ(session.turnEndSaves, 1);
}

TEST_F(BridgeBlowingTest, TheBridgeIsFoundFromItsOtherEndToo) {
  executeBlowBridge({.column = 3, .row = 2, .unitIndex = 0, .hexside = kDirectionSouth, .value = 9});

  EXPECT_EQ(bridge().blown, 1);
  EXPECT_TRUE(isBlownOnBothHexes());
}

TEST_F(BridgeBlowingTest, WithNoBridgeAtTheHexsideTheUnitStillSpendsItsActionAndSupply) {
  mover().carriedSupply = 1;

  // The south side of (3, 3) has no bridge. The unit's costs must therefore not depend on the
  // bridge lookup succeeding.
  executeBlowBridge({.column = 3, .row = 3, .unitIndex = 0, .hexside = kDirectionSouth, .value = 9});

  EXPECT_EQ(bridge().blown, 0);
  EXPECT_EQ(mover().canAct, 0);
  EXPECT_EQ(mover().carriedSupply, 0);
}

TEST_F(BridgeBlowingTest, AnOrderWhoseUnitNamesNoneDoesNothing) {
  undoSnapshot() = {.kind = kUndoStackMove, .available = 1};
  // The map holds one unit, so 0 is the sole valid index. These try a negative one, the first past
  // the end and one far beyond.
  for (int16_t unit : {-1, 1, 300}) {
    postOrder(kOrderBlowBridge, encodeOrderBody(blowOrder(unit, 9)));
  }
  EXPECT_EQ(bridge().blown, 0);
  EXPECT_EQ(undoSnapshot().available, 1);
  EXPECT_TRUE(sound.bridgeSounds.empty());
  EXPECT_EQ(session.turnEndSaves, 0);
}

TEST_F(BridgeBlowingTest, AnEnemyBridgeIsBlownOnEntryWhenTheDieIsAtMostItsChance) {
  struct Case {
    std::string name;
    uint32_t seed;
    int expected;
  };
  // Here low dice succeed: with chance 3 a die of 3 blows the bridge and a 4 does not. A stack's
  // deliberate blowing works the other way round, needing a 4 or more at level 3.
  const std::vector<Case> cases = {{"die 1", kSeedRollsOne, 1}, {"die 3", kSeedRollsThree, 1}, {"die 4", kSeedRollsFour, 0}};
  for (const Case& test : cases) {
    // The previous case left captureTested set, which would stop this one before its roll.
    SetUp();
    seedDice(test.seed);

    EXPECT_EQ(checkBridgeBlowOnEntry(0, 3, 3), test.expected) << test.name;

    EXPECT_EQ(bridge().captureTested, 1) << test.name;
    EXPECT_EQ(bridge().blown, test.expected) << test.name;
    EXPECT_EQ(isBlownOnBothHexes(), test.expected == 1) << test.name;
    // The blowing unit is the one that entered.
    EXPECT_EQ(mover().actionBits, test.expected == 1 ? 8 : 0) << test.name;
    // The computer opponent is told when a bridge is blown and hears nothing of a test that
    // failed.
    EXPECT_EQ(computer.bridgeBlownFlags, test.expected == 1 ? std::vector<int16_t>{1} : std::vector<int16_t>{})
        << test.name;
    // The recorder is a fixture member that SetUp leaves alone, so its entries would carry over
    // into the next case.
    computer.bridgeBlownFlags.clear();
  }
}

TEST_F(BridgeBlowingTest, EnteringTheFarEndBlowsTheBridgeByItsFirstEnd) {
  seedDice(kSeedRollsThree);

  EXPECT_EQ(checkBridgeBlowOnEntry(0, 3, 2), 1);

  EXPECT_EQ(bridge().blown, 1);
  EXPECT_TRUE(isBlownOnBothHexes());
}

TEST_F(BridgeBlowingTest, ABridgeIsTestedOnceOnly) {
  seedDice(kSeedRollsFour);
  ASSERT_EQ(checkBridgeBlowOnEntry(0, 3, 3), 0);
  ASSERT_EQ(bridge().captureTested, 1);

  // This seed would blow the bridge if a die were thrown, so the 0 can come only from the test
  // already made.
  seedDice(kSeedRollsOne);
  EXPECT_EQ(checkBridgeBlowOnEntry(0, 3, 3), 0);
  EXPECT_EQ(bridge().blown, 0);
  EXPECT_EQ(diceGenerator().diceState, kSeedRollsOne);  // no die rolled
}

TEST_F(BridgeBlowingTest, BridgesThatAreNeverTested) {
  struct Case {
    std::string name;
    uint8_t ownerSide;
    uint8_t onCapture;
    uint8_t blown;
  };
  // Each case breaks one condition for the roll: an owner other than the entering side, a chance
  // above 0, a bridge still standing.
  const std::vector<Case> cases = {
      {"the entering side's own bridge", 1, 3, 0},
      {"no chance on capture", 2, 0, 0},
      {"already blown", 2, 3, 1},
  };
  for (const Case& test : cases) {
    SetUp();
    bridge().ownerSide = test.ownerSide;
    bridge().onCapture = test.onCapture;
    bridge().blown = test.blown;
    recomputeBridgeHexsides(false);
    seedDice(kSeedRollsOne);

    EXPECT_EQ(checkBridgeBlowOnEntry(0, 3, 3), 0) << test.name;

    // A bridge that is passed over keeps its one test for a later entry that does qualify.
    EXPECT_EQ(bridge().captureTested, 0) << test.name;
    EXPECT_EQ(diceGenerator().diceState, kSeedRollsOne) << test.name;
  }
}

}  // namespace

}  // namespace bridge_blowing_test
