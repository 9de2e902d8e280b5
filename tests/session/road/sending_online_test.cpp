/*
 * Checks how an online session sends: which messages go out alone, which wait in a batch, which
 * queue when a peer has no room, and how polls pace the batches. Most tests call sendOrder, then
 * look at `transport.sent` for packets, at the batch length for what still waits and at `handled`
 * for what ran here. Time moves only through `clockNow`, so nothing becomes due unless a test
 * advances it, apart from the first poll. Whatever path a message takes, it must leave in the
 * order it was sent.
 */
#include <gtest/gtest.h>

#include "road_test_support.h"
#include "session/connection/connection_test_support.h"
#include "session/road/send_batches.h"

namespace vostrel::road_tests {

class SendingOnlineTest : public OnlineRoadTest {
protected:
  void SetUp() override {
    OnlineRoadTest::SetUp();
    seatPlayers({100, 200}, 100, 100);
    // Player 200 sits at slot 1 and acknowledges what it gets. Without an entry here, packets stay
    // kept for it until its window is full.
    transport.acknowledgers = {{200, 1}};
  }

  void sendOrder(int32_t recipient, int32_t length, bool immediate = false, bool wait = false) {
    // For length 0 the vector is empty and data() may be null, so a send must accept that when
    // there are no bytes.
    const std::vector<uint8_t> body(static_cast<size_t>(length), 0x5A);
    sendNetworkMessage(recipient, 210, body.data(), length, recordMessage, immediate, wait, true);
  }

  // Polls once the send interval has surely passed.
  void pollWhenDue() {
    // 1000 ms is well past 250, the longest interval set in these tests.
    clockNow += 1000;
    pollNetworkSession(recordMessage);
  }

  static NetworkMessageHeader headerOf(const SentPeerPacket& packet) { return *readNetworkMessageHeader(packet.bytes); }
};

TEST_F(SendingOnlineTest, LongUrgentWaitedForMessagesGoAloneTheRestWaitInTheBatch) {
  struct Case {
    int32_t length;
    bool immediate;
    bool wait;
    bool alone;
  };
  // A body of 484 makes a batch of 14 + 2 + 12 + 484 = 512 bytes, the largest that still waits;
  // 485 would make 513 and goes alone. Either flag sends even 4 bytes alone, and an empty body is
  // batched like any other.
  const Case cases[] = {{500, false, false, true}, {485, false, false, true}, {484, false, false, false},
                        {4, false, false, false},  {4, true, false, true},    {4, false, true, true},
                        {0, false, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.length << " immediate " << c.immediate << " wait " << c.wait);
    seatPlayers({100, 200}, 100, 100);
    // seatPlayers clears `handled` but knows nothing of the transport, so packets from the case
    // before are dropped here.
    transport.sent.clear();
    sendOrder(kAllPlayers, c.length, c.immediate, c.wait);

    ASSERT_EQ(handled.size(), 1u);  // delivered here either way
    EXPECT_EQ(getNetworkLastError(), -1);
    if (c.alone) {
      ASSERT_EQ(transport.sent.size(), 1u);
      EXPECT_EQ(transport.sent[0].to, kAllPeers);
      EXPECT_EQ(transport.sent[0].bytes.size(), 12u + static_cast<size_t>(c.length));
      EXPECT_EQ(headerOf(transport.sent[0]), (NetworkMessageHeader{210, 0, 1, -1}));
      EXPECT_EQ(networkSession().broadcastBatchLength, 0);
    } else {
      EXPECT_TRUE(transport.sent.empty());
      EXPECT_EQ(networkSession().broadcastBatchLength, 14 + 2 + 12 + c.length);
      EXPECT_TRUE(networkSession().batchPending);
    }
  }
}

TEST_F(SendingOnlineTest, WhatWasBatchedGoesBeforeAMessageSentAlone) {
  // The short order waits in the batch. The long one cannot join it and pushes it out first, so
  // sequences 1 and 2 follow the order of the calls.
  sendOrder(kAllPlayers, 4);
  sendOrder(kAllPlayers, 500);
  ASSERT_EQ(transport.sent.size(), 2u);
  EXPECT_EQ(headerOf(transport.sent[0]).type, 13);
  EXPECT_EQ(headerOf(transport.sent[0]).sequence, 1);
  EXPECT_EQ(headerOf(transport.sent[1]).type, 210);
  EXPECT_EQ(headerOf(transport.sent[1]).sequence, 2);
}

// Types in the order their handlers were entered. It outlives a test, so a test must clear it
// before use.
std::vector<int16_t> nestedTypes;

int16_t sendFromHandler(std::span<const uint8_t> message) {
  const int16_t type = readNetworkMessageHeader(message)->type;
  nestedTypes.push_back(type);
  // Only a 210 sends again, so the nesting ends after one level. The 211 gets this same handler
  // and is recorded too.
  if (type == 210) {
    const uint8_t body[4] = {};
    sendNetworkMessage(kAllPlayers, 211, body, 4, sendFromHandler, false, false, true);
  }
  return 0;
}

TEST_F(SendingOnlineTest, ASendFromAHandlerGoesAloneAfterTheBatchHoldingItsCause) {
  nestedTypes.clear();
  const uint8_t body[4] = {};
  sendNetworkMessage(kAllPlayers, 210, body, 4, sendFromHandler, false, false, true);

  // The 211 is already recorded, so the inner send ran its handler before the outer call returned.
  EXPECT_EQ(nestedTypes, (std::vector<int16_t>{210, 211}));
  // The 210 has to be in the batch before its handler runs. The inner send then pushes that batch
  // out and follows it, so other players receive the cause before its effect.
  ASSERT_EQ(transport.sent.size(), 2u);
  EXPECT_EQ(headerOf(transport.sent[0]).type, 13);
  EXPECT_EQ(headerOf(transport.sent[1]).type, 211);
  // Back at the outer level, a send waits in the batch again.
  sendOrder(kAllPlayers, 4);
  EXPECT_EQ(transport.sent.size(), 2u);
}

TEST_F(SendingOnlineTest, TheHostsMessageToItselfIsNeverSent) {
  // On the host this address means itself, so the message only runs here. The second call shows
  // that the immediate and wait flags do not change that.
  sendOrder(kSessionHost, 500);
  sendOrder(kSessionHost, 4, true, true);
  EXPECT_TRUE(transport.sent.empty());
  EXPECT_EQ(networkSession().broadcastBatchLength, 0);
  EXPECT_EQ(handled.size(), 2u);

  // Elsewhere the same message goes to the host's id.
  seatPlayers({100, 200}, 200, 100);
  transport.acknowledgers = {{100, 0}};
  sendOrder(kSessionHost, 4, true);
  ASSERT_EQ(transport.sent.size(), 1u);
  // The header carries the sender's slot, 1, and the host's real id, 100, in place of the
  // kSessionHost value.
  EXPECT_EQ(headerOf(transport.sent[0]), (NetworkMessageHeader{210, 1, 1, 100}));
}

TEST_F(SendingOnlineTest, AMessageForOnePlayerIsBatchedForAllAndTheBatchGoesBefore500Bytes) {
  // Each order takes 2 + 12 + 150 = 164 bytes in the batch. Two give 14 + 328 = 342, and a third
  // would give 506, so the first two leave and the third opens a new batch.
  for (int i = 0; i < 3; ++i) sendOrder(200, 150);

  // Two messages of 162 bytes fill 342; a third would pass 500.
  ASSERT_EQ(transport.sent.size(), 1u);
  EXPECT_EQ(transport.sent[0].to, kAllPeers);
  const std::vector<uint8_t>& batch = transport.sent[0].bytes;
  ASSERT_EQ(batch.size(), 342u);
  // In order: type 13, slot 0, sequence 1, destination -1, a count of 2 and the first length, 0xA2
  // or 162. Then the inner header: type 210 (0xD2), slot 0, and -1 for both sequence and
  // destination, as only the batch is numbered. 0x5A is the first body byte.
  const std::vector<uint8_t> head = {0x0D, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF,
                                     0xFF, 0xFF, 0x02, 0x00, 0xA2, 0x00, 0xD2, 0x00, 0x00, 0x00,
                                     0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x5A};
  EXPECT_EQ(std::vector<uint8_t>(batch.begin(), batch.begin() + 29), head);
  // The second entry starts at 14 + 2 + 162 = 178 with its own length.
  EXPECT_EQ(batch[178], 0xA2);
  EXPECT_EQ(networkSession().broadcastBatchLength, 14 + 164);
}

// Player 200 takes nothing in until 1,024 packets are kept for it. The
// sends after that still run here at once, wait in the sender's queue and go
// out in the order they were sent once 200 acknowledges; while one waits,
// a later message that the batch could take waits behind it.
TEST_F(SendingOnlineTest, ASendTheWindowHasNoRoomForWaitsInOrderAndIsNeverLost) {
  transport.acknowledgers.clear();
  // Immediate sends take one packet each, so 1,024 calls fill the window exactly. Batched ones
  // would share packets and leave room.
  for (int i = 0; i < 1024; ++i) sendOrder(kAllPlayers, 4, true);
  transport.sent.clear();
  handled.clear();
  const std::vector<uint8_t> first(500, 0x01);
  const std::vector<uint8_t> batched(4, 0x02);
  const std::vector<uint8_t> last(4, 0x03);
  // The three sends cover the three paths: too long for the batch, short enough for it, and
  // urgent. All return true although none can leave yet.
  EXPECT_TRUE(sendNetworkMessage(kAllPlayers, 211, first.data(), 500, recordMessage, false, false, true));
  EXPECT_TRUE(sendNetworkMessage(kAllPlayers, 212, batched.data(), 4, recordMessage, false, false, true));
  EXPECT_TRUE(sendNetworkMessage(kAllPlayers, 213, last.data(), 4, recordMessage, true, true, true));
  EXPECT_EQ(handled.size(), 3u) << "each ran here before its send returned";
  EXPECT_TRUE(transport.sent.empty());
  EXPECT_EQ(networkSession().broadcastBatchLength, 0);
  pollWhenDue();
  EXPECT_TRUE(transport.sent.empty()) << "nothing acknowledged, nothing freed";

  // This comes from slot 1 and carries 1024, the last sequence sent, so it acknowledges the whole
  // window at once.
  transport.queuePacket(200, sessionTestMessage(-9, 1, 1024));
  // From here on 200 acknowledges again, so the packets released next do not fill the window anew.
  transport.acknowledgers = {{200, 1}};
  pollWhenDue();
  pollWhenDue();
  pollWhenDue();
  // Sent alone, then the batch holding 212, then 213 alone after it.
  std::vector<std::pair<int16_t, int32_t>> sent;
  // Packets with a type of 0 or below are left out, so only orders and batches are compared.
  for (const SentPeerPacket& packet : transport.sent)
    if (headerOf(packet).type > 0) sent.emplace_back(headerOf(packet).type, headerOf(packet).sequence);
  // The numbers go on from 1024 without a gap. The 212 has none of its own, as it travels inside
  // the batch numbered 1026.
  EXPECT_EQ(sent, (std::vector<std::pair<int16_t, int32_t>>{{211, 1025}, {13, 1026}, {213, 1027}}));
  EXPECT_EQ(handled.size(), 3u) << "none ran twice";
}

// What waited for room in one session never goes out in the next.
TEST_F(SendingOnlineTest, ANewConnectionForgetsWhatWaitedForRoom) {
  transport.acknowledgers.clear();
  // The first 1,024 fill the window and the last one is left waiting.
  for (int i = 0; i < 1025; ++i) sendOrder(kAllPlayers, 4, true);
  EXPECT_EQ(queuedNetworkMessageCount(), 1);
  initNetworkConnection(connection_tests::connectionTo(3, "127.0.0.1:47201"), false);
  EXPECT_EQ(queuedNetworkMessageCount(), 0);
}

TEST_F(SendingOnlineTest, TheIntervalFollowsTheSendQueueBetweenItsBounds) {
  struct Case {
    int32_t queued;
    std::vector<int32_t> intervals;
  };
  // With up to 2 queued the interval drops by 5 a poll, with 3 or 4 it stays, and from 5 it grows
  // by 5. Starting at 100, the sixth poll reaches 70 and the seventh repeats it to show that the
  // minimum holds.
  const Case cases[] = {{0, {95, 90, 85, 80, 75, 70, 70}},
                        {2, {95, 90, 85, 80, 75, 70, 70}},
                        {3, {100, 100, 100}},
                        {4, {100, 100, 100}},
                        {5, {105, 110, 115}},
                        {40, {105, 110, 115}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.queued);
    seatPlayers({100, 200}, 100, 100);
    networkSession().minimumInterval = 70;
    networkSession().maximumInterval = 250;
    transport.queued = c.queued;
    for (const int32_t interval : c.intervals) {
      pollWhenDue();
      EXPECT_EQ(networkSession().sendInterval, interval);
    }
  }

  // Growing stops at the maximum.
  transport.queued = 9;
  // The last case left the interval at 115, and 27 steps of 5 lead to 250, so 40 polls run well
  // past the point where it must stop.
  for (int i = 0; i < 40; ++i) pollWhenDue();
  EXPECT_EQ(networkSession().sendInterval, 250);
}

TEST_F(SendingOnlineTest, NothingHappensBeforeTheIntervalHasPassed) {
  sendOrder(kAllPlayers, 4);
  pollNetworkSession(recordMessage);  // the first poll is always due
  ASSERT_EQ(transport.sent.size(), 1u);
  ASSERT_EQ(networkSession().sendInterval, 95);

  // The next flush was timed with the 100 in force before the poll cut the interval to 95. It
  // stands at 1100 and the clock must be past it: 1100 is too early, 1101 is due.
  sendOrder(kAllPlayers, 4);
  clockNow += 100;  // the flush was set 100 ms ahead: not past yet
  pollNetworkSession(recordMessage);
  EXPECT_EQ(transport.sent.size(), 1u);
  EXPECT_EQ(networkSession().sendInterval, 95);
  clockNow += 1;
  pollNetworkSession(recordMessage);
  EXPECT_EQ(transport.sent.size(), 2u);
  EXPECT_EQ(networkSession().sendInterval, 90);
}

// The lead changes with each due poll, and if the leading batch is empty the other goes instead.
// Over the five polls that send, the leaders are host, broadcast, host (empty, so the broadcast
// batch goes), broadcast, host.
TEST_F(SendingOnlineTest, TwoPendingBatchesGoOnSuccessiveDuePollsTakingTurnsToLead) {
  // This copy must not be the host, whose messages to itself never leave.
  seatPlayers({100, 200}, 200, 100);
  transport.acknowledgers = {{100, 0}};
  const std::vector<uint8_t> toHost = sessionTestMessage(212, 1, -1, -1, {1, 2});
  // Clears the old packets first, so the list shows only what this one poll sent.
  const auto destinationsAfterPoll = [&] {
    transport.sent.clear();
    pollWhenDue();
    std::vector<int32_t> destinations;
    for (const SentPeerPacket& packet : transport.sent) destinations.push_back(headerOf(packet).destination);
    return destinations;
  };

  const auto fillBoth = [&] {
    // Puts a message straight into the host batch, without a send and without running a handler
    // here.
    queueBatchedMessage(toHost, true);
    sendOrder(kAllPlayers, 4);
  };

  // The host batch leads first.
  fillBoth();
  EXPECT_EQ(destinationsAfterPoll(), (std::vector<int32_t>{100}));
  EXPECT_TRUE(networkSession().batchPending);
  EXPECT_EQ(destinationsAfterPoll(), (std::vector<int32_t>{-1}));
  EXPECT_FALSE(networkSession().batchPending);

  // With the host batch empty, the broadcast batch goes though the host
  // batch leads...
  sendOrder(kAllPlayers, 4);
  EXPECT_EQ(destinationsAfterPoll(), (std::vector<int32_t>{-1}));

  // ...so the broadcast batch leads next.
  fillBoth();
  EXPECT_EQ(destinationsAfterPoll(), (std::vector<int32_t>{-1}));
  EXPECT_EQ(destinationsAfterPoll(), (std::vector<int32_t>{100}));
  EXPECT_TRUE(destinationsAfterPoll().empty());
}

TEST_F(SendingOnlineTest, APollHandsWhatArrivesToItsHandler) {
  const std::vector<uint8_t> order = sessionTestMessage(204, 1, 7, -1, {9, 9, 9, 9});
  // Sets 7 as the first sequence from player 200, so the order numbered 7 is the next one expected
  // and not one that arrives early.
  transport.firstSequences[200] = 7;
  ReceivedPeerPacket received{.from = 200};
  std::copy(order.begin(), order.end(), received.bytes.begin());
  // The length marks how much of the packet's buffer is filled, here 12 + 4 = 16 bytes.
  received.length = order.size();
  transport.incoming.push_back(received);

  EXPECT_EQ(pollNetworkSession(recordMessage), 0);
  ASSERT_EQ(handled.size(), 1u);
  EXPECT_EQ(handled[0], order);
}

}  // namespace vostrel::road_tests
