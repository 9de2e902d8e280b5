// A host of a network game over loopback, with strangers sending it what
// they like: it answers a stranger with no more bytes than the stranger
// sent, seats no one who has not echoed the cookie sent to its address, and
// no poll of it waits on a peer, counted by the times the host's transport
// is asked to give way, never by the clock. Datagrams forged from a
// member's address go to the service's own way in, as no plain socket can
// send from another's address.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "session/hostile/hostile_host.h"
#include "session/network_session.h"
#include "session/peer/peer_secrets.h"
#include "session/peer/peer_service.h"
#include "session/peer/peer_wire.h"

using namespace vostrel;
using namespace vostrel::hostile_tests;

namespace {

// A datagram of every kind, well formed, from a stranger that knows the
// players' ids but not the session's secret.
std::vector<std::vector<uint8_t>> everyKindOfDatagram(PeerId memberId) {
  PeerDatagram out{};
  PeerRoster roster;
  roster.sender = memberId;
  roster.count = 1;
  roster.entries[0] = PeerRosterEntry{memberId, {}, peerNameFrom("Eve")};
  const std::vector<uint8_t> packet{0xC9, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 1, 2};
  return {
      firstBytes(out, writePeerEnumerateRequest(PeerEnumerateRequest{kHostileTestGame}, out)),
      firstBytes(out, writePeerEnumerateAnswer(PeerEnumerateAnswer{{1}, 1, 2, false, peerNameFrom("Fake")}, out)),
      firstBytes(out, writePeerJoinRequest(PeerJoinRequest{{}, 5, true, peerNameFrom("Eve"), 77, 1}, out)),
      firstBytes(out, writePeerJoinAnswer(PeerJoinAnswer{5, PeerJoinAnswerKind::accepted, 9, memberId, 1, 0}, out)),
      firstBytes(out, writePeerRoster(roster, out)),
      firstBytes(out, writePeerSignal(PeerWireKind::alive, {memberId, 0}, out)),
      firstBytes(out, writePeerSignal(PeerWireKind::leaving, {memberId, 0}, out)),
      firstBytes(out, writePeerData({memberId, 0}, packet, out)),
  };
}

// The network session hosts a two-player game on this machine.
class HostileDatagramTest : public HostedGameTest {
protected:
  void SetUp() override { hostGame(2, ignoreHostileTestMessage); }
};

TEST_F(HostileDatagramTest, ASpoofedJoinSeatsNoOneAndARealPlayerJoinsAtOnceAfter) {
  Stranger stranger;
  PeerDatagram out{};
  // The stranger names the game's own instance: only the cookie stops it.
  std::optional<NetworkGuid> instance;
  stranger.send(hostAddress, firstBytes(out, writePeerEnumerateRequest({kHostileTestGame}, out)));
  for (int look = 0; look < 1000 && !instance; ++look) {
    pollHost();
    stranger.takeAnswers();
    if (const auto answer = readPeerEnumerateAnswer(stranger.lastAnswer)) instance = answer->instanceGuid;
  }
  ASSERT_TRUE(instance.has_value());

  // Asked from a forged address, the join never echoes; asked again with a
  // cookie another address was sent, it is asked for its own.
  for (int request = 0; request < 20; ++request) {
    stranger.send(hostAddress, firstBytes(out, writePeerJoinRequest({*instance, 5, true, peerNameFrom("Eve"), 0, 1},
                                                                    out)));
  }
  Stranger other;
  for (int look = 0; look < 1000 && stranger.receivedBytes < 20 * 37; ++look) {
    pollHost();
    stranger.takeAnswers();
  }
  const std::optional<PeerJoinAnswer> challenge = readPeerJoinAnswer(stranger.lastAnswer);
  ASSERT_TRUE(challenge.has_value());
  EXPECT_EQ(challenge->kind, PeerJoinAnswerKind::echoCookie);
  EXPECT_EQ(challenge->secret, 0u);
  other.send(hostAddress, firstBytes(out, writePeerJoinRequest({*instance, 6, true, peerNameFrom("Eve"),
                                                                challenge->cookie, 1},
                                                               out)));
  for (int look = 0; look < 1000 && other.receivedBytes == 0; ++look) {
    pollHost();
    other.takeAnswers();
  }
  ASSERT_TRUE(readPeerJoinAnswer(other.lastAnswer).has_value());
  EXPECT_EQ(readPeerJoinAnswer(other.lastAnswer)->kind, PeerJoinAnswerKind::echoCookie);
  EXPECT_NE(readPeerJoinAnswer(other.lastAnswer)->cookie, challenge->cookie);
  EXPECT_EQ(getNetworkPlayerCount(), 1);
  EXPECT_LE(stranger.receivedBytes, stranger.sentBytes);
  EXPECT_LE(other.receivedBytes, other.sentBytes);

  // The one free seat is still there for a player that receives.
  const std::unique_ptr<PeerService> player = joinAsPlayer("Anna");
  EXPECT_TRUE(player->inSession());
  pollHost();
  EXPECT_EQ(getNetworkPlayerCount(), 2);
  // Its welcome is never acknowledged, and still no poll waited on it.
  for (int poll = 0; poll < 100; ++poll) pollHost();
  EXPECT_EQ(hostGaveWay, 0);
}

TEST_F(HostileDatagramTest, StrangersDatagramsOfEveryKindAndAFloodChangeNothing) {
  const std::unique_ptr<PeerService> player = joinAsPlayer("Anna");
  pollHost();
  ASSERT_EQ(getNetworkPlayerCount(), 2);
  const PeerId playerId = player->localPlayer();

  Stranger stranger;
  std::vector<std::vector<uint8_t>> datagrams;
  for (const std::vector<uint8_t>& whole : everyKindOfDatagram(playerId)) {
    datagrams.push_back(whole);
    datagrams.emplace_back(whole.begin(), whole.end() - 1);
    std::vector<uint8_t> overlong = whole;
    overlong.push_back(0);
    datagrams.push_back(overlong);
    datagrams.emplace_back(whole.begin(), whole.begin() + 4);
  }
  std::mt19937 random(74);
  std::uniform_int_distribution<int> byte(0, 255);
  std::uniform_int_distribution<size_t> length(0, 600);
  for (int datagram = 0; datagram < 10'000; ++datagram) {
    std::vector<uint8_t> bytes = datagrams[static_cast<size_t>(datagram) % datagrams.size()];
    if (datagram % 2 == 1) {
      // Random bytes, half of them behind the service's header.
      bytes.resize(length(random));
      for (uint8_t& each : bytes) each = static_cast<uint8_t>(byte(random));
      if (bytes.size() >= 4 && datagram % 4 == 1) bytes[0] = 'V', bytes[1] = 'P', bytes[2] = 2;
    }
    stranger.send(hostAddress, bytes);
    if (datagram % 50 == 0) {
      pollHost();
      stranger.takeAnswers();
    }
  }
  for (int poll = 0; poll < 100; ++poll) pollHost();
  stranger.takeAnswers();

  EXPECT_GT(stranger.sentBytes, 0u);
  EXPECT_LE(stranger.receivedBytes, stranger.sentBytes);
  EXPECT_EQ(getNetworkPlayerCount(), 2);
  EXPECT_TRUE(isSessionHost());
  EXPECT_TRUE(player->inSession());
  EXPECT_EQ(hostGaveWay, 0);
}

// Two services on this machine: the member datagrams below claim to come
// from the host's own address, with the host's id, without the secret.
TEST(ForgedMemberDatagramTest, WithoutTheSecretNothingChangesAtTheJoiner) {
  PeerService host(loopbackPeerSettings());
  ASSERT_TRUE(host.hostSession("Ridge", 2, kHostileTestGame, 0));
  const PeerId hostId = host.createPlayer("Host").value();
  PeerService joiner(loopbackPeerSettings());
  const std::optional<NetworkGuid> game = joinPeerGame(joiner, host.localAddress().value(), "Anna", [&] {
    host.pump();
  });
  ASSERT_TRUE(game.has_value());
  const PeerId joinerId = joiner.localPlayer();
  while (joiner.receive(joinerId)) {
  }

  PeerDatagram out{};
  PeerRoster withoutJoiner;
  withoutJoiner.sender = hostId;
  withoutJoiner.instanceGuid = *game;
  withoutJoiner.maximumPlayers = 2;
  withoutJoiner.count = 1;
  withoutJoiner.entries[0] = PeerRosterEntry{hostId, {}, peerNameFrom("Host")};
  const std::vector<uint8_t> order{0xC9, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 1, 2};
  const struct {
    const char* what;
    std::vector<uint8_t> bytes;
  } forged[] = {
      {"an order with no secret", firstBytes(out, writePeerData({hostId, 0}, order, out))},
      {"an order with a wrong secret", firstBytes(out, writePeerData({hostId, 0x1234}, order, out))},
      {"a player list without the joiner", firstBytes(out, writePeerRoster(withoutJoiner, out))},
      {"the host leaving", firstBytes(out, writePeerSignal(PeerWireKind::leaving, {hostId, 99}, out))},
      {"the secret's datagram cut short", firstBytes(out, writePeerData({hostId, 0}, order, out) - 15)},
  };
  for (const auto& each : forged) {
    SCOPED_TRACE(each.what);
    joiner.takeDatagram(each.bytes, host.localAddress().value());
    EXPECT_FALSE(joiner.receive(joinerId).has_value());
    EXPECT_TRUE(joiner.inSession());
    EXPECT_EQ(joiner.playerCount(), 2);
    EXPECT_EQ(joiner.hostPlayer(), hostId);
  }
  // The host's own datagrams still pass.
  ASSERT_EQ(host.send(hostId, joinerId, order), PeerSendResult::sent);
  const std::optional<ReceivedPeerPacket> real = joiner.receive(joinerId);
  ASSERT_TRUE(real.has_value());
  EXPECT_EQ(real->from, hostId);
}

// The host leaves and the player with the smallest id hosts: its cookies
// come from a key of its own, so a join from a forged address, with the
// cookie an all-zero key would give that address, draws one request for
// the cookie, sent to that address, and seats no one.
TEST(HostChangeTest, AForgedJoinAtTheNewHostSeatsNoOneAndARealJoinPlays) {
  PeerService first(loopbackPeerSettings());
  ASSERT_TRUE(first.hostSession("Ridge", 3, kHostileTestGame, 0));
  ASSERT_TRUE(first.createPlayer("Host").has_value());
  const auto pumpFirst = [&] { first.pump(); };
  PeerService second(loopbackPeerSettings());
  PeerService third(loopbackPeerSettings());
  const std::optional<NetworkGuid> game = joinPeerGame(second, first.localAddress().value(), "Anna", pumpFirst);
  ASSERT_TRUE(game.has_value());
  ASSERT_TRUE(joinPeerGame(third, first.localAddress().value(), "Boris", pumpFirst).has_value());
  second.pump();
  first.leaveSession();
  second.pump();
  third.pump();
  ASSERT_TRUE(second.isHost());
  ASSERT_EQ(second.playerCount(), 2);

  Stranger forged;
  PeerDatagram out{};
  const std::vector<uint8_t> request = firstBytes(
      out, writePeerJoinRequest({*game, 5, true, peerNameFrom("Eve"), peerAddressCookie({}, forged.address()), 1}, out));
  second.takeDatagram(request, forged.address());
  for (int look = 0; look < 200 && forged.answers == 0; ++look) {
    forged.takeAnswers();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  forged.takeAnswers();
  EXPECT_EQ(forged.answers, 1);
  EXPECT_LE(forged.receivedBytes, request.size());
  const std::optional<PeerJoinAnswer> answer = readPeerJoinAnswer(forged.lastAnswer);
  ASSERT_TRUE(answer.has_value());
  EXPECT_EQ(answer->kind, PeerJoinAnswerKind::echoCookie);
  EXPECT_EQ(answer->secret, 0u);
  second.pump();
  EXPECT_EQ(second.playerCount(), 2);

  // A program that receives at its address joins the new host and plays.
  PeerService fourth(loopbackPeerSettings());
  ASSERT_TRUE(joinPeerGame(fourth, second.localAddress().value(), "Cid", [&] { second.pump(); }).has_value());
  EXPECT_EQ(second.playerCount(), 3);
  while (second.receive(second.localPlayer())) {
  }
  const std::vector<uint8_t> order{1, 2, 3};
  ASSERT_EQ(fourth.send(fourth.localPlayer(), second.localPlayer(), order), PeerSendResult::sent);
  std::optional<ReceivedPeerPacket> received;
  for (int look = 0; look < 200 && !received; ++look) {
    received = second.receive(second.localPlayer());
    if (!received) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_TRUE(received.has_value());
  EXPECT_EQ(received->from, fourth.localPlayer());
}

}  // namespace
