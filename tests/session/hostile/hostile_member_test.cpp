// Members of a network game that turn hostile, or are let go: one that
// says it is alive but never acknowledges, one whose packets come again
// without their numbers, and a joiner the host lets go. No poll or send of
// the host waits on them, counted by the times the host's transport is
// asked to give way, never by the clock; the session's clock is the test's.

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <numeric>
#include <optional>
#include <stdexcept>
#include <thread>
#include <vector>

#include "session/connection/connection_test_support.h"
#include "session/connection/network_connection.h"
#include "session/hostile/hostile_host.h"
#include "session/network_message.h"
#include "session/network_session.h"
#include "session/peer/peer_service.h"
#include "session/road/system_bodies.h"
#include "session/support/fake_peer_transport.h"

using namespace vostrel;
using namespace vostrel::hostile_tests;

namespace {

constexpr int16_t kOrderCode = 201;

uint32_t memberTestNow = 0;
uint32_t memberTestClock() { return memberTestNow; }

// The orders the host's handler ran: the sender's slot and the body's first
// byte.
struct HeardOrder {
  int16_t slot;
  uint8_t mark;
  friend bool operator==(const HeardOrder&, const HeardOrder&) = default;
};
std::vector<HeardOrder> heard;
std::vector<int16_t> heardTypes;

int16_t recordOrder(std::span<const uint8_t> message) {
  const std::optional<NetworkMessageHeader> header = readNetworkMessageHeader(message);
  if (!header) return 0;
  heardTypes.push_back(header->type);
  if (header->type == kOrderCode && message.size() > kNetworkHeaderBytes)
    heard.push_back({header->senderSlot, message[kNetworkHeaderBytes]});
  return 0;
}

std::vector<HeardOrder> heardFrom(int16_t slot) {
  std::vector<HeardOrder> from;
  for (const HeardOrder& each : heard)
    if (each.slot == slot) from.push_back(each);
  return from;
}

// A batch of the player's: the batch's header, the count, then each message
// with its length.
std::vector<uint8_t> batchOf(int16_t slot, int32_t sequence, const std::vector<std::vector<uint8_t>>& messages) {
  std::vector<uint8_t> batch = sessionTestMessage(13, slot, sequence, -1);
  batch.push_back(static_cast<uint8_t>(messages.size()));
  batch.push_back(0);
  for (const std::vector<uint8_t>& message : messages) {
    batch.push_back(static_cast<uint8_t>(message.size()));
    batch.push_back(0);
    batch.insert(batch.end(), message.begin(), message.end());
  }
  return batch;
}

class HostileMemberTest : public HostedGameTest {
protected:
  void SetUp() override {
    heard.clear();
    heardTypes.clear();
    memberTestNow = 1'000;
    setNetworkClock(memberTestClock);
  }
  void TearDown() override {
    HostedGameTest::TearDown();
    setNetworkClock(nullptr);
  }

  // The code before the change waited here for ever, the clock standing.
  void failAWaitingHost() {
    host->setWaitStep([this] {
      if (++hostGaveWay > 1'000) throw std::runtime_error("the host waits on a member");
    });
  }
};

TEST_F(HostileMemberTest, AMemberThatNeverAcknowledgesIsDroppedAndNoSendWaitsOnIt) {
  hostGame(3, recordOrder);
  failAWaitingHost();
  const std::unique_ptr<PeerService> anna = joinAsPlayer("Anna");
  const std::unique_ptr<PeerService> mute = joinAsPlayer("Mute");
  const PeerId hostId = getLocalPlayerId();
  const PeerId annaId = anna->localPlayer();
  // Anna acknowledges every numbered packet of the host as it comes; Mute
  // only keeps itself alive.
  std::vector<int32_t> annaGot;
  const auto annaTakesIn = [&] {
    while (const std::optional<ReceivedPeerPacket> packet = anna->receive(annaId)) {
      const std::optional<NetworkMessageHeader> header =
          packet->isSystem ? std::nullopt : readNetworkMessageHeader(std::span(packet->bytes).first(packet->length));
      if (!header || header->type < 0 || header->sequence < 0) continue;
      if (header->type == kOrderCode && (annaGot.empty() || header->sequence > annaGot.back()))
        annaGot.push_back(packet->bytes[kNetworkHeaderBytes]);
      anna->send(annaId, hostId, sessionTestMessage(-9, static_cast<int16_t>(findPlayerSlot(annaId)),
                                                    header->sequence));
    }
  };
  const auto step = [&] {
    mute->pump();
    annaTakesIn();
    pollHost();
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  };
  for (int settle = 0; settle < 20; ++settle) step();
  ASSERT_EQ(getNetworkPlayerCount(), 3);
  const int16_t annaSlot = static_cast<int16_t>(findPlayerSlot(annaId));

  // The host sends 200 stack moves, each alone, one a poll: Mute holds its
  // share of them, and the rest are kept for it, not refused or waited on,
  // while Anna is sent every one.
  std::array<uint8_t, 302> move{};
  int refused = 0;
  for (int order = 0; order < 200; ++order) {
    move[0] = static_cast<uint8_t>(order);
    if (!sendNetworkMessage(kAllPlayers, kOrderCode, move.data(), 302, recordOrder, true, false, false)) ++refused;
    step();
  }
  EXPECT_EQ(refused, 0);
  std::vector<int32_t> allMoves(200);
  std::iota(allMoves.begin(), allMoves.end(), 0);
  EXPECT_EQ(annaGot, allMoves);
  EXPECT_EQ(hostGaveWay, 0);
  const uint32_t filled = memberTestNow;

  // Anna sends her orders half a second apart while Mute keeps alive.
  std::optional<uint32_t> dropped;
  for (uint8_t order = 0; order < 30; ++order) {
    memberTestNow += 500;
    anna->send(annaId, hostId, sessionTestMessage(kOrderCode, annaSlot, order + 1, -1, {order}));
    step();
    if (!dropped && getNetworkPlayerCount() == 2) dropped = memberTestNow;
  }
  ASSERT_TRUE(dropped.has_value());
  EXPECT_GE(*dropped - filled, 10'000u);
  EXPECT_LE(*dropped - filled, 10'500u);
  EXPECT_EQ(hostGaveWay, 0);
  EXPECT_EQ(findPlayerSlot(mute->localPlayer()), -1);
  EXPECT_FALSE(mute->inSession()) << "the host's list without it ends its session";

  std::vector<HeardOrder> expected;
  for (uint8_t order = 0; order < 30; ++order) expected.push_back({annaSlot, order});
  EXPECT_EQ(heardFrom(annaSlot), expected);
  // The slots are free again.
  EXPECT_TRUE(sendNetworkMessage(kAllPlayers, kOrderCode, move.data(), 302, recordOrder, true, false, false));
}

TEST_F(HostileMemberTest, APacketWithoutItsNumberChangesNoListAndTheNumberedOneRunsOnce) {
  hostGame(2, recordOrder);
  const std::unique_ptr<PeerService> anna = joinAsPlayer("Anna");
  for (int settle = 0; settle < 5; ++settle) pollHost();
  const PeerId annaId = anna->localPlayer();
  const int16_t slot = static_cast<int16_t>(findPlayerSlot(annaId));
  ASSERT_EQ(slot, 1);
  const auto order = [&](uint8_t mark) { return sessionTestMessage(kOrderCode, slot, -1, -1, {mark}); };
  const auto withNumber = [](std::vector<uint8_t> packet, int32_t sequence) {
    packet[4] = static_cast<uint8_t>(sequence);
    packet[5] = packet[6] = packet[7] = static_cast<uint8_t>(sequence < 0 ? 0xFF : 0);
    return packet;
  };
  const struct {
    const char* what;
    std::vector<uint8_t> packet;
    std::vector<HeardOrder> runs;
  } cases[] = {
      {"an order", order(7), {{slot, 7}}},
      {"a batch of two orders", batchOf(slot, -1, {order(8), order(9)}), {{slot, 8}, {slot, 9}}},
  };
  const auto sendAndPoll = [&](const std::vector<uint8_t>& packet, int times) {
    for (int each = 0; each < times; ++each) ASSERT_EQ(anna->send(annaId, kAllPeers, packet), PeerSendResult::sent);
    for (int poll = 0; poll < 20; ++poll) {
      pollHost();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  };
  int32_t sequence = 0;
  for (const auto& each : cases) {
    SCOPED_TRACE(each.what);
    heard.clear();
    // From the member's own address, with the session's secret.
    sendAndPoll(withNumber(each.packet, -1), 3);
    EXPECT_TRUE(heard.empty());
    sendAndPoll(withNumber(each.packet, ++sequence), 2);
    EXPECT_EQ(heard, each.runs);
  }
  EXPECT_EQ(getNetworkPlayerCount(), 2);
}

// This program joins a host that then lets it go: one poll ends its
// session, its handler hears it was told to leave, and what it sends next
// neither waits nor is kept.
TEST(LetGoJoinerTest, ARosterWithoutTheJoinerEndsItsSessionInOnePoll) {
  heardTypes.clear();
  PeerService host(loopbackPeerSettings());
  ASSERT_TRUE(host.hostSession("Ridge", 2, kHostileTestGame, 0));
  const PeerId hostId = host.createPlayer("Host").value();
  constructNetworkSession(kHostileTestGame);
  initNetworkConnection(connection_tests::connectionTo(
                            3, connection_tests::loopbackAddress(host.localAddress().value().port)),
                        false);
  setLocalPlayerName("Anna");
  std::optional<NetworkGuid> game;
  for (int ask = 0; ask < 100 && !game; ++ask) {
    enumerateNetworkSessions([&](const SessionListEntry& each) { game = each.instanceGuid; });
    host.pump();
  }
  ASSERT_TRUE(game.has_value());
  int joinerGaveWay = 0;
  connectionPeerService()->setWaitStep([&] {
    host.pump();
    ++joinerGaveWay;
  });
  ASSERT_EQ(joinNetworkSession(*game), -1);
  const PeerId joinerId = getLocalPlayerId();
  // The host seats it as a host's session would: its table, then the seat.
  const auto table = encodePlayerTableBody(
      {.players = {NetworkPlayerEntry{.playerId = hostId, .name = {'H', 'o', 's', 't'}}}, .count = 1});
  const auto seat = encodeAddPlayerBody({.playerId = joinerId, .name = {'A', 'n', 'n', 'a'}, .slot = 1, .newCount = 2});
  std::vector<uint8_t> tableMessage = sessionTestMessage(5, 0, 1, -1, {table.begin(), table.end()});
  std::vector<uint8_t> seatMessage = sessionTestMessage(0, 0, 2, -1, {seat.begin(), seat.end()});
  ASSERT_EQ(host.send(hostId, kAllPeers, tableMessage), PeerSendResult::sent);
  ASSERT_EQ(host.send(hostId, kAllPeers, seatMessage), PeerSendResult::sent);
  for (int poll = 0; poll < 200 && getLocalPlayerSlot() != 1; ++poll) {
    pollNetworkSession(recordOrder);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_EQ(getLocalPlayerSlot(), 1);
  ASSERT_EQ(getNetworkPlayerCount(), 2);

  joinerGaveWay = 0;
  host.giveUpPlayer(joinerId);
  heardTypes.clear();
  pollNetworkSession(recordOrder);
  EXPECT_EQ(heardTypes, std::vector<int16_t>{7});
  EXPECT_EQ(getNetworkPlayerCount(), 0);
  EXPECT_EQ(getLocalPlayerSlot(), -1);
  EXPECT_FALSE(connectionPeerService()->inSession());

  const std::array<uint8_t, 302> move{};
  sendNetworkMessage(kAllPlayers, kOrderCode, move.data(), 302, recordOrder, false, true, false);
  pollNetworkSession(recordOrder);
  EXPECT_EQ(joinerGaveWay, 0);
  releaseNetworkConnection();
  constructNetworkSession(kHostileTestGame);
}

}  // namespace
