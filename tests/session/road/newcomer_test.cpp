/*
 * Checks what a session does when the transport reports a new player, from seating to the ways it
 * can be turned down. Each test builds a table with `seat`, which rebuilds the session and puts
 * the reliable handler back, then passes an `arrival` to handleDirectPlaySystemMessage. The
 * outcome is read from three places: the session's table, `handled` for what ran here, and
 * `transport.sent` for what went out. Sequence numbers start again at 1 with each rebuilt session,
 * so the expected headers count from the last `seat`.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "road_test_support.h"
#include "session/reliable/reliable_layer.h"

namespace vostrel::road_tests {

class NewcomerTest : public OnlineRoadTest {
protected:
  void SetUp() override {
    OnlineRoadTest::SetUp();
    seat({100}, 100, 100);
    // Player 300 is listed before it has a seat, paired with 1, the slot it takes when the host
    // sits alone at slot 0.
    transport.acknowledgers = {{300, 1}};
  }

  // Building the session anew forgets the reliable layer's handler.
  static void seat(std::initializer_list<PeerId> ids, PeerId local, PeerId hostId) {
    seatPlayers(ids, local, hostId);
    setReliableHandler(recordMessage);
  }

  // `playerCount` includes the newcomer, so a table of one is in step with 2 and a table of eight
  // with 9.
  static PeerSystemMessage arrival(PeerId id, int32_t playerCount) {
    PeerSystemMessage message{.kind = PeerSystemKind::createPlayer, .player = id, .playerCount = playerCount};
    std::snprintf(message.name.data(), kPeerNameBytes, "Bea");
    return message;
  }

  std::vector<NetworkMessageHeader> sentHeaders() const {
    std::vector<NetworkMessageHeader> headers;
    for (const SentPeerPacket& packet : transport.sent) headers.push_back(*readNetworkMessageHeader(packet.bytes));
    return headers;
  }
};

TEST_F(NewcomerTest, TheHostSeatsANewcomerAndTellsEveryone) {
  handleDirectPlaySystemMessage(arrival(300, 2));

  EXPECT_EQ(getNetworkPlayerCount(), 2);
  EXPECT_EQ(getPlayerIdAtSlot(1), 300);
  EXPECT_EQ(std::string(networkSession().players[1].name.data()), "Bea");
  // Told itself: the table as it stood, then the new seat.
  ASSERT_EQ(handled.size(), 2u);
  EXPECT_EQ(readNetworkMessageHeader(handled[0])->type, 5);
  // The body starts after the 12-byte header and the count follows 288 bytes of table, which puts
  // it at byte 300.
  EXPECT_EQ(handled[0][12 + 288], 1);  // the count without the newcomer
  EXPECT_EQ(readNetworkMessageHeader(handled[1])->type, 0);

  // Out: the batch with the old table, the add-player for all, the sync.
  EXPECT_EQ(sentHeaders(), (std::vector<NetworkMessageHeader>{{13, 0, 1, -1}, {0, 0, 2, -1}, {9, 0, 3, 300}}));
  const std::vector<uint8_t>& batch = transport.sent[0].bytes;
  // A batch opens with 14 bytes, its header and a 2-byte message count. Then come a 2-byte length
  // and the table message of 12 + 292 bytes, 320 in all.
  ASSERT_EQ(batch.size(), 14u + 2 + 12 + 292);
  EXPECT_EQ(batch[16], 5);             // the table inside the batch
  EXPECT_EQ(batch[16 + 12 + 288], 1);  // without the newcomer
  // 0x012C is 300, low byte first, and the name starts right behind the 4-byte id.
  const std::vector<uint8_t> added = {0x2C, 0x01, 0x00, 0x00, 'B', 'e', 'a', 0x00};
  EXPECT_EQ(std::vector<uint8_t>(transport.sent[1].bytes.begin() + 12, transport.sent[1].bytes.begin() + 20), added);
  // The name field fills bytes 16 to 47. The two numbers after it match the new slot, 1, and the
  // new count, 2.
  const std::vector<uint8_t> seatBytes = {0x01, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00};
  EXPECT_EQ(std::vector<uint8_t>(transport.sent[1].bytes.begin() + 48, transport.sent[1].bytes.end()), seatBytes);
  // The sync carries the number sent just before it.
  EXPECT_EQ(std::vector<uint8_t>(transport.sent[2].bytes.begin() + 12, transport.sent[2].bytes.end()),
            (std::vector<uint8_t>{2, 0, 0, 0}));
}

TEST_F(NewcomerTest, ANewcomerOutOfStepWithTheTableIsNotSeated) {
  struct Case {
    int32_t playerCount;
    int32_t error;
  };
  // With one player seated only 2 is in step. `seat` clears `handled` but not `transport.sent`, so
  // the latter must stay empty through the whole loop.
  for (const Case c : {Case{3, 18}, Case{1, 18}, Case{0, 18}}) {
    SCOPED_TRACE(c.playerCount);
    seat({100}, 100, 100);
    handleDirectPlaySystemMessage(arrival(300, c.playerCount));
    EXPECT_EQ(getNetworkLastError(), c.error);
    EXPECT_EQ(getNetworkPlayerCount(), 1);
    EXPECT_TRUE(handled.empty());
    EXPECT_TRUE(transport.sent.empty());
  }

  // A ninth player finds no slot.
  seat({100, 1, 2, 3, 4, 5, 6, 7}, 100, 100);
  // A count of 9 is in step with eight seated, so only the missing slot stops this one.
  handleDirectPlaySystemMessage(arrival(300, 9));
  EXPECT_EQ(getNetworkPlayerCount(), 8);
  EXPECT_TRUE(transport.sent.empty());
}

TEST_F(NewcomerTest, AClosedSessionRefusesTheNewcomerAlone) {
  seat({100, 200}, 100, 100);
  // `seat` builds a new session, so the flag has to be set after it.
  networkSession().closedToNewPlayers = true;
  handleDirectPlaySystemMessage(arrival(300, 3));

  EXPECT_EQ(getNetworkPlayerCount(), 2);
  EXPECT_TRUE(handled.empty());
  EXPECT_EQ(sentHeaders(), (std::vector<NetworkMessageHeader>{{3, 0, 1, 300}}));
  EXPECT_EQ(networkSession().broadcastBatchLength, 0);

  // The newcomer, which knows only the host, leaves on reading it.
  const std::vector<uint8_t> refusal = transport.sent[0].bytes;
  // The same bytes are now read from the other side. Id 300 is not in the list, so seatPlayers
  // assigns no local slot.
  seat({100}, 300, 100);
  networkSession().connectionReady = true;
  dispatchNetworkMessage(refusal, recordMessage);
  EXPECT_EQ(handled.size(), 1u);
  EXPECT_FALSE(networkSession().connectionReady);
  EXPECT_EQ(getNetworkPlayerCount(), 0);
}

TEST_F(NewcomerTest, OnlyTheHostAnswersANewcomer) {
  // This copy is player 200 while 100 hosts. The count of 3 is in step with two seated, so the
  // silence comes from not hosting.
  seat({100, 200}, 200, 100);
  handleDirectPlaySystemMessage(arrival(300, 3));
  EXPECT_EQ(getNetworkPlayerCount(), 2);
  EXPECT_TRUE(transport.sent.empty());
  EXPECT_TRUE(handled.empty());
}

}  // namespace vostrel::road_tests
