// Two programs on this machine meet in the network lobby, each a process of
// its own with its own game, configuration and runtime folders, the lobby
// opened from the program's start as no screen leads there: one hosts, the
// other lists the game at its options' address and joins, and the host's
// start reaches the joiner.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "shell/play_support/demo_play_steps.h"
#include "shell/email_play/email_play_runs.h"
#include "platform/net/udp_socket.h"
#include "screens/network_lobby/network_lobby_screen.h"
#include "shell/play_support/scripted_runs.h"
#include "shell/prompts/prompt.h"
#include "session/connection/network_connection.h"
#include "session/network_session.h"
#include "data/game_database.h"
#include "support/games/kit_game_folder.h"
#include "support/files/scoped_environment.h"
#include "support/files/temp_folder.h"
#include "support/wait_until.h"
#include "ui/file_list/net_game_list.h"
#include "ui/screen/screen_state.h"

namespace vostrel::lobby_play_test {
namespace {

namespace fs = std::filesystem;

using test::EmailPlayer;
using test::Script;
using test::ScriptReport;
using test::ScriptStep;
using test::StepOutcome;

constexpr int16_t kEnabled = 0;
constexpr int16_t kDisabled = 1;

// A port no one listens on, chosen by the host's program itself just before
// it hosts there: chosen earlier, in the test, the port would lie free for
// the seconds the program takes to start, and another test's socket could
// take it meanwhile.
std::string freeLoopbackAddress() {
  platform::UdpSocket probe;
  EXPECT_TRUE(probe.open(platform::UdpAddress{platform::kLoopbackIpv4, 0}));
  return "127.0.0.1:" + std::to_string(probe.localAddress().value_or(platform::UdpAddress{}).port);
}

std::string readSignal(const fs::path& signal) {
  std::string text;
  std::ifstream(signal) >> text;
  return text;
}

// The control drawn in the state, as the player sees it.
ScriptStep expectLobbyButton(int16_t id, int16_t state) {
  return test::awaitThat("lobby button " + std::to_string(id) + " in state " + std::to_string(state), [id, state] {
    const ControlRecord* control = findScreenControl(id);
    return control != nullptr && control->drawnState == state;
  });
}

// Waits for what the other program does, which shows nothing in this
// program's window to settle.
ScriptStep awaitOtherProgram(const std::string& name, std::function<bool()> holds) {
  return {name, [holds] {
            if (holds()) return StepOutcome::done;
            return test::stillWaiting() ? StepOutcome::waiting : StepOutcome::failed;
          }};
}

// Written whole, then renamed, so that the other program never reads half.
ScriptStep tell(const fs::path& signal, std::function<std::string()> text = [] { return std::string("1"); }) {
  return test::doNow("told " + signal.filename().string(), [signal, text] {
    const fs::path written = signal.string() + ".new";
    std::ofstream(written) << text();
    fs::rename(written, signal);
  });
}

// As the start would, had the lobby a way in: the player's name, the game's
// and the address first.
ScriptStep openLobby(std::function<std::string()> address, const std::string& player) {
  return test::doNow("lobby asked for", [address, player] {
    GameSettings& settings = gameSettings();
    settings.networkAddress = address();
    settings.networkPlayerName = player;
    settings.networkGameName = "Ridge";
    openNetworkGameScreen();
  });
}

bool listShows(const std::string& row) {
  const std::vector<std::string>& rows = netGameList().rows;
  return std::find(rows.begin(), rows.end(), row) != rows.end();
}

// A failure the lobby says on screen ends the wait at once.
ScriptStep awaitUnlessSaidFailed(const std::string& name, std::function<bool()> holds) {
  return {name, [holds] {
            if (isPromptOpen()) return StepOutcome::failed;
            if (holds()) return StepOutcome::done;
            return test::stillWaiting() ? StepOutcome::waiting : StepOutcome::failed;
          }};
}

// The list's message line takes only its first text, so another text there
// fails at once rather than at the end of the wait.
ScriptStep awaitMessageLine(const std::string& name, const std::string& expected) {
  return {name, [expected] {
            const NetGameListState& list = netGameList();
            if (list.title == expected) return StepOutcome::done;
            if (isPromptOpen() || list.mode == kNetMessageTitle) return StepOutcome::failed;
            return test::stillWaiting() ? StepOutcome::waiting : StepOutcome::failed;
          }};
}

Script hostScript(const fs::path& signals) {
  Script script;
  script.push_back(test::awaitThat("the title", [] { return screenState().table != nullptr; }));
  script.push_back(openLobby(freeLoopbackAddress, "Host"));
  script.push_back(test::awaitControl(kLobbyCreateGame, "the lobby"));
  script.push_back(expectLobbyButton(kLobbyJoinGame, kDisabled));
  script.push_back(expectLobbyButton(kLobbyStartGame, kDisabled));
  script.push_back(expectLobbyButton(kLobbyLoadSavedGame, kDisabled));
  script.push_back(test::clickControl(kLobbyCreateGame));
  script.push_back(awaitUnlessSaidFailed("hosting", [] { return isSessionHost(); }));
  script.push_back(expectLobbyButton(kLobbyGetGames, kDisabled));
  script.push_back(tell(signals / "hosting", [] { return gameSettings().networkAddress; }));
  script.push_back(awaitMessageLine("Anna joined", "Anna has joined the game"));
  script.push_back(test::note("players", [] { return std::to_string(getNetworkPlayerCount()); }));
  script.push_back(expectLobbyButton(kLobbyStartGame, kEnabled));
  script.push_back(test::clickControl(kLobbyStartGame));
  script.push_back(test::awaitThat("closed to newcomers", [] { return isSessionClosedToNewPlayers(); }));
  // The joiner hears the start before this program leaves.
  script.push_back(awaitOtherProgram("the joiner started", [signals] { return fs::exists(signals / "started"); }));
  return script;
}

Script joinerScript(const std::string& address) {
  Script script;
  script.push_back(test::awaitThat("the title", [] { return screenState().table != nullptr; }));
  script.push_back(openLobby([address] { return address; }, "Anna"));
  script.push_back(test::awaitControl(kLobbyGetGames, "the lobby"));
  script.push_back(test::clickControl(kLobbyGetGames));
  script.push_back(test::awaitThat("the game listed", [] { return listShows("Ridge (1/2)"); }));
  // Join waits for a game chosen from the list, which the lobby never offers.
  script.push_back(expectLobbyButton(kLobbyJoinGame, kDisabled));
  script.push_back(test::doNow("joined by hand", [] {
    networkLobbyState().gettingGames = 0;
    joinNetworkGame();
  }));
  script.push_back(awaitMessageLine("joined", "Joined Host"));
  script.push_back(expectLobbyButton(kLobbyStartGame, kEnabled));
  script.push_back(test::awaitThat("the start heard", [] { return isSessionClosedToNewPlayers(); }));
  return script;
}

class LobbyPlayTest : public test::DemoPlayTest {
protected:
  void SetUp() override {
    DemoPlayTest::SetUp();
    ASSERT_EQ(test::copyKitGameFolder(joiner_.folder), "");
    std::ofstream(joiner_.folder / "Marker_Two");
    fs::create_directories(signals_);
  }

  EmailPlayer player(const std::string& name, fs::path folder) const {
    return {std::move(folder), folders_.path() / (name + "-inbox"), folders_.path() / (name + "-config")};
  }

  test::TempFolder folders_;
  EmailPlayer host_ = player("host", gameFolder());
  EmailPlayer joiner_ = player("joiner", folders_.path() / "joiner" / "game");
  fs::path signals_ = folders_.path() / "signals";
};

TEST_F(LobbyPlayTest, TwoProgramsHostJoinAndStartFromTheLobby) {
  std::future<ScriptReport> hosting =
      std::async(std::launch::async, [&] { return test::runScript(host_, {}, hostScript(signals_)); });
  // The host holds its instance lock by the time it hosts; the joiner runs
  // from a runtime folder of its own, as on another machine. A host that
  // ended without hosting is not waited for.
  test::waitUntil([&] {
    return fs::exists(signals_ / "hosting") || hosting.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  });
  ASSERT_TRUE(fs::exists(signals_ / "hosting")) << ::testing::PrintToString(hosting.get().faults);

  Script joining = joinerScript(readSignal(signals_ / "hosting"));
  joining.push_back(tell(signals_ / "started"));
  ScriptReport joined;
  {
    const test::TempFolder runtime;
    const test::ScopedEnvironment ownRuntime("XDG_RUNTIME_DIR", runtime.path().string());
    joined = test::runScript(joiner_, {}, joining);
  }
  test::expectScriptReached(joined, "told started");

  const ScriptReport hosted = hosting.get();
  test::expectScriptReached(hosted, "the joiner started");
  EXPECT_EQ(test::factOf(hosted, "players"), "2");
  // The start writes each program's options.
  EXPECT_TRUE(fs::exists(host_.folder / "options.txt"));
  EXPECT_TRUE(fs::exists(joiner_.folder / "options.txt"));
}

}  // namespace
}  // namespace vostrel::lobby_play_test
