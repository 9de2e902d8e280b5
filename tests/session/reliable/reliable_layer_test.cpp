#include "session/reliable/reliable_layer.h"

#include <gtest/gtest.h>

#include <numeric>
#include <optional>
#include <vector>

#include "session/support/fake_peer_transport.h"
#include "session/reliable/reliable_layer_state.h"

namespace vostrel {
namespace {

std::vector<std::vector<uint8_t>> reliableDelivered;
uint32_t reliableTestNow = 0;

int16_t recordReliableDelivery(std::span<const uint8_t> message) {
  reliableDelivered.emplace_back(message.begin(), message.end());
  return 1;
}

uint32_t reliableTestClock() { return reliableTestNow; }

constexpr PeerId kPlayerIds[] = {10, 20, 30};
constexpr int16_t kOrder = 201;

class ReliableLayerTest : public ::testing::Test {
protected:
  void SetUp() override {
    reliableDelivered.clear();
    reliableTestNow = 1000;
    setNetworkClock(reliableTestClock);
    installPeerTransport(&transport);
    constructNetworkSession({});
    resetReliableLayer();
    setReliableHandler(recordReliableDelivery);
    joinAs(0, 3);
  }

  void TearDown() override {
    installPeerTransport(nullptr);
    setNetworkClock(nullptr);
    resetReliableLayer();
    constructNetworkSession({});
  }

  // The first `players` of the three ids in the table, this program at
  // `localSlot`.
  static void joinAs(int32_t localSlot, int32_t players) {
    NetworkSession& session = networkSession();
    session.offline = false;
    session.playerCount = players;
    for (int32_t slot = 0; slot < players; ++slot)
      session.players[static_cast<size_t>(slot)].playerId = kPlayerIds[slot];
    session.localSlot = localSlot;
    session.localPlayerId = kPlayerIds[localSlot];
  }

  void receiveOrder(int16_t slot, int32_t sequence, int32_t destination = -1) {
    transport.queuePacket(kPlayerIds[slot], sessionTestMessage(kOrder, slot, sequence, destination, {0xAB}));
  }

  void receiveAcknowledgement(int16_t slot, int32_t sequence) {
    transport.queuePacket(kPlayerIds[slot], sessionTestMessage(-9, slot, sequence, -1));
  }

  int32_t sendOrder(PeerId destination = kAllPeers) {
    return sendReliablePacket(sessionTestMessage(kOrder, 5, 77, 99, {1, 2, 3}), false, destination);
  }

  static std::vector<int32_t> deliveredSequences() {
    std::vector<int32_t> sequences;
    for (const auto& message : reliableDelivered) sequences.push_back(readNetworkMessageHeader(message)->sequence);
    return sequences;
  }

  static std::vector<int32_t> heldSequences(int32_t slot) {
    std::vector<int32_t> sequences;
    for (const ReorderSlot& held : reliableLayer().reorder[static_cast<size_t>(slot)])
      if (held.used) sequences.push_back(readNetworkMessageHeader(held.packet)->sequence);
    return sequences;
  }

  // Type and number of each packet sent, with the id it went to.
  struct Sent {
    int16_t type;
    int32_t sequence;
    PeerId to;
    friend bool operator==(const Sent&, const Sent&) = default;
  };
  std::vector<Sent> sentPackets() const {
    std::vector<Sent> result;
    for (const SentPeerPacket& packet : transport.sent) {
      const NetworkMessageHeader header = *readNetworkMessageHeader(packet.bytes);
      result.push_back({header.type, header.sequence, packet.to});
    }
    return result;
  }

  FakePeerTransport transport;
};

// Nothing of a player is delivered before the number ahead of its stream is
// known; what arrives earlier waits, unacknowledged and not asked for.
TEST_F(ReliableLayerTest, APlayersStreamStartsOnlyWhereItsFirstNumberIsKnown) {
  struct Arrival {
    int32_t sequence;
    int16_t type = kOrder;
    std::vector<uint8_t> body = {0xAB};
    PeerId destination = -1;
  };
  struct Case {
    const char* what;
    std::optional<int32_t> toldFirst;
    std::vector<Arrival> arrivals;
    std::vector<int32_t> delivered;
    std::vector<Sent> sent;
    int32_t lastDelivered;
  };
  const std::vector<uint8_t> syncAfterEight = {8, 0, 0, 0};
  const std::vector<Case> cases = {
      {"told 7, 7 arrives", 7, {{7}}, {7}, {{-9, 7, 20}}, 7},
      {"told 100000, 100000 arrives", 100000, {{100000}}, {100000}, {{-9, 100000, 20}}, 100000},
      {"told 1, the first lost", 1, {{2}, {3}}, {}, {{-10, 1, 20}}, 0},
      {"told 1, the first two lost, then come", 1, {{3}, {1}, {2}}, {1, 2, 3},
       {{-10, 1, 20}, {-10, 2, 20}, {-9, 1, 20}, {-9, 3, 20}}, 3},
      {"not told", std::nullopt, {{5}, {6}}, {}, {}, -1},
      {"not told, its sync to this program after a later order", std::nullopt,
       {{10}, {9, 9, syncAfterEight, 10}}, {10}, {{-9, 10, 20}}, 10},
      {"not told, its sync to another player", std::nullopt, {{9, 9, syncAfterEight, 30}, {10}}, {}, {}, -1},
      // What was numbered between the sync's word and the sync itself is
      // kept for this program as well.
      {"not told, a sync naming an earlier number", std::nullopt, {{9, 9, {6, 0, 0, 0}, 10}, {8}}, {},
       {{-10, 7, 20}, {-10, 8, 20}}, 6},
      {"not told, a sync after nothing sent", std::nullopt, {{1, 9, {0xFF, 0xFF, 0xFF, 0xFF}, 10}, {2}}, {2},
       {{-9, 1, 20}, {-9, 2, 20}}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    resetReliableLayer();
    setReliableHandler(recordReliableDelivery);
    reliableDelivered.clear();
    transport.sent.clear();
    transport.firstSequences = {{20, c.toldFirst}};
    for (const Arrival& arrival : c.arrivals)
      transport.queuePacket(20, sessionTestMessage(arrival.type, 1, arrival.sequence, arrival.destination, arrival.body));
    pumpReliableLayer();
    EXPECT_EQ(deliveredSequences(), c.delivered);
    EXPECT_EQ(sentPackets(), c.sent);
    EXPECT_EQ(getLastDeliveredSequence(1), c.lastDelivered);
  }
}

TEST_F(ReliableLayerTest, AStartToldAfterThePacketsArrivedDeliversThemAndAsksForTheGap) {
  transport.firstSequences = {{20, std::nullopt}};
  receiveOrder(1, 5);
  receiveOrder(1, 7);
  pumpReliableLayer();
  EXPECT_TRUE(reliableDelivered.empty());
  EXPECT_TRUE(transport.sent.empty());

  transport.firstSequences = {{20, 5}};
  pumpReliableLayer();
  EXPECT_EQ(deliveredSequences(), (std::vector<int32_t>{5}));
  EXPECT_EQ(sentPackets(), (std::vector<Sent>{{-10, 6, 20}, {-9, 5, 20}}));
  receiveOrder(1, 6);
  pumpReliableLayer();
  EXPECT_EQ(deliveredSequences(), (std::vector<int32_t>{5, 6, 7}));
}

// A number given to a packet no one keeps would be a gap that no one fills
// in the stream of a player seated later; a packet no one takes gets none.
TEST_F(ReliableLayerTest, WhatNoOneTakesIsNotSentAndTakesNoNumber) {
  struct Case {
    const char* what;
    int32_t localSlot;
    int32_t players;
    PeerId destination;
    int32_t number;
  };
  for (const Case c : {Case{"unseated, to all", -1, 2, kAllPeers, 0}, Case{"unseated, to one", -1, 2, 300, 0},
                       Case{"alone, to all", 0, 1, kAllPeers, 0}, Case{"alone, a refusal to a newcomer", 0, 1, 300, 1},
                       Case{"with another, to all", 1, 2, kAllPeers, 1}}) {
    SCOPED_TRACE(c.what);
    resetReliableLayer();
    transport.sent.clear();
    joinAs(0, c.players);
    networkSession().localSlot = c.localSlot;
    EXPECT_EQ(sendOrder(c.destination), c.number);
    EXPECT_EQ(transport.sent.size(), c.number == 0 ? 0u : 1u);
    EXPECT_EQ(nextSequenceToSend(), c.number + 1);
  }
}

TEST_F(ReliableLayerTest, PacketsArrivingOutOfOrderAreDeliveredInOrder) {
  for (int32_t sequence : {1, 4, 2, 3}) receiveOrder(2, sequence);
  pumpReliableLayer();

  EXPECT_EQ(deliveredSequences(), (std::vector<int32_t>{1, 2, 3, 4}));
  const std::vector<Sent> expected = {{-9, 1, 30}, {-10, 2, 30}, {-10, 3, 30}, {-9, 2, 30}, {-9, 4, 30}};
  EXPECT_EQ(sentPackets(), expected);
  EXPECT_EQ(getResendRequestCount(2), 2);
  EXPECT_EQ(getLastDeliveredSequence(2), 4);
  // The held packets were freed: the same numbers again are old.
  reliableDelivered.clear();
  receiveOrder(2, 3);
  pumpReliableLayer();
  EXPECT_TRUE(reliableDelivered.empty());
}

TEST_F(ReliableLayerTest, HeldPacketsArrivedBackwardsAreAllDeliveredWithOneAcknowledgement) {
  for (int32_t sequence : {1, 5, 4, 3}) receiveOrder(1, sequence);
  pumpReliableLayer();
  transport.sent.clear();
  receiveOrder(1, 2);
  pumpReliableLayer();

  EXPECT_EQ(deliveredSequences(), (std::vector<int32_t>{1, 2, 3, 4, 5}));
  EXPECT_EQ(sentPackets(), (std::vector<Sent>{{-9, 5, 20}}));
  EXPECT_TRUE(heldSequences(1).empty());
}

TEST_F(ReliableLayerTest, EachMissingNumberIsRequestedOncePerResendInterval) {
  for (int32_t sequence : {1, 5, 3, 5}) receiveOrder(1, sequence);
  pumpReliableLayer();

  EXPECT_EQ(deliveredSequences(), std::vector<int32_t>{1});
  // The later early packets name the same gap: no request goes out again.
  const std::vector<Sent> expected = {{-9, 1, 20}, {-10, 2, 20}, {-10, 3, 20}, {-10, 4, 20}};
  EXPECT_EQ(sentPackets(), expected);

  // A flood of early packets within the interval draws nothing more.
  transport.sent.clear();
  reliableTestNow += 2999;
  for (int i = 0; i < 50; ++i) receiveOrder(1, 6 + i);
  pumpReliableLayer();
  EXPECT_TRUE(sentPackets().empty());
  // Once the interval has passed, the numbers still missing are asked again.
  reliableTestNow += 1;
  receiveOrder(1, 60);
  pumpReliableLayer();
  EXPECT_EQ(sentPackets(), (std::vector<Sent>{{-10, 2, 20}, {-10, 4, 20}, {-10, 56, 20}, {-10, 57, 20},
                                              {-10, 58, 20}, {-10, 59, 20}}));

  receiveOrder(1, 2);
  receiveOrder(1, 4);
  pumpReliableLayer();
  std::vector<int32_t> expectedDelivered(55);
  std::iota(expectedDelivered.begin(), expectedDelivered.end(), 1);
  EXPECT_EQ(deliveredSequences(), expectedDelivered);
}

TEST_F(ReliableLayerTest, PacketFarAheadAsksForAtMostAPlayersHeldSlotsOfNumbers) {
  receiveOrder(1, 1);
  receiveOrder(1, 2000000000);
  pumpReliableLayer();
  const std::vector<Sent> sent = sentPackets();
  ASSERT_EQ(sent.size(), 257u);
  EXPECT_EQ(sent[1], (Sent{-10, 2, 20}));
  EXPECT_EQ(sent[256], (Sent{-10, 257, 20}));
  EXPECT_EQ(heldSequences(1), std::vector<int32_t>{2000000000});
}

TEST_F(ReliableLayerTest, OldOrRepeatedPacketIsAcknowledgedNotDelivered) {
  for (int32_t sequence : {1, 2, 2, 1}) receiveOrder(1, sequence);
  pumpReliableLayer();

  EXPECT_EQ(deliveredSequences(), (std::vector<int32_t>{1, 2}));
  const std::vector<Sent> expected = {{-9, 1, 20}, {-9, 2, 20}, {-9, 2, 20}, {-9, 2, 20}};
  EXPECT_EQ(sentPackets(), expected);
}

TEST_F(ReliableLayerTest, OnlyTheAddresseeRunsAPacketButAllCountItDelivered) {
  struct Case {
    int32_t destination;
    bool handled;
  };
  for (const Case& c : {Case{-1, true}, Case{10, true}, Case{30, false}, Case{12345, false}}) {
    SCOPED_TRACE(c.destination);
    resetReliableLayer();
    setReliableHandler(recordReliableDelivery);
    reliableDelivered.clear();
    transport.sent.clear();
    receiveOrder(1, 1, c.destination);
    pumpReliableLayer();
    EXPECT_EQ(reliableDelivered.size(), c.handled ? 1u : 0u);
    EXPECT_EQ(getLastDeliveredSequence(1), 1);
    EXPECT_EQ(sentPackets(), (std::vector<Sent>{{-9, 1, 20}}));
  }
}

TEST_F(ReliableLayerTest, UnsequencedPacketIsDropped) {
  // A packet of the player's sent again with its number taken out: run,
  // it would be run twice.
  receiveOrder(1, 1);
  receiveOrder(1, -1);
  receiveOrder(2, -1);
  receiveOrder(2, -7);
  pumpReliableLayer();
  EXPECT_EQ(deliveredSequences(), (std::vector<int32_t>{1}));
  EXPECT_EQ(getLastDeliveredSequence(1), 1);
  EXPECT_EQ(getLastDeliveredSequence(2), -1);
  EXPECT_EQ(sentPackets(), (std::vector<Sent>{{-9, 1, 20}}));
}

TEST_F(ReliableLayerTest, AcknowledgementFromLocalSlotTwoHasItsBytes) {
  joinAs(2, 3);
  receiveOrder(0, 1);
  pumpReliableLayer();

  ASSERT_EQ(transport.sent.size(), 1u);
  EXPECT_EQ(transport.sent[0].from, 30);
  EXPECT_EQ(transport.sent[0].to, 10);
  const std::vector<uint8_t> expected = {0xF7, 0xFF, 0x02, 0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF};
  EXPECT_EQ(transport.sent[0].bytes, expected);
}

TEST_F(ReliableLayerTest, HostilePacketsAreDropped) {
  struct Case {
    const char* what;
    PeerId from;
    std::vector<uint8_t> bytes;
  };
  std::vector<uint8_t> shortPacket = sessionTestMessage(kOrder, 1, 1, -1);
  shortPacket.pop_back();
  const std::vector<Case> cases = {
      {"shorter than a header", 20, shortPacket},
      {"sender slot past the layer's", 20, sessionTestMessage(kOrder, 6, 1, -1)},
      {"negative sender slot", 20, sessionTestMessage(kOrder, -1, 1, -1)},
      {"slot of another player", 20, sessionTestMessage(kOrder, 2, 1, -1)},
      {"sender not in the table", 99, sessionTestMessage(kOrder, 1, 1, -1)},
      {"acknowledgement for another player", 30, sessionTestMessage(-9, 1, 1, -1)},
  };
  sendOrder();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    transport.sent.clear();
    transport.queuePacket(c.from, c.bytes);
    pumpReliableLayer();
    EXPECT_TRUE(reliableDelivered.empty());
    EXPECT_TRUE(transport.sent.empty());
    EXPECT_EQ(getLastDeliveredSequence(1), -1);
  }
  // A length the transport claims past its buffer.
  ReceivedPeerPacket tooLong;
  tooLong.from = 20;
  tooLong.length = 513;
  transport.incoming.push_back(tooLong);
  pumpReliableLayer();
  EXPECT_TRUE(reliableDelivered.empty());
  // The packet kept for slot 1 is still waiting for its acknowledgement.
  reliableTestNow += 3001;
  pumpReliableLayer();
  EXPECT_EQ(sentPackets(), (std::vector<Sent>{{kOrder, 1, kAllPeers}}));
}

TEST_F(ReliableLayerTest, SendNumbersWritesTheHeaderAndSendsToAll) {
  joinAs(1, 3);
  EXPECT_EQ(sendOrder(), 1);
  EXPECT_EQ(sendOrder(30), 2);
  EXPECT_EQ(sendReliablePacket(sessionTestMessage(kOrder, 0, 0, 0), true, kAllPeers), -1);
  EXPECT_EQ(sendOrder(), 3);
  EXPECT_EQ(getLastSentSequence(), 3);

  ASSERT_EQ(transport.sent.size(), 4u);
  const std::vector<uint8_t> first = {0xC9, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 1, 2, 3};
  EXPECT_EQ(transport.sent[0].bytes, first);
  EXPECT_EQ(readNetworkMessageHeader(transport.sent[1].bytes)->destination, 30);
  EXPECT_EQ(readNetworkMessageHeader(transport.sent[2].bytes)->sequence, -1);
  for (const SentPeerPacket& packet : transport.sent) {
    EXPECT_EQ(packet.from, 20);
    EXPECT_EQ(packet.to, kAllPeers);
  }
}

TEST_F(ReliableLayerTest, AfterAResetTheFirstNumberIsOne) {
  sendOrder();
  sendOrder();
  receiveOrder(1, 4);
  pumpReliableLayer();
  resetReliableLayer();

  EXPECT_EQ(getLastSentSequence(), -1);
  EXPECT_EQ(getReliableHandler(), nullptr);
  EXPECT_EQ(getLastDeliveredSequence(1), -1);
  EXPECT_EQ(sendOrder(), 1);
  // Nothing of before the reset is kept.
  transport.sent.clear();
  reliableTestNow += 5000;
  pumpReliableLayer();
  EXPECT_EQ(sentPackets(), (std::vector<Sent>{{kOrder, 1, kAllPeers}}));
}

TEST_F(ReliableLayerTest, UnderTwoPlayersNothingIsKeptAndAWaitReturnsAtOnce) {
  joinAs(0, 1);
  const int32_t sequence = sendOrder(300);
  EXPECT_EQ(sequence, 1);
  waitForAcknowledgement(sequence);
  reliableTestNow += 10000;
  pumpReliableLayer();
  EXPECT_EQ(sentPackets(), (std::vector<Sent>{{kOrder, 1, kAllPeers}}));
}

TEST_F(ReliableLayerTest, UnacknowledgedPacketGoesAgainEachTimeMoreThan3000MsPassed) {
  sendOrder();
  struct Step {
    uint32_t now;
    size_t sentSoFar;
  };
  for (const Step& step : {Step{4000, 1}, Step{4001, 2}, Step{7001, 2}, Step{7002, 3}, Step{10003, 4}}) {
    SCOPED_TRACE(step.now);
    reliableTestNow = step.now;
    pumpReliableLayer();
    EXPECT_EQ(transport.sent.size(), step.sentSoFar);
  }
  EXPECT_EQ(transport.sent.back().bytes, transport.sent.front().bytes);
  EXPECT_EQ(transport.sent.back().to, kAllPeers);
}

TEST_F(ReliableLayerTest, ResendTimeHoldsAcrossTheClockWrapping) {
  reliableTestNow = 0xFFFFFF00u;
  sendOrder();
  reliableTestNow = 3000 - 0x100;
  pumpReliableLayer();
  EXPECT_EQ(transport.sent.size(), 1u);
  reliableTestNow = 3001 - 0x100;
  pumpReliableLayer();
  EXPECT_EQ(transport.sent.size(), 2u);
}

TEST_F(ReliableLayerTest, PacketIsFreedOnceEveryOtherPlayerAcknowledgedIt) {
  for (int i = 0; i < 3; ++i) sendOrder();
  reliableTestNow = 1250;
  receiveAcknowledgement(1, 2);
  pumpReliableLayer();
  transport.sent.clear();
  reliableTestNow = 1500;
  receiveAcknowledgement(2, 1);
  receiveAcknowledgement(2, 2);
  pumpReliableLayer();
  waitForAcknowledgement(1);
  waitForAcknowledgement(2);

  reliableTestNow = 5000;
  pumpReliableLayer();
  EXPECT_EQ(sentPackets(), (std::vector<Sent>{{kOrder, 3, kAllPeers}}));
  // Slot 1 has one sample of 250 ms, slot 2 two of 500 ms, in rings of
  // twenty.
  EXPECT_EQ(averageRoundTripTime(1), 12);
  EXPECT_EQ(averageRoundTripTime(2), 50);
}

TEST_F(ReliableLayerTest, RoundTripSamplesFillARingOfTwenty) {
  sendOrder();
  reliableTestNow = 1100;
  receiveAcknowledgement(1, 1);
  pumpReliableLayer();
  EXPECT_EQ(averageRoundTripTime(1), 5);
  // Twenty more samples of 300 ms replace the first.
  reliableTestNow = 1300;
  for (int i = 0; i < 20; ++i) receiveAcknowledgement(1, 1);
  pumpReliableLayer();
  EXPECT_EQ(averageRoundTripTime(1), 300);
  EXPECT_EQ(averageRoundTripTime(2), 0);
}

TEST_F(ReliableLayerTest, WaitPumpsUntilTheAcknowledgementArrives) {
  const int32_t sequence = sendOrder();
  receiveAcknowledgement(1, sequence);
  receiveAcknowledgement(2, sequence);
  waitForAcknowledgement(sequence);
  EXPECT_TRUE(transport.incoming.empty());
}

TEST_F(ReliableLayerTest, AWaitGivesWayBetweenLooksUntilEveryAcknowledgementArrived) {
  const int32_t sequence = sendOrder();
  receiveAcknowledgement(1, sequence);
  receiveAcknowledgement(2, sequence);
  transport.arrivingWhileWaiting = std::move(transport.incoming);
  transport.incoming.clear();
  waitForAcknowledgement(sequence);
  EXPECT_TRUE(transport.arrivingWhileWaiting.empty());
  EXPECT_GE(transport.givenWay, 2);
}

// Player 30 never acknowledges: a wait on it ends once it has lasted the
// silence limit; the host then gives 30 up as a silent player would be, a
// member only stops waiting, as only the host lets a player go.
TEST_F(ReliableLayerTest, AWaitLastsAtMostTheSilenceLimitAndTheHostGivesUpWhoeverOwesIt) {
  for (const bool host : {true, false}) {
    SCOPED_TRACE(host ? "on the host" : "on a member");
    resetReliableLayer();
    joinAs(0, 3);
    networkSession().host = host;
    transport.incoming.clear();
    transport.givenUp.clear();
    transport.acknowledgers = {{20, 1}};
    const int32_t sequence = sendOrder();
    // Every reading of the clock is 100 ms on.
    setNetworkClock([] { return reliableTestNow += 100; });
    const uint32_t start = reliableTestNow;
    waitForAcknowledgement(sequence);
    EXPECT_GE(reliableTestNow - start, 10'000u);
    EXPECT_LE(reliableTestNow - start, 10'500u);
    EXPECT_EQ(transport.givenUp, host ? std::vector<PeerId>{30} : std::vector<PeerId>{});
    pumpReliableLayer();
    EXPECT_EQ(getNetworkPlayerCount(), host ? 2 : 3);
    EXPECT_EQ(findPlayerSlot(30), host ? -1 : 2);
    setNetworkClock(reliableTestClock);
  }
}

TEST_F(ReliableLayerTest, ResendRequestIsAnsweredToTheRequesterAlone) {
  for (int i = 0; i < 3; ++i) sendOrder();
  transport.sent.clear();
  // The requester has sent 24 bytes, enough for the 15 of the order.
  receiveAcknowledgement(2, 1);
  transport.queuePacket(30, sessionTestMessage(-10, 2, 2, -1));
  transport.queuePacket(30, sessionTestMessage(-10, 2, 9, -1));
  pumpReliableLayer();
  EXPECT_EQ(sentPackets(), (std::vector<Sent>{{kOrder, 2, 30}}));
}

TEST_F(ReliableLayerTest, ResendsToAPlayerNeverOutgrowWhatItSentInTheInterval) {
  // A kept packet of 500 bytes, which a flood of 12-byte requests asks for.
  const int32_t sequence =
      sendReliablePacket(sessionTestMessage(kOrder, 0, 0, 0, std::vector<uint8_t>(488, 7)), false, kAllPeers);
  transport.sent.clear();
  for (int i = 0; i < 100; ++i) transport.queuePacket(20, sessionTestMessage(-10, 1, sequence, -1));
  pumpReliableLayer();
  // 1,200 bytes asked: two resends of 500 fit, a third would not.
  EXPECT_EQ(sentPackets(), (std::vector<Sent>{{kOrder, sequence, 20}, {kOrder, sequence, 20}}));

  // The next interval starts a new account: what came before counts no more.
  transport.sent.clear();
  reliableTestNow += 3000;
  for (int i = 0; i < 41; ++i) transport.queuePacket(20, sessionTestMessage(-10, 1, sequence, -1));
  pumpReliableLayer();
  EXPECT_EQ(sentPackets().size(), 0u);
  transport.queuePacket(20, sessionTestMessage(-10, 1, sequence, -1));
  pumpReliableLayer();
  // 504 bytes sent now: one resend.
  EXPECT_EQ(sentPackets(), (std::vector<Sent>{{kOrder, sequence, 20}}));
}

// Player 20 acknowledges nothing: 160 packets go to it and the rest are
// kept for it in number order; once 1,024 are kept the next number's slot
// is still taken and the send fails at once.
TEST_F(ReliableLayerTest, AFullStoreFailsTheSendAtOnceWithoutTakingANumber) {
  joinAs(0, 2);
  for (int i = 0; i < 1024; ++i) ASSERT_EQ(sendOrder(), i + 1);
  EXPECT_EQ(transport.sent.size(), 160u);
  transport.sent.clear();
  // An acknowledgement waiting to be taken in frees nothing until a poll.
  receiveAcknowledgement(1, 1);
  EXPECT_EQ(sendOrder(), -1);
  EXPECT_EQ(transport.givenWay, 0);
  EXPECT_TRUE(transport.sent.empty());
  EXPECT_EQ(getLastSentSequence(), 1024);
  // The next poll takes it in: the next kept packet goes to the player, and
  // the send takes the freed slot with the next number.
  pumpReliableLayer();
  EXPECT_EQ(sentPackets(), (std::vector<Sent>{{kOrder, 161, kAllPeers}}));
  EXPECT_EQ(sendOrder(), 1025);
  EXPECT_EQ(sendOrder(), -1);
  // Without a transport nothing can free a slot either.
  installPeerTransport(nullptr);
  EXPECT_EQ(sendOrder(), -1);
}

// Three players: 20 takes nothing in, 30 acknowledges everything. 20 is
// sent its share of 80 and no more; 30 is sent every packet, alone, once
// 20 is left out. When 20 acknowledges, what waited for it goes in order.
TEST_F(ReliableLayerTest, OnePlayersFullShareHoldsBackOnlyWhatGoesToIt) {
  transport.acknowledgers = {{30, 2}};
  for (int i = 0; i < 100; ++i) {
    sendOrder();
    pumpReliableLayer();
  }
  std::vector<int32_t> toAll;
  std::vector<int32_t> to30;
  std::vector<int32_t> to20;
  const auto sortSends = [&] {
    for (const Sent& each : sentPackets()) {
      if (each.type != kOrder) continue;
      (each.to == kAllPeers ? toAll : each.to == 30 ? to30 : to20).push_back(each.sequence);
    }
    transport.sent.clear();
  };
  sortSends();
  std::vector<int32_t> expectedToAll(80);
  std::iota(expectedToAll.begin(), expectedToAll.end(), 1);
  std::vector<int32_t> expectedTo30(20);
  std::iota(expectedTo30.begin(), expectedTo30.end(), 81);
  EXPECT_EQ(toAll, expectedToAll);
  EXPECT_EQ(to30, expectedTo30);
  EXPECT_TRUE(to20.empty());

  toAll.clear();
  to30.clear();
  receiveAcknowledgement(1, 30);
  pumpReliableLayer();
  sortSends();
  std::vector<int32_t> expectedTo20(20);
  std::iota(expectedTo20.begin(), expectedTo20.end(), 81);
  EXPECT_EQ(to20, expectedTo20);
  EXPECT_TRUE(toAll.empty());
  EXPECT_TRUE(to30.empty());
}

// Player 20 says it is alive but acknowledges nothing, player 30 keeps up:
// once 20 has held its share of the slots (80 with two others) for 10 s it
// is given up, whatever else it does; an acknowledgement starts the count
// again.
TEST_F(ReliableLayerTest, APlayerHoldingItsShareOfTheSlotsForTheSilenceLimitIsGivenUp) {
  transport.acknowledgers = {{30, 2}};
  const auto asHost = [] {
    joinAs(0, 3);
    networkSession().host = true;
  };
  const struct {
    const char* what;
    int sends;
    uint32_t acknowledgedAfterMs;  // 0: never
    uint32_t waitedMs;
    bool givenUp;
  } cases[] = {
      {"below its share", 79, 0, 60'000, false},
      {"its share held a moment less than the limit", 80, 0, 9'999, false},
      {"its share held for the limit", 80, 0, 10'000, true},
      {"an acknowledgement starts the count again", 90, 5'000, 14'999, false},
      {"held the limit after its last acknowledgement", 90, 5'000, 15'000, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    resetReliableLayer();
    asHost();
    transport.incoming.clear();
    transport.givenUp.clear();
    reliableTestNow = 1000;
    for (int i = 0; i < c.sends; ++i) sendOrder();
    pumpReliableLayer();
    if (c.acknowledgedAfterMs != 0) {
      reliableTestNow += c.acknowledgedAfterMs;
      receiveAcknowledgement(1, 5);
      pumpReliableLayer();
      reliableTestNow -= c.acknowledgedAfterMs;
    }
    reliableTestNow += c.waitedMs;
    pumpReliableLayer();
    EXPECT_EQ(transport.givenUp, c.givenUp ? std::vector<PeerId>{20} : std::vector<PeerId>{});
    EXPECT_EQ(transport.givenWay, 0);
  }
  // The transport's word that 20 is gone frees what 30 acknowledged: the
  // slots are there again.
  EXPECT_EQ(getNetworkPlayerCount(), 2);
  for (const OutstandingPacketSlot& slot : reliableLayer().outstanding) EXPECT_FALSE(slot.inUse);

  // Only the host lets a player go: a member holds its packets for 20 as
  // long as it takes.
  resetReliableLayer();
  joinAs(0, 3);
  networkSession().host = false;
  transport.givenUp.clear();
  transport.acknowledgers = {{30, 2}};
  for (int i = 0; i < 100; ++i) sendOrder();
  pumpReliableLayer();
  reliableTestNow += 60'000;
  pumpReliableLayer();
  EXPECT_TRUE(transport.givenUp.empty());
  EXPECT_EQ(getNetworkPlayerCount(), 3);
}

TEST_F(ReliableLayerTest, BusySendsAreTriedAgainUpToTheirLimit) {
  struct Case {
    const char* what;
    bool acknowledgement;
    int busyAnswers;
    int calls;
    bool sent;
  };
  for (const Case& c :
       {Case{"packet goes on the last try", false, 16, 17, true}, Case{"packet given up", false, 17, 17, false},
        Case{"acknowledgement goes on the last try", true, 32, 33, true},
        Case{"acknowledgement given up", true, 40, 33, false}}) {
    SCOPED_TRACE(c.what);
    resetReliableLayer();
    transport.sent.clear();
    transport.sendCalls = 0;
    transport.busyAnswers = c.busyAnswers;
    if (c.acknowledgement) {
      receiveOrder(1, 1);
      pumpReliableLayer();
    } else {
      sendOrder();
    }
    EXPECT_EQ(transport.sendCalls, c.calls);
    EXPECT_EQ(transport.sent.size(), c.sent ? 1u : 0u);
    transport.busyAnswers = 0;
  }
}

TEST_F(ReliableLayerTest, WhenAPlayerLeavesWhatTheRestAcknowledgedIsFreedAndTheRestResent) {
  for (int i = 0; i < 3; ++i) sendOrder(30);
  receiveAcknowledgement(1, 2);
  receiveAcknowledgement(2, 1);
  pumpReliableLayer();
  transport.sent.clear();
  reliableTestNow = 2000;
  transport.queueSystem(PeerSystemKind::destroyPlayer, 30, 2);
  pumpReliableLayer();

  EXPECT_EQ(networkSession().playerCount, 2);
  ASSERT_EQ(sentPackets(), (std::vector<Sent>{{kOrder, 3, kAllPeers}}));
  EXPECT_EQ(readNetworkMessageHeader(transport.sent[0].bytes)->destination, -1);
  // Re-sent now: the next resend is 3000 ms from now.
  transport.sent.clear();
  reliableTestNow = 5000;
  pumpReliableLayer();
  EXPECT_TRUE(transport.sent.empty());
}

TEST_F(ReliableLayerTest, LaterPlayersMoveDownOneSlotWhenAnEarlierOneLeaves) {
  joinAs(2, 3);
  transport.firstSequences = {{10, 5}, {20, 8}};
  sendOrder();
  receiveOrder(0, 5);
  receiveOrder(1, 8);
  receiveOrder(1, 10);
  transport.queuePacket(20, sessionTestMessage(-10, 1, 1, -1));
  pumpReliableLayer();
  EXPECT_EQ(getResendRequestCount(1), 1);
  transport.sent.clear();
  transport.queueSystem(PeerSystemKind::destroyPlayer, 10, 2);
  pumpReliableLayer();

  EXPECT_EQ(getLastDeliveredSequence(0), 8);
  EXPECT_EQ(getLastDeliveredSequence(1), -1);
  EXPECT_EQ(getResendRequestCount(0), 1);
  EXPECT_EQ(getResendRequestCount(1), 0);
  // The kept packet now names this program's new slot.
  ASSERT_EQ(transport.sent.size(), 1u);
  EXPECT_EQ(readNetworkMessageHeader(transport.sent[0].bytes)->senderSlot, 1);
  // The held packet moved with its sender.
  reliableDelivered.clear();
  transport.queuePacket(20, sessionTestMessage(kOrder, 0, 9, -1));
  pumpReliableLayer();
  EXPECT_EQ(deliveredSequences(), (std::vector<int32_t>{9, 10}));
}

// Only what was for the player that left goes to all from now on: a sync
// or a refusal run by every player would move their numbers or end their
// games.
TEST_F(ReliableLayerTest, APacketForAPlayerStillThereKeepsItsAddresseeWhenAnotherLeaves) {
  sendOrder(20);
  sendOrder(30);
  pumpReliableLayer();
  transport.sent.clear();
  transport.queueSystem(PeerSystemKind::destroyPlayer, 30, 2);
  pumpReliableLayer();
  std::vector<int32_t> destinations;
  for (const SentPeerPacket& packet : transport.sent)
    destinations.push_back(readNetworkMessageHeader(packet.bytes)->destination);
  EXPECT_EQ(destinations, (std::vector<int32_t>{20, -1}));
}

TEST_F(ReliableLayerTest, BecomingHostSendsEverythingKeptAgainToAll) {
  sendOrder(20);
  sendOrder();
  receiveAcknowledgement(1, 1);
  receiveAcknowledgement(2, 1);
  pumpReliableLayer();
  transport.sent.clear();
  transport.queueSystem(PeerSystemKind::becameHost, 10, 3);
  pumpReliableLayer();
  EXPECT_TRUE(networkSession().host);
  EXPECT_EQ(sentPackets(), (std::vector<Sent>{{kOrder, 2, kAllPeers}}));
}

TEST_F(ReliableLayerTest, SyncFreesEarlierHeldPacketsAndMovesTheLastDelivered) {
  for (int32_t sequence : {1, 3, 6}) receiveOrder(1, sequence);
  pumpReliableLayer();
  EXPECT_EQ(heldSequences(1), (std::vector<int32_t>{3, 6}));
  syncPeerSequence(1, 5);
  EXPECT_EQ(getLastDeliveredSequence(1), 6);
  EXPECT_EQ(heldSequences(1), std::vector<int32_t>{6});
  syncPeerSequence(1, 2);
  EXPECT_EQ(getLastDeliveredSequence(1), 6);

  reliableDelivered.clear();
  receiveOrder(1, 7);
  pumpReliableLayer();
  EXPECT_EQ(deliveredSequences(), std::vector<int32_t>{7});
  EXPECT_TRUE(heldSequences(1).empty());
}

// Player 20 acknowledges nothing: a cancelled packet no longer takes room
// in its share, so the next kept one goes to it.
TEST_F(ReliableLayerTest, ACancelledPacketFreesItsRoomInTheWindow) {
  joinAs(0, 2);
  for (int i = 0; i < 161; ++i) sendOrder();
  transport.sent.clear();
  cancelOutstandingPacket(1);
  pumpReliableLayer();
  EXPECT_EQ(sentPackets(), (std::vector<Sent>{{kOrder, 161, kAllPeers}}));
}

TEST_F(ReliableLayerTest, CancelledPacketIsNotSentAgain) {
  sendOrder();
  sendOrder();
  cancelOutstandingPacket(1);
  transport.sent.clear();
  reliableTestNow = 9000;
  pumpReliableLayer();
  EXPECT_EQ(sentPackets(), (std::vector<Sent>{{kOrder, 2, kAllPeers}}));
}

TEST_F(ReliableLayerTest, WithoutATransportNothingIsSentOrReceived) {
  installPeerTransport(nullptr);
  receiveOrder(1, 1);
  EXPECT_EQ(sendOrder(), 1);
  pumpReliableLayer();
  waitForAcknowledgement(1);
  EXPECT_TRUE(reliableDelivered.empty());
  EXPECT_TRUE(transport.sent.empty());
  EXPECT_EQ(transport.incoming.size(), 1u);
}

}  // namespace
}  // namespace vostrel
