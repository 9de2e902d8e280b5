/*
 * Covers a session that is not online, and how a session starts and ends. Offline, a send runs the
 * handler before it returns and a poll leaves waiting packets where they are. A newly constructed
 * session is offline, so the first two tests construct one themselves, while the last goes online
 * through seatPlayers because it needs a packet that was really sent.
 */
#include <gtest/gtest.h>

#include "road_test_support.h"
#include "session/reliable/reliable_layer.h"

namespace vostrel::road_tests {

using OfflineRoadTest = OnlineRoadTest;

TEST_F(OfflineRoadTest, AnOrderRunsInsideTheCallAndNothingGoesOut) {
  constructNetworkSession({});
  EXPECT_EQ(getNetworkLastError(), -1);  // the transport stands ready
  // `handled` is shared by all tests and seatPlayers, which would clear it, is not called here.
  handled.clear();

  const std::vector<uint8_t> body = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  sendNetworkMessage(kAllPlayers, 204, body.data(), 10, recordMessage, false, false, true);

  ASSERT_EQ(handled.size(), 1u);
  // The header is type 204 (0xCC) in two bytes, then -1 as slot, sequence and destination in 2 + 4
  // + 4 bytes: an offline message takes no sequence number.
  std::vector<uint8_t> expected = {0xCC, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
  expected.insert(expected.end(), body.begin(), body.end());
  EXPECT_EQ(handled[0], expected);
  EXPECT_EQ(getNetworkLastError(), -1);
  EXPECT_TRUE(transport.sent.empty());
  EXPECT_EQ(networkSession().broadcastBatchLength, 0);
  EXPECT_FALSE(networkSession().batchPending);

  // Offline the poll does nothing, even with something waiting.
  transport.incoming.push_back(ReceivedPeerPacket{.from = 5});
  EXPECT_EQ(pollNetworkSession(recordMessage), -1);
  EXPECT_EQ(transport.incoming.size(), 1u);
  EXPECT_EQ(handled.size(), 1u);
}

TEST_F(OfflineRoadTest, WithoutATransportConstructionLeavesError0) {
  // This has to come before construction, which is where the missing transport is noticed. Error 0
  // is a real error, as -1 stands for none.
  installPeerTransport(nullptr);
  constructNetworkSession({});
  EXPECT_EQ(getNetworkLastError(), 0);
  EXPECT_TRUE(networkSession().offline);
  EXPECT_EQ(networkSession().sendInterval, 100);
  EXPECT_EQ(networkSession().minimumInterval, 70);
  EXPECT_EQ(networkSession().maximumInterval, 120);
}

TEST_F(OfflineRoadTest, DestroyingEndsTheConnectionAndForgetsPackets) {
  seatPlayers({100, 200}, 100, 100);
  networkSession().connectionReady = true;
  const std::vector<uint8_t> body(500, 7);
  // 500 bytes are too many for the batch, so the message leaves at once and takes sequence 1.
  sendNetworkMessage(kAllPlayers, 215, body.data(), 500, recordMessage, false, false, false);
  ASSERT_EQ(getLastSentSequence(), 1);

  destroyNetworkSession();
  EXPECT_FALSE(networkSession().connectionReady);
  EXPECT_EQ(getLastSentSequence(), -1);
}

}  // namespace vostrel::road_tests
