/*
 * Checks how an order travels from being posted to its effect on the map, the view and the panels.
 * Orders enter through the session, through postOrder or straight through executeOrder, and in
 * each case they have run by the time the call returns. The same order can act differently when it
 * is live, replayed or given by the computer, so several tests run it more than one way and
 * compare the highlights and recorded view calls. The marks for a replayed or computer order last
 * for one order only.
 */
#include "rules/orders/order_pipeline.h"

#include <gtest/gtest.h>

#include "rules/orders/order_codes.h"
#include "rules/orders/order_fixture.h"
#include "rules/records/order_bodies.h"
#include "session/network_session.h"
#include "session/peer_transport.h"

namespace vostrel::test {
namespace {

using Hex = RecordingMapView::Hex;
using Request = RecordingMapView::Request;

// Kept at file scope so that the free function below, passed to the session as its handler, can
// leave the message where the test reads it.
std::vector<uint8_t> postedMessage;

int16_t recordAndExecute(std::span<const uint8_t> message) {
  postedMessage.assign(message.begin(), message.end());
  return executeOrder(message);
}

UnitOrderBody unitOrder(int16_t column, int16_t row, int16_t unit, int16_t value) {
  return {.column = column, .row = row, .unitIndex = unit, .value = value};
}

class OrderPipelineTest : public OrderTest {
protected:
  // Counts over the whole map, so a highlight left behind on an earlier hex is noticed as well.
  static int targetHighlights() {
    return countHexes([](const HexCell& hex) { return hexField(hex, kTargetHighlight) != 0; });
  }
};

TEST_F(OrderPipelineTest, ABattleHexPostedThroughTheSessionIsMarkedWhenTheCallReturns) {
  const BattleHexBody hex{.column = 5, .row = 7};
  const std::vector<uint8_t> body = encodeOrderBody(hex);
  sendNetworkMessage(kAllPlayers, 206, body.data(), static_cast<int32_t>(body.size()), recordAndExecute, false, false,
                     true);

  // The code 206 is 0xCE, stored low byte first. The header fills 12 bytes, and the body follows
  // as two 16-bit values, column 5 and row 7, making 16 bytes in all.
  const std::vector<uint8_t> expected = {0xCE, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                         0xFF, 0xFF, 0xFF, 0xFF, 0x05, 0x00, 0x07, 0x00};
  EXPECT_EQ(postedMessage, expected);
  EXPECT_EQ(hexField(cell(5, 7), kReplayCombatHexMark), 1);
  EXPECT_EQ(getNetworkLastError(), -1);
}

TEST_F(OrderPipelineTest, PostOrderExecutesBeforeReturning) {
  postOrder(206, encodeOrderBody(BattleHexBody{.column = 2, .row = 3}));
  EXPECT_EQ(hexField(cell(2, 3), kReplayCombatHexMark), 1);
}

// A link to a player that takes in nothing: every packet stays kept.
class UnansweringTransport : public PeerTransport {
public:
  // Reports success although nothing ever comes back through receive, so the session gets no sign
  // that a packet arrived.
  PeerSendResult send(PeerId, PeerId, std::span<const uint8_t>) override { return PeerSendResult::sent; }
  std::optional<ReceivedPeerPacket> receive(PeerId) override { return std::nullopt; }
  int32_t sendQueueCount() const override { return 0; }
  std::optional<int32_t> firstSequenceOf(PeerId) override { return 1; }
};

// Online, with every kept slot waiting on the other player, the order still
// runs here before the call returns, and waits to go out once there is room.
TEST_F(OrderPipelineTest, PostOrderExecutesBeforeReturningWhenTheWindowIsFull) {
  UnansweringTransport transport;
  installPeerTransport(&transport);
  NetworkSession& session = networkSession();
  session.offline = false;
  session.playerCount = 2;
  session.players[0].playerId = 1;
  session.players[1].playerId = 2;
  session.localSlot = 0;
  session.localPlayerId = 1;
  const std::vector<uint8_t> filler(4, 0);
  // These sends pass no handler, so they take up slots without executing anything here.
  for (int i = 0; i < 1024; ++i) sendNetworkMessage(kAllPlayers, 250, filler.data(), 4, nullptr, true, false, false);
  // The batch is left too full to take the order without being sent.
  const std::vector<uint8_t> nearlyFull(470, 0);
  sendNetworkMessage(kAllPlayers, 250, nearlyFull.data(), 470, nullptr, false, false, false);

  postOrder(206, encodeOrderBody(BattleHexBody{.column = 4, .row = 6}));
  EXPECT_EQ(hexField(cell(4, 6), kReplayCombatHexMark), 1);
  EXPECT_EQ(queuedNetworkMessageCount(), 1) << "it waits to go out";
  // The transport is a local of this test, so it must be uninstalled before it goes out of scope;
  // the session is then rebuilt so that the online players do not remain.
  installPeerTransport(nullptr);
  constructNetworkSession({});
}

TEST_F(OrderPipelineTest, CodesWithoutAHandlerReturnOneAndChangeNothing) {
  turnScriptState().recording = 1;
  const HexMap before = gameDatabase().hexMap;
  for (int16_t code : {199, 203, 216, 221}) {
    SCOPED_TRACE(code);
    // Set anew for each code, to show that the replay mark is used up even when no handler runs.
    setExecutingRecordedOrder();
    EXPECT_EQ(execute(orderMessage(code, unitOrder(3, 4, 5, 12))), 1);
    EXPECT_EQ(currentOrderState().replayedOrder, 0);
  }
  EXPECT_EQ(gameDatabase().hexMap, before);
  EXPECT_TRUE(view.centredOn.empty());
  // Recording is on, yet an order that is not handled must not enter the script.
  EXPECT_EQ(turnScriptState().recordCount, 0);
  EXPECT_EQ(turnScriptState().lastOfferNotRecorded, 0);
}

TEST_F(OrderPipelineTest, AReplayedUnitOrderMovesTheTargetHighlightAndALiveOneClearsIt) {
  executeReplayed(orderMessage(kOrderReleaseUnit, unitOrder(3, 4, 5, 12)));
  executeReplayed(orderMessage(kOrderReleaseUnit, unitOrder(6, 2, 5, 12)));

  EXPECT_EQ(targetHighlights(), 1);
  EXPECT_EQ(hexField(cell(6, 2), kTargetHighlight), 1);
  // The view is centred on both hexes in turn, while the highlight stays only on the latest. The
  // live order below removes it and adds no third centring.
  EXPECT_EQ(view.centredOn, (std::vector<Hex>{{3, 4}, {6, 2}}));

  execute(orderMessage(kOrderReleaseUnit, unitOrder(7, 7, 5, 12)));
  EXPECT_EQ(targetHighlights(), 0);
  EXPECT_EQ(view.centredOn.size(), 2u);
  EXPECT_EQ(currentOrderState().targetHexMarked, 0);
}

TEST_F(OrderPipelineTest, AMessageShorterThanItsBodyIsDropped) {
  std::vector<uint8_t> message = orderMessage(kOrderInitiateCombat, BattleHexBody{.column = 5, .row = 7});
  // Leaves 3 of the body's 4 bytes. The message is dropped with the same result, 1, as a code
  // without a handler, and the replay mark is still cleared.
  message.pop_back();
  setExecutingRecordedOrder();
  EXPECT_EQ(execute(message), 1);
  EXPECT_FALSE(combatHexShown());
  EXPECT_EQ(currentOrderState().replayedOrder, 0);
  // Two bytes hold the code but not the 12-byte header, so this must be refused before a body is
  // looked for.
  EXPECT_EQ(execute({0xCE, 0x00}), 1);
}

TEST_F(OrderPipelineTest, AReplayedBattleHexOpensAndClosesTheBattleOnScreen) {
  executeReplayed(orderMessage(kOrderInitiateCombat, BattleHexBody{.column = 5, .row = 7}));
  EXPECT_EQ(panels.battlePanelBoxClears, 1);
  EXPECT_EQ(view.centredOn, (std::vector<Hex>{{5, 7}}));
  EXPECT_EQ(screen.screenInvalidations, 1);

  // Set by hand so the check below can tell that closing the battle clears it.
  battleState().battleChanged = 1;
  // A column and row of -1 mean that no hex is in battle, which closes the one opened above.
  executeReplayed(orderMessage(kOrderInitiateCombat, BattleHexBody{.column = -1, .row = -1}));
  EXPECT_FALSE(combatHexShown());
  EXPECT_EQ(battleState().battleChanged, 0);
  // The requests add up over both orders, while the panel box is cleared only on opening and its
  // count stays at 1.
  EXPECT_EQ(view.requests, (std::vector<Request>{{13, 1}, {13, 1}, {2, 1}, {3, 1}, {4, 1}}));
  EXPECT_EQ(screen.screenInvalidations, 2);
  EXPECT_EQ(panels.battlePanelBoxClears, 1);
}

// The counterpart of the replayed case: the mark appears, but the view does not move and the
// screen is not invalidated.
TEST_F(OrderPipelineTest, ALiveBattleHexOnlyMarksTheHex) {
  execute(orderMessage(kOrderInitiateCombat, BattleHexBody{.column = 5, .row = 7}));
  EXPECT_TRUE(combatHexShown());
  EXPECT_EQ(screen.screenInvalidations, 0);
  EXPECT_TRUE(view.centredOn.empty());
}

TEST_F(OrderPipelineTest, TheComputersBattleIsCentredAndAPlayersIsNot) {
  BattleRecord battle;
  clearBattleRecord(battle);
  battle.targetCol = 4;
  battle.targetRow = 6;
  battle.crtNumber = 1;
  battle.columnBase = 1;
  setBits(battle.oddsWord, kDie1, 1);

  execute(orderMessage(kOrderResolveCombat, battle));
  EXPECT_TRUE(view.centredOn.empty());

  // The same record is run again, now with the computer moving and the order marked as its own.
  // Only then is the view centred on the target, and the mark is gone afterwards.
  computer.moving = 1;
  setExecutingAiOrder();
  execute(orderMessage(kOrderResolveCombat, battle));
  EXPECT_EQ(view.centredOn, (std::vector<Hex>{{4, 6}}));
  EXPECT_EQ(panels.stripClears, 1);
  EXPECT_EQ(currentOrderState().computerOrder, 0);
}

TEST_F(OrderPipelineTest, TheComputersFireIsShownAndKeptAsTheLastFire) {
  BombardRecord fire;
  fire.firingUnit = 3;
  fire.targets[0].col = 6;
  fire.targets[0].row = 5;

  execute(orderMessage(kOrderBombard, fire));
  EXPECT_EQ(targetHighlights(), 0);
  BombardRecord shown;
  copyLastBombardRecord(shown);
  // A player's fire leaves the stored record blank; only the computer's fire below replaces it.
  EXPECT_EQ(shown, BombardRecord{});

  computer.moving = 1;
  // Unlike the battle above, the fire is shown without setExecutingAiOrder; that the computer is
  // moving is enough.
  execute(orderMessage(kOrderBombard, fire));
  EXPECT_EQ(hexField(cell(6, 5), kTargetHighlight), 1);
  EXPECT_EQ(view.centredOn, (std::vector<Hex>{{6, 5}}));
  copyLastBombardRecord(shown);
  EXPECT_EQ(shown, fire);
}

}  // namespace
}  // namespace vostrel::test
