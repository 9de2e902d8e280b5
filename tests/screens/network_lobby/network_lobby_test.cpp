#include "screens/network_lobby/network_lobby_screen.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "data/game_database.h"
#include "platform/net/udp_socket.h"
#include "session/network_message.h"
#include "session/network_session.h"
#include "session/peer/peer_service.h"
#include "session/road/system_bodies.h"
#include "shell/main_loop.h"
#include "shell/prompts/prompt.h"
#include "support/files/temp_folder.h"
#include "support/games/demo_view_fixture.h"
#include "support/wait_until.h"
#include "ui/file_list/file_list_state.h"
#include "ui/file_list/net_game_list.h"
#include "ui/screen/screen_dispatch.h"
#include "ui/screen/screen_state.h"

namespace vostrel::test {
namespace network_lobby_test {
namespace {

namespace fs = std::filesystem;

const NetworkGuid kLobbyTestProgram{0x4C, 0x0B, 0xB1};

int16_t requestedState(int16_t id) {
  const ControlRecord* control = findScreenControl(id);
  return control != nullptr ? control->requestedState : int16_t{-2};
}

// A port no one listens on: the system picks a free one, which is let go.
uint16_t freeLoopbackPort() {
  platform::UdpSocket probe;
  EXPECT_TRUE(probe.open(platform::UdpAddress{platform::kLoopbackIpv4, 0}));
  return probe.localAddress().value_or(platform::UdpAddress{}).port;
}

// The program's ticks until the condition holds: the suite runs beside
// other tests, and a loaded machine may hold either program up for many
// times what the two need alone (about a second).
bool tickUntil(const std::function<bool()>& holds) {
  return waitUntil([&] {
    if (holds()) return true;
    runTick(0);
    return false;
  });
}

bool listShows(const std::string& row) {
  const std::vector<std::string>& rows = netGameList().rows;
  return std::find(rows.begin(), rows.end(), row) != rows.end();
}

std::vector<uint8_t> lobbyMessage(int16_t type, int16_t senderSlot) {
  std::vector<uint8_t> message(kNetworkHeaderBytes + 2);
  writeNetworkMessageHeader({.type = type, .senderSlot = senderSlot},
                            std::span<uint8_t, kNetworkHeaderBytes>(message.data(), kNetworkHeaderBytes));
  return message;
}

class NetworkLobbyTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(view_.ready()) << view_.failure();
    keptFolder_ = folders().programFolder;
    keptSettings_ = gameSettings();
    folders().programFolder = game_.path().string();
    constructNetworkSession(kLobbyTestProgram);
    netGameList() = NetGameListState{};
    GameSettings& settings = gameSettings();
    settings.networkAddress = "127.0.0.1:" + std::to_string(freeLoopbackPort());
    settings.networkGameName = "Ridge";
  }
  void TearDown() override {
    promptState() = PromptState{};
    closeScreen();
    screenState() = ScreenState{};
    destroyNetworkSession();
    constructNetworkSession(kLobbyTestProgram);
    netGameList() = NetGameListState{};
    gameSettings() = keptSettings_;
    folders().programFolder = keptFolder_;
  }

  DemoView view_;
  TempFolder game_;
  std::string keptFolder_;
  GameSettings keptSettings_;
};

TEST_F(NetworkLobbyTest, OpensWithOnlyCreateGetGamesAndReturnEnabled) {
  gameSettings().lobbyActive = 0;
  openNetworkGameScreen();
  ASSERT_TRUE(isCurrentScreen(networkLobbyControls()));
  EXPECT_EQ(gameSettings().lobbyActive, 1);
  const struct {
    int16_t id;
    int16_t state;
  } expected[] = {{191, 0}, {192, 1}, {193, 0}, {194, 0}, {195, 1}, {197, 1}};
  for (const auto& control : expected) {
    EXPECT_EQ(requestedState(control.id), control.state) << "control " << control.id;
    EXPECT_EQ(screenState().state(control.id), control.state) << "control " << control.id;
  }
  EXPECT_EQ(netGameList().mode, 0);

  // Get Games keeps the list fresh; Join Game waits for a game chosen.
  EXPECT_EQ(handleNetworkGameCommand(193, 0), kAnswerHandled);
  EXPECT_EQ(networkLobbyState().gettingGames, 1);
  EXPECT_EQ(requestedState(193), 1);
  EXPECT_EQ(requestedState(192), 1);
  EXPECT_EQ(requestedState(191), 0);

  EXPECT_EQ(handleNetworkGameCommand(194, 0), kAnswerScreenClosed);
  EXPECT_EQ(gameSettings().lobbyActive, 0);
}

TEST_F(NetworkLobbyTest, CreateGameStopsWhenTheAddressCannotBeRead) {
  gameSettings().networkAddress = "127.0.0.1:notaport";
  openNetworkGameScreen();
  EXPECT_EQ(handleNetworkGameCommand(191, 0), kAnswerHandled);
  EXPECT_EQ(networkLobbyState().hosting, 0);
  EXPECT_EQ(networkLobbyState().info.host, 1);
  EXPECT_FALSE(isSessionOpen());
  EXPECT_EQ(requestedState(193), 0) << "Get Games stays";
}

TEST_F(NetworkLobbyTest, AJoinedMessageTitlesTheListOnceWithTheRightName) {
  openNetworkGameScreen();
  NetworkSession& session = networkSession();
  session.playerCount = 2;
  session.hostSlot = 0;
  session.players[0].name = {'H', 'o', 's', 't'};
  session.players[1].name = {'A', 'n', 'n', 'a'};
  const struct {
    const char* what;
    uint8_t hosting;
    int16_t senderSlot;
    const char* title;
  } cases[] = {
      {"on the host, the sender", 1, 1, "Anna has joined the game"},
      {"on the joiner, the host", 0, 1, "Joined Host"},
      {"a sender slot out of range names no one", 1, 9, " has joined the game"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.what);
    netGameList() = NetGameListState{};
    networkLobbyState() = NetworkLobbyState{};
    networkLobbyState().info.host = test.hosting;
    const std::vector<uint8_t> message = lobbyMessage(201, test.senderSlot);
    EXPECT_EQ(handleLobbyMessage(message), 0);
    EXPECT_EQ(netGameList().title, test.title);
    EXPECT_EQ(netGameList().mode, 1);
    EXPECT_EQ(networkLobbyState().joined, 1);
    EXPECT_EQ(requestedState(195), 0);
    EXPECT_EQ(requestedState(191), 1);
    EXPECT_EQ(requestedState(193), 1);
  }
  // In mode 1 already, a later message leaves the line.
  networkLobbyState().info.host = 1;
  EXPECT_EQ(handleLobbyMessage(lobbyMessage(201, 0)), 0);
  EXPECT_EQ(netGameList().title, " has joined the game");
  // Short messages and other codes change nothing.
  networkLobbyState() = NetworkLobbyState{};
  const std::vector<uint8_t> shortMessage(kNetworkHeaderBytes - 1, 0);
  EXPECT_EQ(handleLobbyMessage(shortMessage), 0);
  EXPECT_EQ(handleLobbyMessage(lobbyMessage(203, 1)), 0);
  EXPECT_EQ(networkLobbyState().joined, 0);
  EXPECT_FALSE(fs::exists(game_.path() / "options.txt"));
}

// A message of the host's, numbered as its reliable layer numbers them.
std::vector<uint8_t> hostMessage(int16_t type, int32_t sequence, std::span<const uint8_t> body) {
  std::vector<uint8_t> message(kNetworkHeaderBytes);
  writeNetworkMessageHeader({.type = type, .senderSlot = 0, .sequence = sequence, .destination = -1},
                            std::span<uint8_t, kNetworkHeaderBytes>(message.data(), kNetworkHeaderBytes));
  message.insert(message.end(), body.begin(), body.end());
  return message;
}

// The sender slot of the first lobby message of that type in a batch the
// host received; none when the packet holds none.
std::optional<int16_t> lobbyMessageSenderIn(const ReceivedPeerPacket& packet, int16_t type) {
  const std::span<const uint8_t> bytes(packet.bytes.data(), packet.length);
  const std::optional<NetworkMessageHeader> outer = readNetworkMessageHeader(bytes);
  if (!outer || outer->type != 13 || bytes.size() < kNetworkHeaderBytes + 4) return std::nullopt;
  const std::optional<NetworkMessageHeader> inner = readNetworkMessageHeader(bytes.subspan(kNetworkHeaderBytes + 4));
  if (!inner || inner->type != type) return std::nullopt;
  return inner->senderSlot;
}

// A host of another program, in this one: the lobby lists its game and
// joins it, the host pumped while the joiner waits.
PeerId joinTheHostFromTheLobby(PeerService& host) {
  EXPECT_TRUE(host.hostSession("Ridge", 2, kLobbyTestProgram, 0));
  const std::optional<PeerId> hostId = host.createPlayer("Host");
  EXPECT_TRUE(hostId.has_value());
  gameSettings().networkAddress = "127.0.0.1:" + std::to_string(host.localAddress()->port);
  gameSettings().networkPlayerName = "Anna";
  openNetworkGameScreen();
  handleNetworkGameCommand(193, 0);
  EXPECT_TRUE(waitUntil([&] {
    pollNetGameList();
    host.pump();
    return listShows("Ridge (1/2)");
  }));
  networkLobbyState().gettingGames = 0;
  connectionPeerService()->setWaitStep([&] { host.pump(); });
  joinNetworkGame();
  return hostId.value_or(0);
}

// The host's welcome, as its session sends it: the table, then the seat.
void seatTheJoiner(PeerService& host, PeerId hostId) {
  const PeerId joinerId = networkSession().localPlayerId;
  const auto table = encodePlayerTableBody(
      {.players = {NetworkPlayerEntry{.playerId = hostId, .name = {'H', 'o', 's', 't'}}}, .count = 1});
  const auto seat = encodeAddPlayerBody({.playerId = joinerId, .name = {'A', 'n', 'n', 'a'}, .slot = 1, .newCount = 2});
  ASSERT_EQ(host.send(hostId, kAllPeers, hostMessage(5, 1, table)), PeerSendResult::sent);
  ASSERT_EQ(host.send(hostId, kAllPeers, hostMessage(0, 2, seat)), PeerSendResult::sent);
  pollNetworkLobby();
}

// The host answers the join at once but its welcome (the table, then the
// seat) may come later, as it does from a busy machine: the joiner says
// nothing before it is seated, when it knows neither its own slot, which
// names it to the host, nor the host's name.
TEST_F(NetworkLobbyTest, AJoinerTellsOfItsJoiningOnlyOnceTheHostHasSeatedIt) {
  PeerService host(PeerServiceSettings{platform::UdpAddress{platform::kLoopbackIpv4, 0}});
  const PeerId hostId = joinTheHostFromTheLobby(host);
  EXPECT_FALSE(isPromptOpen());
  pollNetworkLobby();
  EXPECT_EQ(netGameList().mode, 0) << "told before seated: " << netGameList().title;
  EXPECT_EQ(networkLobbyState().joined, 0);

  seatTheJoiner(host, hostId);
  EXPECT_EQ(getLocalPlayerSlot(), 1);
  EXPECT_EQ(netGameList().title, "Joined Host");
  EXPECT_EQ(networkLobbyState().joined, 1);

  // The host hears it from slot 1, which names the joiner on its side.
  std::optional<int16_t> sender;
  EXPECT_TRUE(waitUntil([&] {
    pollNetworkLobby();
    while (const std::optional<ReceivedPeerPacket> packet = host.receive(hostId))
      if (!sender) sender = lobbyMessageSenderIn(*packet, 201);
    return sender.has_value();
  }));
  EXPECT_EQ(sender, 1);
}

// The host lets the joiner go, as it does one it finds silent: at the next
// poll the lobby says so, and the player may look for a game again.
TEST_F(NetworkLobbyTest, AJoinerTheHostLetsGoIsToldOnScreenAtTheNextPoll) {
  PeerService host(PeerServiceSettings{platform::UdpAddress{platform::kLoopbackIpv4, 0}});
  const PeerId hostId = joinTheHostFromTheLobby(host);
  seatTheJoiner(host, hostId);
  ASSERT_EQ(networkLobbyState().joined, 1);

  host.giveUpPlayer(networkSession().localPlayerId);
  pollNetworkLobby();
  EXPECT_TRUE(isPromptOpen());
  EXPECT_EQ(promptState().title, "Left the Game");
  EXPECT_EQ(promptState().message, "The host no longer has this player in the game");
  EXPECT_EQ(getNetworkPlayerCount(), 0);
  EXPECT_EQ(getLocalPlayerSlot(), -1);
  EXPECT_EQ(networkLobbyState().joined, 0);
  EXPECT_EQ(requestedState(191), 0) << "Create Game is there again";
}

TEST_F(NetworkLobbyTest, FailuresToHostOrJoinAreSaidOnScreen) {
  platform::UdpSocket holder;
  ASSERT_TRUE(holder.open(platform::UdpAddress{platform::kLoopbackIpv4, 0}));
  const std::string taken = "127.0.0.1:" + std::to_string(holder.localAddress()->port);
  const struct {
    const char* what;
    std::string address;
    int16_t command;
    const char* title;
    std::string message;
  } cases[] = {
      {"hosting at a port another program holds", taken, 191, "Cannot Create the Game",
       "No game can be hosted at " + taken},
      {"hosting at an address that cannot be read", "127.0.0.1:notaport", 191, "Cannot Create the Game",
       "The network address \"127.0.0.1:notaport\" cannot be read"},
      {"joining a game that is gone", taken, 192, "Cannot Join the Game", "The game is no longer there"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.what);
    promptState() = PromptState{};
    destroyNetworkSession();
    constructNetworkSession(kLobbyTestProgram);
    gameSettings().networkAddress = test.address;
    openNetworkGameScreen();
    if (test.command == 191) {
      EXPECT_EQ(handleNetworkGameCommand(191, 0), kAnswerHandled);
    } else {
      // Asked once, the address answers nothing; the row chosen names no game.
      pollNetGameList();
      joinNetworkGame();
    }
    EXPECT_TRUE(isPromptOpen());
    EXPECT_EQ(promptState().title, test.title);
    EXPECT_EQ(promptState().message, test.message);
    EXPECT_EQ(networkLobbyState().hosting, 0);
    EXPECT_EQ(networkLobbyState().joinToAnnounce, 0);
    EXPECT_FALSE(isSessionOpen());
  }
}

// The joining program: lists the games at the options' address as its tick
// asks for them, joins the first and waits for the start. Its exit status
// tells how far it got.
[[noreturn]] void runJoiningProgram(const fs::path& folder) {
  folders().programFolder = folder.string();
  constructNetworkSession(kLobbyTestProgram);
  gameSettings().networkPlayerName = "Anna";
  openNetworkGameScreen();
  handleNetworkGameCommand(193, 0);
  if (!tickUntil([] { return listShows("Ridge (1/2)"); })) _exit(2);
  if (requestedState(192) != 1) _exit(3);
  const FileListState& shown = fileListState();
  if (shown.kind != 2 || shown.rows[0].name != "Ridge (1/2)" || shown.rows[0].shown == 0) _exit(7);
  // As Join Game would, had a game been chosen: the list is no longer asked
  // for, as asking sets up the connection anew.
  networkLobbyState().gettingGames = 0;
  joinNetworkGame();
  if (!tickUntil([] { return netGameList().title == "Joined Host"; })) _exit(4);
  if (requestedState(195) != 0) _exit(5);
  if (!tickUntil([] { return isSessionClosedToNewPlayers(); })) _exit(6);
  _exit(0);
}

TEST_F(NetworkLobbyTest, TwoProgramsHostJoinAndStart) {
  gameSettings().networkPlayerName = "Host";
  const fs::path joinerFolder = game_.makeFolder("joiner");
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) runJoiningProgram(joinerFolder);

  openNetworkGameScreen();
  EXPECT_EQ(handleNetworkGameCommand(191, 0), kAnswerHandled);
  EXPECT_TRUE(isSessionHost());
  EXPECT_EQ(getNetworkPlayerCount(), 1);
  EXPECT_EQ(requestedState(193), 1) << "no Get Games while hosting";
  EXPECT_EQ(requestedState(195), 1);

  EXPECT_TRUE(tickUntil([] { return netGameList().title == "Anna has joined the game"; }))
      << "title: " << netGameList().title;
  EXPECT_EQ(getNetworkPlayerCount(), 2);
  EXPECT_EQ(requestedState(195), 0);

  EXPECT_EQ(handleNetworkGameCommand(195, 0), kAnswerHandled);
  EXPECT_TRUE(isSessionClosedToNewPlayers());
  EXPECT_TRUE(fs::exists(game_.path() / "options.txt"));
  // The start reaches the other program while this one keeps polling.
  int status = 0;
  const bool ended = tickUntil([&] { return waitpid(child, &status, WNOHANG) == child; });
  if (!ended) {
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    FAIL() << "the joining program did not end";
  }
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "2: no game listed, 3: Join enabled, 4: not joined, 5: Start disabled, "
                                       "6: never started, 7: not in the file list";
  EXPECT_TRUE(fs::exists(joinerFolder / "options.txt"));
}

}  // namespace
}  // namespace network_lobby_test
}  // namespace vostrel::test
