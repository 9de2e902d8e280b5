/*
 * Exercises the session layer with no connection set up, so a message reaches the handler only by
 * local delivery or by a direct call of the dispatcher. Each fixture test starts from a session
 * built anew and an empty list; the handler copies what it is given into that list, and the tests
 * compare its bytes or its size. The last error is a second witness: here it is 0 after
 * construction and -1 once a send has delivered locally. Two further tests check the header's byte
 * layout and the comparison of ids.
 */
#include "session/network_session.h"

#include <gtest/gtest.h>

#include <vector>

namespace vostrel {
namespace {

std::vector<std::vector<uint8_t>> deliveredMessages;

int16_t recordMessage(std::span<const uint8_t> message) {
  deliveredMessages.emplace_back(message.begin(), message.end());
  return 1;
}

class NetworkSessionTest : public ::testing::Test {
protected:
  void SetUp() override {
    deliveredMessages.clear();
    constructNetworkSession(NetworkGuid{1, 2, 3});
  }
};

TEST_F(NetworkSessionTest, IsOfflineWithoutTransportAfterConstruction) {
  EXPECT_TRUE(networkSession().offline);
  EXPECT_EQ(getLocalPlayerSlot(), -1);
  EXPECT_EQ(getNetworkLastError(), 0);
}

TEST_F(NetworkSessionTest, DeliversAnOrderLocallyBeforeReturning) {
  const uint8_t body[] = {0x05, 0x00, 0x07, 0x00};
  sendNetworkMessage(kAllPlayers, 206, body, 4, recordMessage, false, false, true);

  ASSERT_EQ(deliveredMessages.size(), 1u);
  // Low byte first: type 206 is CE 00, then come the sender's slot, the sequence and the
  // destination, each -1, and the body from byte 12.
  const std::vector<uint8_t> expected = {0xCE, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                         0xFF, 0xFF, 0xFF, 0xFF, 0x05, 0x00, 0x07, 0x00};
  EXPECT_EQ(deliveredMessages[0], expected);
  EXPECT_EQ(getNetworkLastError(), -1);
}

TEST_F(NetworkSessionTest, WithoutLocalDeliveryNothingRuns) {
  const uint8_t body[] = {1, 2};
  sendNetworkMessage(kAllPlayers, 210, body, 2, recordMessage, false, false, false);
  EXPECT_TRUE(deliveredMessages.empty());
  EXPECT_EQ(getNetworkLastError(), 0);
}

TEST_F(NetworkSessionTest, BodyLengthsOutsideTheMessageBuildNothing) {
  // One byte past the longest body taken, so that the case of 501 still names bytes that exist;
  // 500 and the header's 12 make 512.
  const std::vector<uint8_t> body(501, 0xAB);
  struct Case {
    int32_t length;
    bool delivered;
  };
  for (const Case& c : {Case{501, false}, Case{-1, false}, Case{500, true}, Case{0, true}}) {
    SCOPED_TRACE(c.length);
    deliveredMessages.clear();
    // Built anew so that a -1 left by one case is not read as the next one's.
    constructNetworkSession({});
    sendNetworkMessage(kAllPlayers, 215, body.data(), c.length, recordMessage, false, false, true);
    EXPECT_EQ(deliveredMessages.size(), c.delivered ? 1u : 0u);
    EXPECT_EQ(getNetworkLastError(), c.delivered ? -1 : 0);
    if (c.delivered) {
      EXPECT_EQ(deliveredMessages[0].size(), 12u + static_cast<size_t>(c.length));
    }
  }
}

TEST_F(NetworkSessionTest, OnlyTheGamesTypesReachTheHandler) {
  struct Case {
    int16_t type;
    bool reachesHandler;
  };
  const Case cases[] = {{0, false}, {1, false},  {2, true},  {3, false},   {5, false}, {6, false},
                        {7, false}, {8, true},   {9, false}, {12, true},   {13, false}, {14, true},
                        {200, true}, {220, true}, {-9, true}, {-10, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    deliveredMessages.clear();
    std::array<uint8_t, 12> message{};
    writeNetworkMessageHeader({.type = c.type}, message);
    // True says only that the header was whole, even for a type kept from the handler.
    EXPECT_TRUE(dispatchNetworkMessage(message, recordMessage));
    EXPECT_EQ(deliveredMessages.size(), c.reachesHandler ? 1u : 0u);
  }
}

TEST_F(NetworkSessionTest, AMessageShorterThanItsHeaderIsRefused) {
  // One byte short of a header, though its type, 206, could be read.
  const std::array<uint8_t, 11> shortMessage{0xCE, 0x00};
  EXPECT_FALSE(dispatchNetworkMessage(shortMessage, recordMessage));
  EXPECT_TRUE(deliveredMessages.empty());
}

TEST(NetworkMessageHeaderTest, ReadsWhatItWrites) {
  const NetworkMessageHeader header{.type = -10, .senderSlot = 3, .sequence = 0x01020304, .destination = -1};
  std::array<uint8_t, 12> bytes{};
  writeNetworkMessageHeader(header, bytes);
  const std::array<uint8_t, 12> expected{0xF6, 0xFF, 0x03, 0x00, 0x04, 0x03, 0x02, 0x01, 0xFF, 0xFF, 0xFF, 0xFF};
  EXPECT_EQ(bytes, expected);
  EXPECT_EQ(readNetworkMessageHeader(bytes), header);
}

TEST(NetworkGuidTest, ComparesAllSixteenBytes) {
  NetworkGuid first{};
  NetworkGuid second{};
  EXPECT_TRUE(isSameGuid(first, second));
  EXPECT_FALSE(isDifferentGuid(first, second));
  second[15] = 1;
  EXPECT_FALSE(isSameGuid(first, second));
  EXPECT_TRUE(isDifferentGuid(first, second));
}

}  // namespace
}  // namespace vostrel
