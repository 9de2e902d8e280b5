/*
 * Exercises the network session's connection functions: setting up, hosting, finding, joining,
 * leaving and closing a game. The functions work on one global session and one peer service, so
 * the fixture rebuilds the session before each test and takes the connection away after it. The
 * other program is played by a second PeerService in the same process, talking over loopback
 * sockets. Nothing runs in the background: each side gets its turn only when the test, or the
 * other side's wait step, pumps it. Time stands still unless a test moves the clock.
 */
#include "session/connection/network_connection.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "session/peer/peer_service.h"
#include "connection_test_support.h"

using namespace vostrel;
using namespace vostrel::connection_tests;

namespace {

// The session reads its time through a plain function, so the time it answers is kept at file
// level where tests can set it.
uint32_t connectionTestNow = 0;
uint32_t connectionTestClock() { return connectionTestNow; }

// Host and searcher have to use the same game identifier; the services of both sides are given
// this one.
const NetworkGuid kConnectionTestGame{0x5A, 0x17, 0x02};

// Stands in for the game's message handler and keeps a copy of each message, since a span does not
// own the bytes it shows. SetUp empties the list.
std::vector<std::vector<uint8_t>> connectionHandled;
int16_t recordConnectionMessage(std::span<const uint8_t> message) {
  connectionHandled.emplace_back(message.begin(), message.end());
  return 0;
}

// Asks twice and pumps the host in between, so that the host has had its turn to answer before the
// second round. What the first round reported is dropped, so a session seen in both is not counted
// twice.
std::vector<SessionListEntry> enumerateThroughSession(PeerService& host) {
  std::vector<SessionListEntry> found;
  const auto collect = [&](const SessionListEntry& each) { found.push_back(each); };
  EXPECT_EQ(enumerateNetworkSessions(collect), 0);
  host.pump();
  found.clear();
  EXPECT_EQ(enumerateNetworkSessions(collect), 0);
  return found;
}

// Empties the local player's queue and returns the system messages in order of arrival; other
// packets are taken out and dropped. A call whose result is ignored therefore clears the queue for
// a later check.
std::vector<PeerSystemMessage> systemMessagesOf(PeerService& service) {
  std::vector<PeerSystemMessage> messages;
  while (std::optional<ReceivedPeerPacket> packet = service.receive(service.localPlayer()))
    if (packet->isSystem) messages.push_back(packet->system);
  return messages;
}

// Every test starts from the session as start-up builds it, without a
// transport, on a clock of its own; what a test connects is taken away after.
class NetworkConnectionTest : public ::testing::Test {
protected:
  void SetUp() override {
    connectionTestNow = 1'000;
    setNetworkClock(connectionTestClock);
    constructNetworkSession(kConnectionTestGame);
    connectionHandled.clear();
  }
  // The connection goes first, while host still exists, because its wait step pumps host through
  // this fixture. The session is then built afresh so that the next test inherits nothing.
  void TearDown() override {
    releaseNetworkConnection();
    constructNetworkSession(kConnectionTestGame);
    setNetworkClock(nullptr);
  }

  // A game hosted by another program on this machine, which the session's
  // waits pump.
  void hostElsewhere(int maximumPlayers) {
    // Port 0 lets the system choose a free one, which is read back below for the address the
    // session connects to.
    host = std::make_unique<PeerService>(PeerServiceSettings{platform::UdpAddress{platform::kLoopbackIpv4, 0}});
    ASSERT_TRUE(host->hostSession("Ridge", maximumPlayers, kConnectionTestGame, 0));
    ASSERT_TRUE(host->createPlayer("Boris").has_value());
    initNetworkConnection(connectionTo(3, loopbackAddress(host->localAddress().value().port)), false);
    // Setting up the connection forgets the name, so it is given after.
    setLocalPlayerName("Anna");
    ASSERT_NE(connectionPeerService(), nullptr);
    // Both sides share one thread, so a wait of the session would never see an answer unless the
    // wait itself gave the host its turn. The step goes through the fixture and so pumps whichever
    // host is current.
    connectionPeerService()->setWaitStep([this] { host->pump(); });
  }

  std::unique_ptr<PeerService> host;
};

TEST_F(NetworkConnectionTest, HostingOfflineMakesAOnePlayerTableAndJoiningDoesNothing) {
  // Success is answered in two ways: the call returns 0 and lastError becomes -1. The offline flag
  // makes the table usable without the port being tried.
  EXPECT_EQ(initNetworkConnection(connectionTo(3, "127.0.0.1"), true), 0);
  EXPECT_EQ(networkSession().lastError, -1);
  EXPECT_TRUE(networkSession().connectionReady);
  setLocalPlayerName("Anna");

  EXPECT_EQ(hostNetworkSession("Ridge", 2, recordConnectionMessage), 0);
  // A reference to the live session, so the last two checks see the state after the refused join.
  const NetworkSession& session = networkSession();
  EXPECT_EQ(session.playerCount, 1);
  EXPECT_EQ(session.players[0].playerId, 0);
  EXPECT_STREQ(session.players[0].name.data(), "Anna");
  EXPECT_TRUE(session.host);
  EXPECT_EQ(session.localSlot, 0);
  EXPECT_EQ(session.hostPlayerId, 0);
  EXPECT_TRUE(session.sessionOpen);
  EXPECT_EQ(session.lastError, -1);

  // One add-player message from slot 0: id 0, the name, slot 0, count 1.
  ASSERT_EQ(connectionHandled.size(), 1u);
  std::vector<uint8_t> expected{0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00, 'A',  'n',  'n',  'a'};
  // The name is padded with zeros to 32 bytes behind 12 leading bytes and the 4 of the id, 48 in
  // all. Slot and count add 8, which makes a message of 56 bytes.
  expected.resize(12 + 4 + 32, 0);
  expected.insert(expected.end(), {0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00});
  EXPECT_EQ(connectionHandled[0], expected);

  // Offline, joining and searching both answer -1 and leave the hosted table as it was.
  EXPECT_EQ(joinNetworkSession(NetworkGuid{1}), -1);
  EXPECT_EQ(enumerateNetworkSessions(nullptr), -1);
  EXPECT_EQ(session.playerCount, 1);
  EXPECT_TRUE(session.host);
}

// Setting up returns 0 even for a connection that cannot be used; the outcome is in lastError and
// connectionReady. Port 99999 is above the highest possible 65535 and gives error 4. Provider,
// intervals and the peer service are set in the failing cases too.
TEST_F(NetworkConnectionTest, ConnectionKindsSetTheProviderIntervalsAndResult) {
  struct Case {
    int32_t kind;
    std::string address;
    int32_t error;
    bool ready;
    int32_t provider;
    int32_t interval, minimum, maximum;
  };
  const Case cases[] = {
      {1, "5551234", 5, false, 1, 100, 70, 250},
      {2, "", 5, false, 2, 50, 50, 100},
      {3, "127.0.0.1:28999", -1, true, 3, 100, 70, 250},
      {3, "127.0.0.1:99999", 4, false, 3, 100, 70, 250},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.kind);
    SCOPED_TRACE(each.address);
    // Each case starts from a fresh session, so no error or interval of the case before can pass
    // for its own.
    releaseNetworkConnection();
    constructNetworkSession(kConnectionTestGame);
    EXPECT_EQ(initNetworkConnection(connectionTo(each.kind, each.address), false), 0);
    const NetworkSession& session = networkSession();
    EXPECT_EQ(session.lastError, each.error);
    EXPECT_EQ(session.connectionReady, each.ready);
    EXPECT_EQ(session.providerKind, each.provider);
    EXPECT_EQ(session.sendInterval, each.interval);
    EXPECT_EQ(session.minimumInterval, each.minimum);
    EXPECT_EQ(session.maximumInterval, each.maximum);
    EXPECT_NE(connectionPeerService(), nullptr);
    EXPECT_FALSE(session.offline);
  }
}

TEST_F(NetworkConnectionTest, SettingUpAgainClearsTheTable) {
  initNetworkConnection(connectionTo(3, "127.0.0.1"), true);
  setLocalPlayerName("Anna");
  hostNetworkSession("Ridge", 2, recordConnectionMessage);
  // Remembered from the first set-up, to show below that the second one clears the table but goes
  // on with the same service.
  PeerService* service = connectionPeerService();

  EXPECT_EQ(initNetworkConnection(connectionTo(3, "127.0.0.1"), true), 0);
  const NetworkSession& session = networkSession();
  EXPECT_EQ(session.playerCount, 0);
  EXPECT_EQ(session.localSlot, -1);
  EXPECT_FALSE(session.host);
  EXPECT_EQ(session.players[0].name[0], '\0');
  EXPECT_EQ(session.localPlayerName[0], '\0');
  // The service made first is kept.
  EXPECT_EQ(connectionPeerService(), service);
}

TEST_F(NetworkConnectionTest, HostingOnlineListensOnTheAddressPort) {
  const uint16_t port = freeLoopbackPort();
  initNetworkConnection(connectionTo(3, loopbackAddress(port)), false);
  EXPECT_EQ(hostNetworkSession("Ridge", 2, recordConnectionMessage), 0);
  const NetworkSession& session = networkSession();
  EXPECT_EQ(session.lastError, -1);
  EXPECT_NE(session.localPlayerId, 0);
  EXPECT_EQ(session.players[0].playerId, session.localPlayerId);
  EXPECT_EQ(session.hostPlayerId, session.localPlayerId);
  EXPECT_EQ(session.playerCount, 1);
  EXPECT_EQ(connectionHandled.size(), 1u);
  EXPECT_STREQ(session.localAddressText.data(), loopbackAddress(port).c_str());

  // Another program finds the game at that address and joins it.
  PeerService guest(PeerServiceSettings{platform::UdpAddress{platform::kLoopbackIpv4, 0}});
  PeerService* hosting = connectionPeerService();
  // The guest's waits pump the host, which would otherwise get no chance to answer the join.
  guest.setWaitStep([hosting] { hosting->pump(); });
  std::vector<PeerSessionFound> found;
  const auto collect = [&](const PeerSessionFound& each) { found.push_back(each); };
  // The first round is followed by a turn for the host and then by a second round. The list is not
  // emptied in between, so the one entry expected is counted over both.
  ASSERT_TRUE(guest.enumerateSessions(loopbackAddress(port), kConnectionTestGame, collect));
  hosting->pump();
  ASSERT_TRUE(guest.enumerateSessions(loopbackAddress(port), kConnectionTestGame, collect));
  ASSERT_EQ(found.size(), 1u);
  EXPECT_STREQ(found[0].name.data(), "Ridge");
  EXPECT_EQ(found[0].currentPlayers, 1);
  EXPECT_EQ(found[0].maximumPlayers, 2);
  EXPECT_EQ(guest.joinSession(found[0].instanceGuid), PeerJoinResult::joined);
  EXPECT_TRUE(guest.createPlayer("Boris").has_value());
  EXPECT_EQ(hosting->playerCount(), 2);
}

TEST_F(NetworkConnectionTest, HostingWithoutAUsableConnectionFails) {
  // Holds its port until the test ends, so hosting on the same port cannot succeed.
  platform::UdpSocket taken;
  ASSERT_TRUE(taken.open(platform::UdpAddress{platform::kLoopbackIpv4, 0}));
  struct Case {
    const char* what;
    int32_t kind;
    std::string address;
  };
  const Case cases[] = {
      {"the port taken", 3, loopbackAddress(taken.localAddress().value().port)},
      {"a modem", 1, "5551234"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    releaseNetworkConnection();
    constructNetworkSession(kConnectionTestGame);
    connectionHandled.clear();
    initNetworkConnection(connectionTo(each.kind, each.address), false);
    // For the modem, setting up has already left error 5; the failed hosting replaces it with 6.
    // No add-player message goes out in either case.
    EXPECT_EQ(hostNetworkSession("Ridge", 2, recordConnectionMessage), 6);
    EXPECT_EQ(networkSession().lastError, 6);
    EXPECT_FALSE(networkSession().host);
    EXPECT_FALSE(networkSession().sessionOpen);
    EXPECT_TRUE(connectionHandled.empty());
  }
}

TEST_F(NetworkConnectionTest, ClosedHostRefusesNewcomers) {
  const uint16_t port = freeLoopbackPort();
  initNetworkConnection(connectionTo(3, loopbackAddress(port)), false);
  hostNetworkSession("Ridge", 2, recordConnectionMessage);
  EXPECT_EQ(closeSessionToNewPlayers(), 0);
  EXPECT_TRUE(isSessionClosedToNewPlayers());

  PeerService guest(PeerServiceSettings{platform::UdpAddress{platform::kLoopbackIpv4, 0}});
  PeerService* hosting = connectionPeerService();
  guest.setWaitStep([hosting] { hosting->pump(); });
  std::vector<PeerSessionFound> found;
  const auto collect = [&](const PeerSessionFound& each) { found.push_back(each); };
  // These are the same rounds with which an open host is found, so the empty list comes from the
  // closing and not from asking too little.
  guest.enumerateSessions(loopbackAddress(port), kConnectionTestGame, collect);
  hosting->pump();
  guest.enumerateSessions(loopbackAddress(port), kConnectionTestGame, collect);
  EXPECT_TRUE(found.empty());
}

TEST_F(NetworkConnectionTest, JoiningFindsAndEntersAnotherProgramsGame) {
  hostElsewhere(2);
  const std::vector<SessionListEntry> found = enumerateThroughSession(*host);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_STREQ(found[0].name.data(), "Ridge");
  EXPECT_EQ(found[0].currentPlayers, 1);
  EXPECT_EQ(found[0].maximumPlayers, 2);

  // The answer -1 is also what joining offline gives, so the checks on the session below are what
  // prove that the game was entered.
  EXPECT_EQ(joinNetworkSession(found[0].instanceGuid), -1);
  const NetworkSession& session = networkSession();
  EXPECT_FALSE(session.host);
  EXPECT_EQ(session.hostSlot, 0);
  EXPECT_NE(session.localPlayerId, 0);
  EXPECT_NE(session.localPlayerId, host->localPlayer());
  // The rest of the table comes from the host's messages; joining knows only
  // the host, so that what it sends is taken as its own.
  EXPECT_EQ(session.playerCount, 1);
  EXPECT_EQ(session.players[0].playerId, host->localPlayer());
  EXPECT_EQ(session.hostPlayerId, host->localPlayer());

  // The host's side of the join: it is told of exactly one new player, with the id the session now
  // holds and the name given to it.
  const std::vector<PeerSystemMessage> told = systemMessagesOf(*host);
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0].kind, PeerSystemKind::createPlayer);
  EXPECT_EQ(told[0].player, session.localPlayerId);
  EXPECT_STREQ(told[0].name.data(), "Anna");
}

TEST_F(NetworkConnectionTest, JoiningFailuresAnswerTheirCodes) {
  struct Case {
    const char* what;
    bool otherGame;
    bool closeFirst;
    bool hostGone;
    int32_t result;
  };
  const Case cases[] = {
      {"a session no enumeration found", true, false, false, 19},
      {"a host taking no more players", false, true, false, 20},
      {"a host that never answers", false, false, true, 20},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    releaseNetworkConnection();
    constructNetworkSession(kConnectionTestGame);
    hostElsewhere(2);
    // The game is found before anything goes wrong, so the closed and the vanished host are asked
    // with an identifier that was good a moment ago and fail in the join itself.
    const std::vector<SessionListEntry> found = enumerateThroughSession(*host);
    ASSERT_EQ(found.size(), 1u);
    if (each.closeFirst) host->closeToNewPlayers();
    if (each.hostGone) {
      // A host that has left answers nothing, and on a clock that stands still the wait would have
      // no end. The new step no longer pumps the host but moves the time on by 10 at each turn.
      host->leaveSession();
      // The wait ends by the clock, however fast it turns.
      connectionPeerService()->setWaitStep([] { connectionTestNow += 10; });
    }
    const NetworkGuid guid = each.otherGame ? NetworkGuid{0x77} : found[0].instanceGuid;
    EXPECT_EQ(joinNetworkSession(guid), each.result);
    EXPECT_EQ(networkSession().lastError, each.result);
    EXPECT_EQ(networkSession().localPlayerId, 0);
  }
}

TEST_F(NetworkConnectionTest, LeavingClearsTheSessionAndTellsTheHost) {
  hostElsewhere(2);
  const std::vector<SessionListEntry> found = enumerateThroughSession(*host);
  ASSERT_EQ(found.size(), 1u);
  ASSERT_EQ(joinNetworkSession(found[0].instanceGuid), -1);
  const PeerId joined = networkSession().localPlayerId;
  // Takes the message about the join out of the host's queue, so that only the one about leaving
  // can be found at the end.
  systemMessagesOf(*host);
  NetworkSession& session = networkSession();
  // Sets fields that joining alone leaves at or near their resting values, so that the clearing
  // can be seen.
  session.playerCount = 2;
  session.localSlot = 1;
  session.closedToNewPlayers = true;
  session.lastError = 8;

  EXPECT_EQ(leaveNetworkSession(), -1);
  EXPECT_FALSE(session.connectionReady);
  EXPECT_EQ(session.playerCount, 0);
  EXPECT_EQ(session.localSlot, -1);
  EXPECT_FALSE(session.closedToNewPlayers);
  EXPECT_EQ(session.lastError, -1);
  EXPECT_FALSE(session.offline);
  EXPECT_FALSE(connectionPeerService()->inSession());

  const std::vector<PeerSystemMessage> told = systemMessagesOf(*host);
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0].kind, PeerSystemKind::destroyPlayer);
  EXPECT_EQ(told[0].player, joined);
}

// The fresh session is offline with lastError 0. A leave that went through would have set these to
// false and -1, as in the test above, so the old values show that nothing was touched.
TEST_F(NetworkConnectionTest, LeavingWithoutAConnectionChangesNothing) {
  NetworkSession& session = networkSession();
  EXPECT_EQ(leaveNetworkSession(), -1);
  EXPECT_TRUE(session.offline);
  EXPECT_EQ(session.lastError, 0);
}

TEST_F(NetworkConnectionTest, ClosingEndsTheHostedSession) {
  initNetworkConnection(connectionTo(3, loopbackAddress(freeLoopbackPort())), false);
  hostNetworkSession("Ridge", 2, recordConnectionMessage);
  closeSessionToNewPlayers();

  EXPECT_EQ(closeNetworkSession(), 0);
  const NetworkSession& session = networkSession();
  EXPECT_FALSE(session.connectionReady);
  // Closing does not bring back the start-up state, in which offline is true; the peer service
  // also stays, only out of its session.
  EXPECT_FALSE(session.offline);
  EXPECT_FALSE(session.sessionOpen);
  EXPECT_FALSE(session.closedToNewPlayers);
  EXPECT_FALSE(connectionPeerService()->inSession());
}

TEST_F(NetworkConnectionTest, DestroyingTheSessionReleasesThePeerServiceItMade) {
  initNetworkConnection(connectionTo(3, loopbackAddress(freeLoopbackPort())), false);
  ASSERT_NE(peerTransport(), nullptr);
  // Both ways to the service have to be empty afterwards. TearDown still releases the connection
  // once more, so releasing has to work with nothing left.
  destroyNetworkSession();
  EXPECT_EQ(peerTransport(), nullptr);
  EXPECT_EQ(connectionPeerService(), nullptr);
}

}  // namespace
