/*
 * Runs peer services against each other over loopback sockets in one thread, and checks what each
 * end reports: sessions found, players seated and dropped, packets, a change of host. A datagram
 * sent by one service is taken in only when the other pumps or receives, so the order of those
 * calls is part of each test. The clock stands still until a test or its wait step adds to it, and
 * a service that waits calls its wait step, which as a rule pumps the host. Where a test needs
 * datagrams a service would not send, a bare socket takes its place.
 */
#include "session/peer/peer_service.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "session/peer/peer_wire.h"

using namespace vostrel;

namespace {

uint32_t peerTestNow = 0;
uint32_t peerTestClock() { return peerTestNow; }

const NetworkGuid kPeerTestGame{0x11, 0x22, 0x33};

// Port 0 lets the system pick a free port, so that several services can be open at once; a test
// must ask the service for its address afterwards.
PeerServiceSettings loopbackPeerSettings() {
  return PeerServiceSettings{platform::UdpAddress{platform::kLoopbackIpv4, 0}, false};
}

// Reads up to the first zero byte, so the array must hold one.
std::string peerNameText(const std::array<char, kPeerNameBytes>& name) { return std::string(name.data()); }

// Receiving also takes in what waits at the socket and notices peers gone silent, so a drain works
// without a pump before it. The local player is asked for anew on each pass, because taking in a
// packet can end the session.
std::vector<ReceivedPeerPacket> drainPeer(PeerService& service) {
  std::vector<ReceivedPeerPacket> received;
  while (std::optional<ReceivedPeerPacket> packet = service.receive(service.localPlayer())) received.push_back(*packet);
  return received;
}

// Empties the whole queue: packets from players that lie between the system messages are thrown
// away, and some tests call this just to discard old news.
std::vector<ReceivedPeerPacket> peerSystemMessages(PeerService& service) {
  std::vector<ReceivedPeerPacket> messages;
  for (const ReceivedPeerPacket& each : drainPeer(service))
    if (each.isSystem) messages.push_back(each);
  return messages;
}

// Both ends live in this program: while one waits for the other, the other
// is pumped.
class PeerServiceTest : public ::testing::Test {
protected:
  void SetUp() override {
    peerTestNow = 1'000;
    setNetworkClock(peerTestClock);
  }
  void TearDown() override { setNetworkClock(nullptr); }

  // The host's pointer is taken when the service is made. Made before hostGame, a service pumps no
  // one while it waits; kept after a second hostGame, it would pump a host already destroyed. So
  // make services after the host, and let them go before hosting again.
  std::unique_ptr<PeerService> makeService() {
    auto service = std::make_unique<PeerService>(loopbackPeerSettings());
    PeerService* host = host_.get();
    // Joining and creating a player wait for the host's answer in this same thread. Without this
    // step the host would never run, and with the clock standing the wait could not time out
    // either.
    service->setWaitStep([host] {
      if (host != nullptr) host->pump();
    });
    return service;
  }

  // The host's own player takes a seat, so hostGame(2) leaves room for one guest. An ASSERT that
  // fails here leaves only this helper, and the test goes on.
  void hostGame(int maximumPlayers) {
    host_ = std::make_unique<PeerService>(loopbackPeerSettings());
    ASSERT_TRUE(host_->hostSession("Ridge", maximumPlayers, kPeerTestGame, 0));
    ASSERT_TRUE(host_->createPlayer("Anna").has_value());
  }

  std::string hostAddress() const { return platform::udpAddressText(host_->localAddress().value()); }

  // The first call sends the question, which the host can answer only when it is pumped; the
  // second collects the answer. Clearing in between drops whatever the first call gathered, so
  // that one session is not counted twice and an older answer cannot pass for a fresh one.
  std::vector<PeerSessionFound> enumerate(PeerService& service, const NetworkGuid& game = kPeerTestGame) {
    std::vector<PeerSessionFound> found;
    const auto collect = [&](const PeerSessionFound& each) { found.push_back(each); };
    EXPECT_TRUE(service.enumerateSessions(hostAddress(), game, collect));
    host_->pump();
    found.clear();
    EXPECT_TRUE(service.enumerateSessions(hostAddress(), game, collect));
    return found;
  }

  // A new peer that found the game, joined it and made its player.
  std::unique_ptr<PeerService> joinGame(const std::string& name) {
    // The checks here are EXPECT because ASSERT returns no value and so cannot stand in a function
    // that returns one. When no single game is found the failure is recorded, and with none at all
    // the caller gets a service that is in no session.
    auto guest = makeService();
    const std::vector<PeerSessionFound> found = enumerate(*guest);
    EXPECT_EQ(found.size(), 1u);
    if (found.empty()) return guest;
    EXPECT_EQ(guest->joinSession(found[0].instanceGuid), PeerJoinResult::joined);
    EXPECT_TRUE(guest->createPlayer(name).has_value());
    host_->pump();
    return guest;
  }

  std::unique_ptr<PeerService> host_;
};

TEST_F(PeerServiceTest, EnumerationListsTheHostedSessionWithItsPlayers) {
  hostGame(2);
  auto guest = makeService();
  const std::vector<PeerSessionFound> found = enumerate(*guest);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(peerNameText(found[0].name), "Ridge");
  EXPECT_EQ(found[0].currentPlayers, 1);
  EXPECT_EQ(found[0].maximumPlayers, 2);
  EXPECT_EQ(found[0].hostAddress, host_->localAddress());
  // Another application's sessions are not listed.
  auto stranger = makeService();
  EXPECT_TRUE(enumerate(*stranger, NetworkGuid{0x99}).empty());
}

TEST_F(PeerServiceTest, EnumerationNeedsAnAddressUnlessBroadcastIsOn) {
  auto service = std::make_unique<PeerService>(loopbackPeerSettings());
  const auto ignore = [](const PeerSessionFound&) {};
  EXPECT_FALSE(service->enumerateSessions("", kPeerTestGame, ignore));
  // The port is past 65535, so the text is no address.
  EXPECT_FALSE(service->enumerateSessions("127.0.0.1:99999", kPeerTestGame, ignore));
}

TEST_F(PeerServiceTest, JoiningCreatesThePlayerOnBothSides) {
  hostGame(2);
  auto guest = joinGame("Boris");
  ASSERT_TRUE(guest->inSession());
  EXPECT_FALSE(guest->isHost());
  EXPECT_TRUE(host_->isHost());
  // A service without a player reports kAllPeers as its own, so this shows that a real id was
  // given.
  EXPECT_NE(guest->localPlayer(), kAllPeers);
  EXPECT_NE(guest->localPlayer(), host_->localPlayer());

  const std::vector<ReceivedPeerPacket> atHost = peerSystemMessages(*host_);
  // One message only: the host hears of the guest, not of its own player made earlier. The count
  // of 2 in it already includes the newcomer.
  ASSERT_EQ(atHost.size(), 1u);
  EXPECT_EQ(atHost[0].system.kind, PeerSystemKind::createPlayer);
  EXPECT_EQ(atHost[0].system.player, guest->localPlayer());
  EXPECT_EQ(peerNameText(atHost[0].system.name), "Boris");
  EXPECT_EQ(atHost[0].system.playerCount, 2);
  // The joiner learns who was there before quietly.
  EXPECT_TRUE(peerSystemMessages(*guest).empty());
  EXPECT_EQ(guest->playerCount(), 2);
  EXPECT_EQ(host_->playerCount(), 2);
}

TEST_F(PeerServiceTest, PacketsTravelBothWays) {
  hostGame(2);
  auto guest = joinGame("Boris");
  // Removes the word of Boris's arrival; otherwise the first case would find two packets at the
  // host.
  drainPeer(*host_);
  const std::vector<uint8_t> order{0xCC, 0x00, 0xFF, 0xFF, 1, 2, 3};
  // The longest packet that goes through; 513 bytes are refused in a later test.
  const std::vector<uint8_t> full(512, 0x5A);
  struct Case {
    PeerService* from;
    PeerService* to;
    bool toAll;
    const std::vector<uint8_t>* packet;
  };
  const Case cases[] = {
      {guest.get(), host_.get(), false, &order},
      {host_.get(), guest.get(), true, &order},
      {guest.get(), host_.get(), true, &full},
      // To itself, a packet never leaves the program.
      {host_.get(), host_.get(), false, &order},
  };
  for (const Case& each : cases) {
    const PeerId to = each.toAll ? kAllPeers : each.to->localPlayer();
    ASSERT_EQ(each.from->send(each.from->localPlayer(), to, *each.packet), PeerSendResult::sent);
    // The drain also leaves the receiver empty for the next case, which again expects exactly one
    // packet.
    const std::vector<ReceivedPeerPacket> received = drainPeer(*each.to);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_FALSE(received[0].isSystem);
    EXPECT_EQ(received[0].from, each.from->localPlayer());
    // The received bytes lie in a buffer that can be longer than the packet, so only the first
    // length bytes are compared.
    EXPECT_EQ(std::vector<uint8_t>(received[0].bytes.begin(), received[0].bytes.begin() + received[0].length),
              *each.packet);
  }
}

TEST_F(PeerServiceTest, APlayerLeavingIsDestroyedAtOnce) {
  hostGame(2);
  auto guest = joinGame("Boris");
  peerSystemMessages(*host_);
  const PeerId guestId = guest->localPlayer();
  // The clock does not move in this test, so the host must learn of this from the guest's own word
  // and not from ten seconds of silence.
  guest->leaveSession();
  EXPECT_FALSE(guest->inSession());
  EXPECT_EQ(guest->localPlayer(), kAllPeers);
  const std::vector<ReceivedPeerPacket> messages = peerSystemMessages(*host_);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].system.kind, PeerSystemKind::destroyPlayer);
  EXPECT_EQ(messages[0].system.player, guestId);
  EXPECT_EQ(peerNameText(messages[0].system.name), "Boris");
  EXPECT_EQ(host_->playerCount(), 1);
  // The seat is free again.
  auto next = joinGame("Cid");
  EXPECT_EQ(host_->playerCount(), 2);
}

TEST_F(PeerServiceTest, SendingFailsToAnUnknownPlayerOrPastTheLimit) {
  hostGame(2);
  auto guest = joinGame("Boris");
  const std::vector<uint8_t> packet(513, 1);
  // Each refusal has one cause: here ten bytes are a fair length and only the addressee is
  // unknown; next come 513 bytes, then none, and last a service that is in no session.
  EXPECT_EQ(guest->send(guest->localPlayer(), 12345, std::span(packet).first(10)), PeerSendResult::failed);
  EXPECT_EQ(guest->send(guest->localPlayer(), kAllPeers, packet), PeerSendResult::failed);
  EXPECT_EQ(guest->send(guest->localPlayer(), kAllPeers, {}), PeerSendResult::failed);
  PeerService idle(loopbackPeerSettings());
  EXPECT_EQ(idle.send(0, kAllPeers, std::span(packet).first(10)), PeerSendResult::failed);
}

TEST_F(PeerServiceTest, JoinAnswersWhenTheSessionCannotTakeThePlayer) {
  struct Case {
    const char* what;
    bool close;
    bool fill;
    bool hostGone;
    bool otherInstance;
    PeerJoinResult expected;
  };
  // The flags choose what happens between finding the session and joining it. The guest has found
  // it while it was still open, so the refusal comes from the join itself and not from an empty
  // list.
  const Case cases[] = {
      {"closed to new players", true, false, false, false, PeerJoinResult::noNewPlayers},
      {"full", false, true, false, false, PeerJoinResult::noNewPlayers},
      {"host gone", false, false, true, false, PeerJoinResult::timedOut},
      {"never found", false, false, false, true, PeerJoinResult::noSuchSession},
  };
  for (const Case& each : cases) {
    hostGame(2);
    auto guest = makeService();
    const std::vector<PeerSessionFound> found = enumerate(*guest);
    ASSERT_EQ(found.size(), 1u) << each.what;
    // Declared outside the if so that the filler keeps its seat until the guest has tried to join.
    std::unique_ptr<PeerService> filler;
    if (each.fill) filler = joinGame("Cid");
    if (each.close) host_->closeToNewPlayers();
    // Neither full nor closed, a session is listed no more.
    if (each.fill || each.close) {
      EXPECT_TRUE(enumerate(*guest).empty()) << each.what;
    }
    if (each.hostGone) {
      // The new wait step no longer pumps the host and moves the clock 10 ms a pass, so a join
      // that gives up after 5 s ends in about 500 passes.
      host_->leaveSession();
      // The wait ends by the clock, however fast it turns.
      guest->setWaitStep([] { peerTestNow += 10; });
    }
    NetworkGuid instance = found[0].instanceGuid;
    // Changes only the last byte, giving an instance the guest has never been told of.
    if (each.otherInstance) instance[15] ^= 0xFF;
    EXPECT_EQ(guest->joinSession(instance), each.expected) << each.what;
    EXPECT_FALSE(guest->inSession()) << each.what;
  }
}

TEST_F(PeerServiceTest, ASessionClosedAfterJoiningRefusesThePlayer) {
  hostGame(4);
  auto guest = makeService();
  const std::vector<PeerSessionFound> found = enumerate(*guest);
  ASSERT_EQ(found.size(), 1u);
  // Joining and making a player are two steps, and only the second takes a seat: the host still
  // counts 1 after this succeeds, and can refuse the player later.
  ASSERT_EQ(guest->joinSession(found[0].instanceGuid), PeerJoinResult::joined);
  host_->closeToNewPlayers();
  EXPECT_FALSE(guest->createPlayer("Boris").has_value());
  EXPECT_EQ(host_->playerCount(), 1);
  EXPECT_TRUE(peerSystemMessages(*host_).empty());
}

TEST_F(PeerServiceTest, APeerSilentTenSecondsIsDestroyed) {
  hostGame(2);
  auto guest = joinGame("Boris");
  drainPeer(*host_);
  const PeerId guestId = guest->localPlayer();
  // Heard from now and then, the guest stays.
  peerTestNow += 9'000;
  guest->pump();
  host_->pump();
  // The host last heard the guest at 10000. At 19999 that is 9999 ms ago and the guest stays; one
  // more millisecond makes it 10000, and the limit is reached.
  peerTestNow += 9'999;
  EXPECT_TRUE(peerSystemMessages(*host_).empty());
  EXPECT_EQ(host_->playerCount(), 2);
  peerTestNow += 1;
  const std::vector<ReceivedPeerPacket> messages = peerSystemMessages(*host_);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].system.kind, PeerSystemKind::destroyPlayer);
  EXPECT_EQ(messages[0].system.player, guestId);
  EXPECT_EQ(messages[0].system.playerCount, 1);
  EXPECT_TRUE(host_->isHost());
  // The guest, hearing nothing more from the host, loses it and hosts alone.
  EXPECT_TRUE(peerSystemMessages(*guest).empty());
  // The guest still had its host at 20000. The host is not pumped after that, so at 30000 the
  // guest drops it. The order of the two messages matters: first the loss of the old host, then
  // the word that this player hosts.
  peerTestNow += 10'000;
  const std::vector<ReceivedPeerPacket> atGuest = peerSystemMessages(*guest);
  ASSERT_EQ(atGuest.size(), 2u);
  EXPECT_EQ(atGuest[0].system.kind, PeerSystemKind::destroyPlayer);
  EXPECT_EQ(atGuest[0].system.player, host_->localPlayer());
  EXPECT_EQ(atGuest[1].system.kind, PeerSystemKind::becameHost);
  EXPECT_EQ(atGuest[1].system.player, guestId);
  EXPECT_TRUE(guest->isHost());
}

// The host lets the joiner go, as it does a silent one: the joiner's
// session ends, and the word it gets names its own player.
TEST_F(PeerServiceTest, AJoinerTheHostLetsGoEndsItsSessionWithWordOfItsOwnPlayer) {
  hostGame(2);
  auto guest = joinGame("Boris");
  // Both queues are emptied so that the one message read below can only come from the letting go.
  // As the clock stands, it cannot come from silence.
  drainPeer(*host_);
  drainPeer(*guest);
  const PeerId guestId = guest->localPlayer();
  host_->giveUpPlayer(guestId);
  EXPECT_EQ(host_->playerCount(), 1);

  const std::vector<ReceivedPeerPacket> atGuest = peerSystemMessages(*guest);
  ASSERT_EQ(atGuest.size(), 1u);
  EXPECT_EQ(atGuest[0].system.kind, PeerSystemKind::destroyPlayer);
  EXPECT_EQ(atGuest[0].system.player, guestId);
  EXPECT_EQ(peerNameText(atGuest[0].system.name), "Boris");
  EXPECT_FALSE(guest->inSession());
  EXPECT_EQ(guest->playerCount(), 0);
  // Nothing it sends now waits or goes anywhere.
  EXPECT_EQ(guest->send(guestId, kAllPeers, std::vector<uint8_t>{1, 2, 3}), PeerSendResult::failed);
}

// Only the host lets a player go: a member asked to give one up keeps it.
TEST_F(PeerServiceTest, AMemberGivesUpNoOne) {
  hostGame(3);
  auto boris = joinGame("Boris");
  auto clara = joinGame("Clara");
  boris->pump();
  // Boris learns of Clara only by taking in what the host sent; before that he would not count 3.
  drainPeer(*boris);
  ASSERT_EQ(boris->playerCount(), 3);
  boris->giveUpPlayer(clara->localPlayer());
  boris->giveUpPlayer(host_->localPlayer());
  EXPECT_EQ(boris->playerCount(), 3);
  EXPECT_TRUE(peerSystemMessages(*boris).empty());
  EXPECT_TRUE(boris->inSession());
}

// Boris falls silent and the host drops him. Heard from again, he is told
// he is out, which ends his session; joining again from the same address
// he is refused as by a full game, while another program is seated.
TEST_F(PeerServiceTest, AMemberDroppedForSilenceIsToldWhenHeardAgainAndJoinsNoMore) {
  hostGame(3);
  auto boris = joinGame("Boris");
  drainPeer(*boris);
  const PeerId borisId = boris->localPlayer();
  // Boris was last heard at 1000, and he is not pumped here. The tenth step brings the clock to
  // 11000, where his silence reaches 10000 ms and the host drops him.
  for (int second = 0; second < 10; ++second) {
    peerTestNow += 1'000;
    host_->pump();
  }
  ASSERT_EQ(host_->playerCount(), 1);
  EXPECT_TRUE(boris->inSession()) << "silent, he has heard nothing yet";

  // His keep-alive reaches the host, whose answer reaches him.
  boris->pump();
  host_->pump();
  const std::vector<ReceivedPeerPacket> atBoris = peerSystemMessages(*boris);
  // Other messages may come before it, so only the last is checked.
  ASSERT_FALSE(atBoris.empty());
  EXPECT_EQ(atBoris.back().system.kind, PeerSystemKind::destroyPlayer);
  EXPECT_EQ(atBoris.back().system.player, borisId);
  EXPECT_FALSE(boris->inSession());

  const std::vector<PeerSessionFound> found = enumerate(*boris);
  // With one of three seats taken the session is still listed, so the refusal that follows is
  // meant for Boris and not for everyone. Clara's service has a port of its own and is seated.
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(boris->joinSession(found[0].instanceGuid), PeerJoinResult::noNewPlayers);
  EXPECT_EQ(host_->playerCount(), 1);
  auto clara = joinGame("Clara");
  EXPECT_EQ(host_->playerCount(), 2);
}

// A host that answers every join request with two cookies to echo, each
// new: the joiner echoes the first at once and the rest at the pace of its
// requests, and gives up when its 5 s are out.
TEST_F(PeerServiceTest, AgainstAHostThatEchoesTwiceAJoinGivesUpAtFiveSeconds) {
  platform::UdpSocket doubleEcho;
  ASSERT_TRUE(doubleEcho.open(platform::UdpAddress{platform::kLoopbackIpv4, 0}));
  const std::string address = platform::udpAddressText(doubleEcho.localAddress().value());
  const NetworkGuid instance{0x77};
  int requests = 0;
  // Counts up so that no cookie comes twice, and each answer looks new to the joiner.
  uint64_t nextCookie = 1;
  std::array<uint8_t, 2048> buffer{};
  PeerDatagram out{};
  const auto answer = [&] {
    while (const std::optional<platform::UdpDatagram> datagram = doubleEcho.receive(buffer)) {
      const std::span<const uint8_t> bytes(buffer.data(), datagram->length);
      if (readPeerEnumerateRequest(bytes)) {
        // Says that one of two seats is taken, so that the joiner has reason to ask for the other.
        const PeerEnumerateAnswer found{instance, 1, 2, false, peerNameFrom("Echo")};
        doubleEcho.send(datagram->from, std::span(out).first(writePeerEnumerateAnswer(found, out)));
      }
      const std::optional<PeerJoinRequest> request = readPeerJoinRequest(bytes);
      // Past a thousand requests the host falls silent, so that a joiner
      // that never paces itself still ends.
      if (!request || ++requests > 1'000) continue;
      for (int echo = 0; echo < 2; ++echo) {
        // Carries the nonce of the request, which marks it as the answer to that request.
        const PeerJoinAnswer again{request->nonce, PeerJoinAnswerKind::echoCookie, 0, 0, 0, nextCookie++};
        doubleEcho.send(datagram->from, std::span(out).first(writePeerJoinAnswer(again, out)));
      }
    }
  };
  auto guest = std::make_unique<PeerService>(loopbackPeerSettings());
  guest->setWaitStep([&] {
    answer();
    // One millisecond a pass: the joiner's 5 s take 5000 passes, with the host answering on each.
    ++peerTestNow;
  });
  std::vector<PeerSessionFound> found;
  for (int ask = 0; ask < 100 && found.empty(); ++ask) {
    guest->enumerateSessions(address, kPeerTestGame, [&](const PeerSessionFound& each) { found.push_back(each); });
    answer();
  }
  ASSERT_EQ(found.size(), 1u);

  const uint32_t start = peerTestNow;
  EXPECT_EQ(guest->joinSession(instance), PeerJoinResult::timedOut);
  EXPECT_GE(peerTestNow - start, 5'000u);
  EXPECT_LE(peerTestNow - start, 5'010u);
  // 40 to 60 requests in 5000 ms is about one every 100 ms. Were every cookie echoed at once, each
  // request would bring two more: 1, 2, 4 and so on to 512 makes 1023 in ten rounds, past the
  // thousand at which the host falls silent.
  EXPECT_GE(requests, 40);
  EXPECT_LE(requests, 60);
  EXPECT_FALSE(guest->inSession());
}

TEST_F(PeerServiceTest, WhenTheHostLeavesTheSmallestIdHosts) {
  hostGame(3);
  auto second = joinGame("Boris");
  auto third = joinGame("Cid");
  // Only a pump tells Boris of Cid, who joined after him; he hears of it as a createPlayer
  // message, where Cid learns of Boris quietly.
  second->pump();
  third->pump();
  const std::vector<ReceivedPeerPacket> atSecond = peerSystemMessages(*second);
  ASSERT_EQ(atSecond.size(), 1u);
  EXPECT_EQ(atSecond[0].system.kind, PeerSystemKind::createPlayer);
  EXPECT_EQ(atSecond[0].system.player, third->localPlayer());
  EXPECT_EQ(atSecond[0].system.playerCount, 3);
  drainPeer(*third);
  // The rest of the test rests on Boris having the smaller id. The ids are compared as unsigned,
  // so one with its top bit set counts as large and not as negative.
  ASSERT_LT(static_cast<uint32_t>(second->localPlayer()), static_cast<uint32_t>(third->localPlayer()));

  const PeerId hostId = host_->localPlayer();
  host_->leaveSession();
  const std::vector<ReceivedPeerPacket> newHost = peerSystemMessages(*second);
  ASSERT_EQ(newHost.size(), 2u);
  EXPECT_EQ(newHost[0].system.kind, PeerSystemKind::destroyPlayer);
  EXPECT_EQ(newHost[0].system.player, hostId);
  EXPECT_EQ(newHost[1].system.kind, PeerSystemKind::becameHost);
  const std::vector<ReceivedPeerPacket> stays = peerSystemMessages(*third);
  // Cid hears only that the old host is gone; the becameHost message goes to the one who takes
  // over.
  ASSERT_EQ(stays.size(), 1u);
  EXPECT_EQ(stays[0].system.kind, PeerSystemKind::destroyPlayer);
  EXPECT_TRUE(second->isHost());
  EXPECT_FALSE(third->isHost());

  // The two go on: the new host's list reaches the other and packets pass.
  peerTestNow += 1'000;
  second->pump();
  const std::vector<uint8_t> order{1, 2, 3};
  ASSERT_EQ(third->send(third->localPlayer(), second->localPlayer(), order), PeerSendResult::sent);
  const std::vector<ReceivedPeerPacket> received = drainPeer(*second);
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].from, third->localPlayer());
  EXPECT_EQ(third->playerCount(), 2);
}

TEST_F(PeerServiceTest, HostileDatagramsChangeNothing) {
  hostGame(3);
  auto guest = joinGame("Boris");
  drainPeer(*host_);
  guest->pump();
  drainPeer(*guest);
  platform::UdpSocket stranger;
  ASSERT_TRUE(stranger.open(platform::UdpAddress{platform::kLoopbackIpv4, 0}));

  const PeerId hostId = host_->localPlayer();
  const PeerId guestId = guest->localPlayer();
  PeerDatagram datagram{};
  // Copies out of the shared buffer, which the next write reuses. The list of cases below relies
  // on this: a braced list is evaluated in order, so each datagram is copied before the next is
  // written.
  const auto bytes = [&](size_t length) { return std::vector<uint8_t>(datagram.begin(), datagram.begin() + length); };
  const std::vector<uint8_t> packet{1, 2, 3};
  PeerRoster roster;
  roster.sender = hostId;
  roster.maximumPlayers = 3;
  roster.count = 1;
  // The list names Boris alone, so a guest that took it would no longer count 2 players.
  roster.entries[0] = PeerRosterEntry{guestId, {}, peerNameFrom("Boris")};
  std::vector<uint8_t> countNine = bytes(writePeerRoster(roster, datagram));
  // Byte 66 of the datagram is the count of players; a change to the layout of the list must move
  // this index too.
  countNine[66] = 9;

  struct Case {
    const char* what;
    bool toGuest;
    std::vector<uint8_t> bytes;
  };
  // Each datagram has one thing wrong. The first four break the opening bytes, where the others
  // have 56 50, then 01, then a known kind; those in a player's name are well formed but come from
  // the stranger's address; the last two are a byte short.
  const std::vector<Case> cases = {
      {"too short", false, {0x56, 0x50}},
      {"wrong magic", false, {0x51, 0x50, 0x01, 0x08, 2, 0, 0, 0, 9}},
      {"wrong version", false, {0x56, 0x50, 0x07, 0x08, 2, 0, 0, 0, 9}},
      {"unknown kind", false, {0x56, 0x50, 0x01, 0x7F, 2, 0, 0, 0, 9}},
      {"a stranger's data in a player's name", false, bytes(writePeerData({guestId, 0}, packet, datagram))},
      {"a stranger's leaving in a player's name", false,
       bytes(writePeerSignal(PeerWireKind::leaving, {guestId, 0}, datagram))},
      {"a stranger's leaving in the host's name", true,
       bytes(writePeerSignal(PeerWireKind::leaving, {hostId, 0}, datagram))},
      {"a stranger's player list in the host's name", true, bytes(writePeerRoster(roster, datagram))},
      {"a player list counting 9", true, countNine},
      {"a join answer never asked for", true,
       bytes(writePeerJoinAnswer(PeerJoinAnswer{0, PeerJoinAnswerKind::accepted, 5, 6}, datagram))},
      {"a short enumeration", false,
       bytes(writePeerEnumerateRequest(PeerEnumerateRequest{kPeerTestGame}, datagram) - 1)},
      {"a short join", false, bytes(writePeerJoinRequest(PeerJoinRequest{{}, 1, true, {}, 0, 1}, datagram) - 1)},
  };
  const platform::UdpAddress hostAt = host_->localAddress().value();
  const platform::UdpAddress guestAt = guest->localAddress().value();
  std::array<uint8_t, 600> answer{};
  for (const Case& each : cases) {
    ASSERT_EQ(stranger.send(each.toGuest ? guestAt : hostAt, each.bytes), platform::UdpSendResult::sent) << each.what;
    // Draining both ends makes them take the datagram in. With the clock standing nothing else
    // happens in between, so any message, answer or changed count would come from this datagram.
    EXPECT_TRUE(drainPeer(*host_).empty()) << each.what;
    EXPECT_TRUE(drainPeer(*guest).empty()) << each.what;
    EXPECT_FALSE(stranger.receive(answer).has_value()) << each.what;
    EXPECT_EQ(host_->playerCount(), 2) << each.what;
    EXPECT_EQ(guest->playerCount(), 2) << each.what;
    EXPECT_TRUE(guest->inSession()) << each.what;
  }

  // A stranger's requests are answered, at no more length than they came with.
  const std::vector<std::vector<uint8_t>> requests = {
      bytes(writePeerEnumerateRequest(PeerEnumerateRequest{kPeerTestGame}, datagram)),
      bytes(writePeerJoinRequest(PeerJoinRequest{{0x42}, 1, true, peerNameFrom("Eve"), 0, 1}, datagram)),
  };
  for (const std::vector<uint8_t>& request : requests) {
    ASSERT_EQ(stranger.send(hostAt, request), platform::UdpSendResult::sent);
    host_->pump();
    const std::optional<platform::UdpDatagram> reply = stranger.receive(answer);
    ASSERT_TRUE(reply.has_value());
    EXPECT_LE(reply->length, request.size());
  }
  // The join draws only the cookie to echo.
  const std::optional<PeerJoinAnswer> challenged = readPeerJoinAnswer(std::span(answer).first(37));
  ASSERT_TRUE(challenged.has_value());
  EXPECT_EQ(challenged->kind, PeerJoinAnswerKind::echoCookie);
  EXPECT_EQ(challenged->secret, 0u);
  // One of the three seats is free, so the stranger stays out for want of the echo and not because
  // the game is full.
  EXPECT_EQ(host_->playerCount(), 2);

  // The players still hear each other.
  ASSERT_EQ(guest->send(guestId, hostId, packet), PeerSendResult::sent);
  EXPECT_EQ(drainPeer(*host_).size(), 1u);
}

}  // namespace

// Where each player's numbered packets start travels with the seat: the
// joiner's in its request, the host's in the answer, the joiner's on to
// every member in the host's list. An older member's start is not the
// list's to tell a newcomer.
TEST_F(PeerServiceTest, StreamStartsTravelWithTheSeatAndTheList) {
  hostGame(3);
  int32_t hostNext = 41;
  // The source is asked when a player is seated, and it refers to hostNext, so a later change of
  // that variable is what the next joiner is told. Both sources must be set before the join that
  // carries their numbers.
  host_->setSequenceSource([&] { return hostNext; });
  auto boris = makeService();
  boris->setSequenceSource([] { return 7; });
  const std::vector<PeerSessionFound> found = enumerate(*boris);
  ASSERT_EQ(found.size(), 1u);
  ASSERT_EQ(boris->joinSession(found[0].instanceGuid), PeerJoinResult::joined);
  ASSERT_TRUE(boris->createPlayer("Boris").has_value());
  host_->pump();
  EXPECT_EQ(boris->firstSequenceOf(host_->localPlayer()), 41);
  EXPECT_EQ(host_->firstSequenceOf(boris->localPlayer()), 7);

  hostNext = 90;
  auto carl = makeService();
  carl->setSequenceSource([] { return 3; });
  // An empty list makes at() throw, which fails the test instead of reading past the end.
  ASSERT_EQ(carl->joinSession(enumerate(*carl).at(0).instanceGuid), PeerJoinResult::joined);
  ASSERT_TRUE(carl->createPlayer("Carl").has_value());
  host_->pump();
  carl->pump();
  boris->pump();
  EXPECT_EQ(carl->firstSequenceOf(host_->localPlayer()), 90);
  // Carl knows Boris from the list but is given no start for him, while Boris, already seated, is
  // told Carl's.
  EXPECT_EQ(carl->firstSequenceOf(boris->localPlayer()), std::nullopt);
  EXPECT_EQ(boris->firstSequenceOf(carl->localPlayer()), 3);
  EXPECT_EQ(host_->firstSequenceOf(carl->localPlayer()), 3);
  EXPECT_EQ(host_->firstSequenceOf(kAllPeers), std::nullopt);
}

// A joiner whose seat answer was lost asks again and is told the start it
// was told first: what the host sent since went to it.
TEST_F(PeerServiceTest, ASeatAnswerAskedForAgainNamesTheSameStart) {
  hostGame(2);
  int32_t hostNext = 12;
  host_->setSequenceSource([&] { return hostNext; });
  auto finder = makeService();
  const NetworkGuid instance = enumerate(*finder).at(0).instanceGuid;
  // A bare socket takes the joiner's part, so that the same request can be sent again after it was
  // answered.
  platform::UdpSocket joiner;
  ASSERT_TRUE(joiner.open(platform::UdpAddress{platform::kLoopbackIpv4, 0}));
  PeerDatagram datagram{};
  // Sends the same request each time but for the cookie, pumps the host once and looks for the
  // answer. The buffer serves both ways: the request is overwritten by the reply, which is safe to
  // do only after the send. Receiving does not wait, hence the repeated looks; with no answer the
  // result is empty.
  const auto ask = [&](uint64_t cookie) {
    const size_t length =
        writePeerJoinRequest(PeerJoinRequest{instance, 5, true, peerNameFrom("Boris"), cookie, 1}, datagram);
    joiner.send(host_->localAddress().value(), std::span<const uint8_t>(datagram).first(length));
    host_->pump();
    std::optional<PeerJoinAnswer> answer;
    for (int look = 0; look < 1000 && !answer; ++look) {
      if (const std::optional<platform::UdpDatagram> got = joiner.receive(datagram))
        answer = readPeerJoinAnswer(std::span<const uint8_t>(datagram).first(got->length));
    }
    return answer;
  };
  // The first request has no cookie to echo yet and draws one; the second echoes it and is seated.
  const std::optional<PeerJoinAnswer> challenge = ask(0);
  ASSERT_TRUE(challenge.has_value());
  const std::optional<PeerJoinAnswer> seated = ask(challenge->cookie);
  ASSERT_TRUE(seated.has_value());
  EXPECT_EQ(seated->kind, PeerJoinAnswerKind::accepted);
  EXPECT_EQ(seated->firstSequence, 12);
  // The host's numbers have moved on from 12 to 30. A joiner now told 30 would take the packets 12
  // to 29, already sent to it, as coming before its start.
  hostNext = 30;
  const std::optional<PeerJoinAnswer> again = ask(challenge->cookie);
  ASSERT_TRUE(again.has_value());
  EXPECT_EQ(again->playerId, seated->playerId);
  EXPECT_EQ(again->firstSequence, 12);
}
