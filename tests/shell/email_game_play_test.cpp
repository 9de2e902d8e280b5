// Two players play the demo battle's cut scenario by e-mail, each in a game
// folder of their own, each run of the program a process of its own, as a
// player starts it: the Axis player starts the battle, moves and sends; a
// stand-in for the mail program drops the turn file into the other player's
// inbox; that player's program starts on the file, opens the hand-over
// screen, starts the turn,
// replays the opponent's orders, moves and sends back; four turn files in
// all. A file with a byte flipped and one cut short are refused at the title
// with their causes, and the good file still opens afterwards.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "data/game_database.h"
#include "demo_play_steps.h"
#include "demo_play_support.h"
#include "game/panels/turn_panels/replay_panel.h"
#include "game/screen/main_screen.h"
#include "game/screen/main_screen_ids.h"
#include "platform/files/whole_file.h"
#include "play_demo/demo_start.h"
#include "pointer_gestures.h"
#include "pointer_moves.h"
#include "program_run_in_child.h"
#include "rules/orders/replay_state.h"
#include "rules/orders/turn_script.h"
#include "screens/game_flow/game_flow_controls.h"
#include "screens/game_flow/game_flow_screen.h"
#include "screens/game_flow/game_flow_state.h"
#include "screens/turn_start/turn_start_screen.h"
#include "shell/prompts/prompt.h"
#include "shell/prompts/prompt_lines.h"
#include "shell/screens/screen_switching.h"
#include "shell/start_up/start_up.h"
#include "ui/interface/interface_manager.h"
#include "ui/screen/screen_state.h"

namespace vostrel::email_game_play_test {
namespace {

namespace fs = std::filesystem;

using test::fault;
using test::Hex;
using test::reach;
using test::settled;
using test::stillWaiting;

constexpr const char* kAxisAddress = "axis@one.example";
constexpr const char* kAlliedAddress = "allies@two.example";
// The replay panel's run and end buttons.
constexpr int16_t kReplayRunButton = 363;
constexpr int16_t kReplayEndButton = 368;
constexpr int32_t kReplayGiveUpTicks = 4000;
constexpr int kRunGiveUpSeconds = 120;

// One player's installation: a game folder, and the inbox the other player's
// turn files arrive in.
struct Player {
  fs::path folder;
  fs::path inbox;
};

// A unit the last turn moved and where it went.
struct Arrival {
  int16_t unit = -1;
  Hex hex;
};

// What a run of the program does once it is up.
enum class RunKind { startTheBattle, playTheReceivedTurn, expectTheFileRefused, openTheReceivedTurn };

// What a run found, as its report tells it.
struct RunReport {
  bool exitedCleanly = false;
  std::vector<std::string> reached;
  std::vector<std::string> faults;
  std::optional<std::string> opened;   // "turn T side S"
  std::optional<std::string> opening;  // the screen the turn opened on
  std::optional<bool> arrivalFound;
  // The orders the replay played and those it counted.
  std::optional<std::pair<int, int>> replayed;
  std::optional<Arrival> moved;
  std::vector<std::string> promptLines;
};

// ---- Inside the child: the play, one step a tick ----

enum class Step {
  awaitTurn,
  awaitReplayPanel,
  awaitReplayEnd,
  awaitReplayClosed,
  awaitMove,
  awaitTurnEnd,
  awaitSending,
  awaitRefusal,
};

struct Play {
  RunKind kind = RunKind::startTheBattle;
  std::optional<Arrival> expectedArrival;
  Step step = Step::awaitTurn;
  test::PointerMove move;
  int16_t side = 0;
  std::optional<std::string> opening;
  std::vector<std::string> facts;
};

Play& play() {
  static Play state;
  return state;
}

bool moveOn(Step next, const char* milestone) {
  play().step = next;
  return reach(milestone);
}

bool clickControl(int16_t id) {
  const ControlRecord* control = findScreenControl(id);
  if (control == nullptr) return false;
  test::pointTo(test::kRestingPlace);
  test::clickAt(test::controlCentre(*control));
  return true;
}

bool standsOn(int16_t unit, Hex hex) {
  const std::vector<UnitRecord>& units = gameDatabase().units;
  if (unit < 0 || static_cast<size_t>(unit) >= units.size()) return false;
  const UnitRecord& record = units[static_cast<size_t>(unit)];
  return record.onMap != 0 && record.column == hex.column && record.row == hex.row;
}

bool startTheMove() {
  play().move = test::PointerMove{};
  if (!test::beginOneHexMove(play().move)) return fault("no unit of the side to move stands alone in the window");
  return moveOn(Step::awaitMove, "unit clicked");
}

// The first screen a turn opens on before the map.
void noteTheOpening() {
  if (pendingScreen() != kNoScreen || play().opening) return;
  if (screenState().draw == drawTurnStartScreen) play().opening = "turn start";
  if (screenState().draw == drawGameFlowScreen && gameFlowState().kind == kGameFlowHandover) {
    play().opening = "hand-over";
  }
  if (play().opening) play().facts.push_back("opening: " + *play().opening);
}

bool awaitTurn() {
  Play& state = play();
  noteTheOpening();
  if (const std::optional<bool> waiting = test::waitForTheMainScreen()) {
    return *waiting || fault("the turn never opened");
  }
  if (isPromptOpen()) return fault("a prompt is open at the start of the turn");
  state.side = gameState().sideToMove;
  state.facts.push_back("opened: turn " + std::to_string(gameState().turn) + " side " + std::to_string(state.side));
  if (state.expectedArrival) {
    const bool found = standsOn(state.expectedArrival->unit, state.expectedArrival->hex);
    state.facts.push_back(std::string("arrival found: ") + (found ? "yes" : "no"));
  }
  if (state.kind == RunKind::openTheReceivedTurn) {
    reach("turn opened");
    return false;
  }
  if (state.kind == RunKind::startTheBattle) return startTheMove();
  if (!clickControl(kReplayButton)) return fault("the main screen has no replay button");
  return moveOn(Step::awaitReplayPanel, "replay pressed");
}

bool awaitReplayPanel() {
  const ReplayState& replay = replayState();
  if (replay.replayActive == 0 || !isReplayPanelCurrent()) {
    // The opponent's orders were all out of this side's sight: the replay
    // counted them and has nothing to show.
    if (!replay.script.empty() && replay.total == 0) {
      play().facts.push_back("replayed: 0 0");
      return startTheMove();
    }
    return stillWaiting() || fault("the replay did not start");
  }
  if (!settled()) return true;
  clickControl(kReplayRunButton);
  return moveOn(Step::awaitReplayEnd, "replay run");
}

bool awaitReplayEnd() {
  const ReplayState& replay = replayState();
  if (replay.statusText != "End of Replay") {
    return test::stillWaitingFor(kReplayGiveUpTicks) || fault("the replay never ended");
  }
  play().facts.push_back("replayed: " + std::to_string(replay.played) + " " + std::to_string(replay.total));
  if (!settled()) return true;
  clickControl(kReplayEndButton);
  return moveOn(Step::awaitReplayClosed, "replay end pressed");
}

bool awaitReplayClosed() {
  if (replayState().replayActive != 0 || !isMainScreenCurrent()) {
    return stillWaiting() || fault("the replay did not close");
  }
  if (!settled()) return true;
  return startTheMove();
}

bool awaitMove() {
  Play& state = play();
  switch (test::followPointerMove(state.move)) {
    case test::MoveProgress::waiting: return true;
    case test::MoveProgress::stuck: return false;
    case test::MoveProgress::done: break;
  }
  if (!settled()) return true;
  const UnitRecord& mover = gameDatabase().units[static_cast<size_t>(state.move.mover)];
  state.facts.push_back("moved: " + std::to_string(state.move.mover) + " " + std::to_string(mover.column) + " " +
                        std::to_string(mover.row));
  test::pressEndTurn();
  return moveOn(Step::awaitTurnEnd, "end turn pressed");
}

bool isEmailTurnEndShown() {
  const int16_t kind = gameFlowState().kind;
  return pendingScreen() == kNoScreen && screenState().draw == drawGameFlowScreen &&
         (kind == kGameFlowEmailTurnEnd || kind == kGameFlowEmailTurnEndNoResume);
}

bool awaitTurnEnd() {
  if (isEmailTurnEndShown()) {
    if (!settled()) return true;
    if (!clickControl(kGameFlowExitAndSend)) return fault("the turn's end offers no \"Exit and Send\"");
    return moveOn(Step::awaitSending, "exit and send pressed");
  }
  if (isPromptOpen()) {
    return test::followTheEndTurn(play().side) != test::TurnEnding::stuck;
  }
  return stillWaiting() || fault("the end of the turn asked for no sending");
}

// The sender has been started and the program closes by itself.
bool awaitSending() { return stillWaiting() || fault("the program did not close after sending"); }

bool awaitRefusal() {
  if (!isPromptOpen() || promptState().kind != kPromptEmailFileError) {
    return stillWaiting() || fault("the title shows no e-mail error");
  }
  if (!settled()) return true;
  for (const PromptLine& line : promptLines(promptState(), "", UndoneWork{})) {
    play().facts.push_back("prompt: " + line.text);
  }
  reach("refused");
  return false;
}

bool playOneTick() {
  switch (play().step) {
    case Step::awaitTurn: return awaitTurn();
    case Step::awaitReplayPanel: return awaitReplayPanel();
    case Step::awaitReplayEnd: return awaitReplayEnd();
    case Step::awaitReplayClosed: return awaitReplayClosed();
    case Step::awaitMove: return awaitMove();
    case Step::awaitTurnEnd: return awaitTurnEnd();
    case Step::awaitSending: return awaitSending();
    case Step::awaitRefusal: return awaitRefusal();
  }
  return false;
}

// The Axis player takes seat 0, the Allied player seat 1.
void startTheBattleByEmail() {
  GameSettings& settings = gameSettings();
  settings.emailFileName = "Crossing";
  settings.emailSetupName = "Axis Player";
  settings.emailSetupAddress = kAxisAddress;
  settings.emailSecondName = "Allied Player";
  settings.emailSecondAddress = kAlliedAddress;
  std::string failure;
  if (!play_demo::startDemoBattle(failure, 0, play_demo::DemoScenario::bridgehead, play_demo::DemoPlayers::byEmail))
    fault(failure);
  test::startTickPlay(playOneTick);
}

void playReceivedFile() { test::startTickPlay(playOneTick); }

void runTheProgram(const Player& player, RunKind kind, const fs::path& received, std::optional<Arrival> arrival,
                   const test::ReportLine& report) {
  play() = Play{.kind = kind, .expectedArrival = arrival};
  if (kind == RunKind::expectTheFileRefused) play().step = Step::awaitRefusal;
  fs::current_path(player.folder);
  const std::string program = (player.folder / "vostrel").string();
  if (kind == RunKind::startTheBattle) {
    winMain("", program, startTheBattleByEmail);
  } else {
    winMain(received.string(), program, playReceivedFile);
  }
  for (const std::string& milestone : test::playProgress().reached) report("reached: " + milestone);
  for (const std::string& what : test::playProgress().faults) report("fault: " + what);
  for (const std::string& fact : play().facts) report(fact);
}

// ---- In the test: runs, their reports and the files between them ----

std::optional<std::string> valueAfter(const std::string& line, const std::string& key) {
  if (!line.starts_with(key)) return std::nullopt;
  return line.substr(key.size());
}

RunReport reportOf(const test::ChildRun& run) {
  RunReport report;
  report.exitedCleanly = run.exitedCleanly;
  for (const std::string& line : run.lines) {
    if (auto value = valueAfter(line, "reached: ")) report.reached.push_back(*value);
    if (auto value = valueAfter(line, "fault: ")) report.faults.push_back(*value);
    if (auto value = valueAfter(line, "opened: ")) report.opened = *value;
    if (auto value = valueAfter(line, "opening: ")) report.opening = *value;
    if (auto value = valueAfter(line, "arrival found: ")) report.arrivalFound = *value == "yes";
    if (auto value = valueAfter(line, "replayed: ")) {
      std::pair<int, int> replayed;
      std::istringstream(*value) >> replayed.first >> replayed.second;
      report.replayed = replayed;
    }
    if (auto value = valueAfter(line, "prompt: ")) report.promptLines.push_back(*value);
    if (auto value = valueAfter(line, "moved: ")) {
      Arrival arrival;
      std::istringstream(*value) >> arrival.unit >> arrival.hex.column >> arrival.hex.row;
      report.moved = arrival;
    }
  }
  return report;
}

RunReport runProgram(const Player& player, RunKind kind, const fs::path& received = {},
                     std::optional<Arrival> arrival = std::nullopt) {
  return reportOf(test::runInChildProcess(
      [&](const test::ReportLine& report) { runTheProgram(player, kind, received, arrival, report); },
      kRunGiveUpSeconds));
}

std::optional<std::vector<uint8_t>> bytesOf(const fs::path& file) {
  return platform::readWholeHostFile(file.string(), 64u << 20);
}

void writeBytes(const fs::path& file, const std::vector<uint8_t>& bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Stands in for the mail program: the file it is given reaches the other
// player's inbox whole, with the address it was sent to beside it.
void installStandInSender(const Player& sender, const Player& receiver) {
  const fs::path script = sender.folder / "AutoEmailer" / "EmailSender";
  fs::create_directories(script.parent_path());
  std::ofstream(script) << "#!/bin/sh\n"
                        << "inbox='" << receiver.inbox.string() << "'\n"
                        << "name=$(basename \"$2\")\n"
                        << "cp \"$2\" \"$inbox/.arriving\" || exit 1\n"
                        << "printf '%s\\n' \"$4\" > \"$inbox/$name.to\"\n"
                        << "mv \"$inbox/.arriving\" \"$inbox/$name\"\n";
  ::chmod(script.c_str(), 0755);
}

// Waits up to five seconds for the sender to drop the file.
bool arrives(const fs::path& file) {
  for (int wait = 0; wait < 500 && !fs::exists(file); ++wait) ::usleep(10000);
  return fs::exists(file);
}

std::string addressBeside(const fs::path& file) {
  std::string address;
  std::getline(std::ifstream(file.string() + ".to"), address);
  return address;
}

void expectRunReached(const RunReport& run, const std::string& lastMilestone) {
  EXPECT_TRUE(run.exitedCleanly);
  EXPECT_TRUE(run.faults.empty()) << ::testing::PrintToString(run.faults);
  ASSERT_FALSE(run.reached.empty());
  EXPECT_EQ(run.reached.back(), lastMilestone) << ::testing::PrintToString(run.reached);
}

class EmailGamePlayTest : public test::DemoPlayTest {
protected:
  void SetUp() override {
    DemoPlayTest::SetUp();
    ASSERT_EQ(test::copyKitGameFolder(allied_.folder), "");
    root_.writeFile("allied/build/game/Marker_Two", "");
    fs::create_directories(axis_.inbox);
    fs::create_directories(allied_.inbox);
    installStandInSender(axis_, allied_);
    installStandInSender(allied_, axis_);
  }

  Player axis_{gameFolder(), root_.path() / "axis-inbox"};
  Player allied_{root_.path() / "allied" / "build" / "game", root_.path() / "allied-inbox"};
};

TEST_F(EmailGamePlayTest, FourTurnsGoBetweenTwoGameFoldersAndDamagedFilesAreRefused) {
  const RunReport first = runProgram(axis_, RunKind::startTheBattle);
  expectRunReached(first, "exit and send pressed");
  EXPECT_EQ(first.opening, "turn start");
  EXPECT_EQ(first.opened, "turn 1 side 1");
  ASSERT_TRUE(first.moved.has_value());

  struct Turn {
    const Player* receiver;
    const char* received;
    const char* opened;
    const char* sent;
    const char* sentTo;
  };
  const Turn turns[] = {
      {&allied_, "Crossing_Ald_01.vsl", "turn 1 side 2", "Crossing_Axs_02.vsl", kAxisAddress},
      {&axis_, "Crossing_Axs_02.vsl", "turn 2 side 1", "Crossing_Ald_02.vsl", kAlliedAddress},
      {&allied_, "Crossing_Ald_02.vsl", "turn 2 side 2", "Crossing_Axs_03.vsl", kAxisAddress},
  };
  std::optional<Arrival> lastMove = first.moved;
  int ordersReplayed = 0;
  fs::path received = allied_.inbox / "Crossing_Ald_01.vsl";
  ASSERT_TRUE(arrives(received));
  EXPECT_EQ(addressBeside(received), kAlliedAddress);
  for (const Turn& turn : turns) {
    SCOPED_TRACE(turn.received);
    received = turn.receiver->inbox / turn.received;
    ASSERT_TRUE(arrives(received));
    const std::optional<std::vector<uint8_t>> asReceived = bytesOf(received);
    const RunReport run = runProgram(*turn.receiver, RunKind::playTheReceivedTurn, received, lastMove);
    expectRunReached(run, "exit and send pressed");
    EXPECT_EQ(run.opening, "hand-over");
    EXPECT_EQ(run.opened, turn.opened);
    EXPECT_EQ(run.arrivalFound, true);
    // Every order the replay counted was played; a move out of this side's
    // sight is not counted.
    ASSERT_TRUE(run.replayed.has_value());
    EXPECT_EQ(run.replayed->first, run.replayed->second);
    ordersReplayed += run.replayed->second;
    ASSERT_TRUE(run.moved.has_value());
    lastMove = run.moved;
    // The received file stays as it came; the sent one stays with its sender.
    EXPECT_EQ(bytesOf(received), asReceived);
    const Player& opponent = turn.receiver == &axis_ ? allied_ : axis_;
    const fs::path sent = opponent.inbox / turn.sent;
    ASSERT_TRUE(arrives(sent));
    EXPECT_EQ(addressBeside(sent), turn.sentTo);
    EXPECT_EQ(bytesOf(turn.receiver->folder / "SaveEmail" / "Send" / turn.sent), bytesOf(sent));
  }

  EXPECT_GT(ordersReplayed, 0);

  // The last turn file, damaged on its way, is refused with its cause.
  const fs::path good = axis_.inbox / "Crossing_Axs_03.vsl";
  const std::optional<std::vector<uint8_t>> goodBytes = bytesOf(good);
  ASSERT_TRUE(goodBytes.has_value());
  std::vector<uint8_t> flipped = *goodBytes;
  flipped[flipped.size() / 2] ^= 0x10;
  const std::vector<uint8_t> cut(goodBytes->begin(), goodBytes->end() - 100);
  struct Damage {
    const char* name;
    std::vector<uint8_t> bytes;
    std::vector<std::string> promptLines;
  };
  const Damage damages[] = {
      {"flipped",
       flipped,
       {"[ Play By Email Error ]", "---------------------------", "Play By Email File Failure [23]", "Security failed",
        "Do you wish to exit the Game?"}},
      {"cut",
       cut,
       {"[ Play By Email Error ]", "---------------------------", "Play By Email File Failure [21]", "Bad Header File",
        "Do you wish to exit the Game?"}},
  };
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.name);
    const fs::path file = root_.path() / damage.name / "Crossing_Axs_03.vsl";
    writeBytes(file, damage.bytes);
    const RunReport run = runProgram(axis_, RunKind::expectTheFileRefused, file);
    expectRunReached(run, "refused");
    EXPECT_EQ(run.promptLines, damage.promptLines);
    EXPECT_EQ(bytesOf(file), damage.bytes);
  }

  // Nothing was lost: the good file opens the Axis player's third turn.
  const RunReport last = runProgram(axis_, RunKind::openTheReceivedTurn, good, lastMove);
  expectRunReached(last, "turn opened");
  EXPECT_EQ(last.opening, "hand-over");
  EXPECT_EQ(last.opened, "turn 3 side 1");
  EXPECT_EQ(last.arrivalFound, true);
  EXPECT_EQ(bytesOf(good), goodBytes);
}

}  // namespace
}  // namespace vostrel::email_game_play_test
