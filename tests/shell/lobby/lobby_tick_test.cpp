// The tick serves an open network lobby: its session is polled and, while
// Get Games is on, the games at the options' address are asked for; an open
// prompt holds both. Shutdown takes a hosted game down.

#include <gtest/gtest.h>

#include <string>

#include "data/game_database.h"
#include "platform/net/udp_socket.h"
#include "session/connection/network_connection.h"
#include "session/network_session.h"
#include "shell/main_loop.h"
#include "shell/prompts/prompt.h"
#include "shell/shell_state.h"
#include "shell/start_up/start_up.h"
#include "ui/services/network_lobby_services.h"

namespace vostrel {
namespace {

const NetworkGuid kTickTestProgram{0x71, 0xC4};

// Stands in for the lobby screen: it counts the tick's polls and answers whether Get Games is on
// from a flag the test sets.
class CountingLobby : public NetworkLobbyServices {
public:
  void pollNetworkLobby() override { ++polls; }
  bool isGettingGames() const override { return gettingGames; }

  int polls = 0;
  bool gettingGames = false;
};

TEST(LobbyTickTest, PollsOnlyAnOpenLobbyAndAsksForGamesOnlyWithGetGames) {
  const struct {
    const char* what;
    int16_t lobbyActive;
    bool gettingGames;
    int16_t promptOpen;
    int polls;
    // Judged by whether a peer service exists after the tick, since asking for games is what needs
    // a connection.
    bool connectionMade;
  } cases[] = {
      {"lobby closed", 0, true, 0, 0, false},
      {"lobby open", 1, false, 0, 1, false},
      {"lobby open, Get Games on", 1, true, 0, 1, true},
      {"a prompt open", 1, true, 1, 0, false},
  };
  // The settings are global, so the whole record is copied here and put back after the last case.
  const GameSettings kept = gameSettings();
  // Binding port 0 lets the system pick a free port; the probe is closed once the number is read,
  // so the address names a port this test no longer holds.
  platform::UdpSocket probe;
  ASSERT_TRUE(probe.open(platform::UdpAddress{platform::kLoopbackIpv4, 0}));
  const uint16_t port = probe.localAddress().value_or(platform::UdpAddress{}).port;
  probe.close();
  for (const auto& test : cases) {
    SCOPED_TRACE(test.what);
    resetShellState();
    constructNetworkSession(kTickTestProgram);
    gameSettings().networkAddress = "127.0.0.1:" + std::to_string(port);
    gameSettings().lobbyActive = test.lobbyActive;
    promptState().open = test.promptOpen;
    CountingLobby lobby;
    lobby.gettingGames = test.gettingGames;
    installNetworkLobby(&lobby);
    runTick(0);
    EXPECT_EQ(lobby.polls, test.polls);
    EXPECT_EQ(connectionPeerService() != nullptr, test.connectionMade);
    // The lobby lives only for this pass of the loop, so its pointer must be taken out before it
    // is destroyed.
    installNetworkLobby(nullptr);
    promptState().open = 0;
    // Without this, the connection made in the third case could still be there when the fourth
    // expects none.
    destroyNetworkSession();
  }
  gameSettings() = kept;
  constructNetworkSession(kTickTestProgram);
}

TEST(LobbyTickTest, ShutdownEndsAHostedGameAndLeavesTheSessionOffline) {
  platform::UdpSocket probe;
  ASSERT_TRUE(probe.open(platform::UdpAddress{platform::kLoopbackIpv4, 0}));
  const std::string address = "127.0.0.1:" + std::to_string(probe.localAddress().value_or(platform::UdpAddress{}).port);
  // The host has to bind this same port, so the probe must let go of it first.
  probe.close();
  constructNetworkSession(kTickTestProgram);
  NetworkConnection connection;
  std::copy(address.begin(), address.end(), connection.address.begin());
  connection.addressLength = static_cast<int32_t>(address.size());
  initNetworkConnection(connection, false);
  ASSERT_EQ(hostNetworkSession("Ridge", 2, [](std::span<const uint8_t>) -> int16_t { return 0; }), 0);
  ASSERT_TRUE(isSessionOpen());

  EXPECT_EQ(shutDown(), 0);
  EXPECT_EQ(connectionPeerService(), nullptr);
  EXPECT_EQ(peerTransport(), nullptr);
  EXPECT_FALSE(isSessionOpen());
  EXPECT_EQ(getNetworkPlayerCount(), 0);
  EXPECT_TRUE(networkSession().offline) << "what runs after it takes the offline road";
  // The port is free again.
  EXPECT_TRUE(probe.open(*platform::parseUdpAddress(address, 0)));
  // Shutdown left the session offline, so a fresh one is built for whichever test runs next in
  // this process.
  constructNetworkSession(kTickTestProgram);
}

}  // namespace
}  // namespace vostrel
