#include "email_play_runs.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <span>
#include <sstream>

#include "data/game_database.h"
#include "game/panels/turn_panels/replay_panel.h"
#include "game/screen/main_screen.h"
#include "game/screen/main_screen_button_rules.h"
#include "game/screen/main_screen_ids.h"
#include "net/email/email_files.h"
#include "net/secure/registry_keys.h"
#include "platform/files/whole_file.h"
#include "platform/registry/registry.h"
#include "play_demo/demo_start.h"
#include "rules/orders/replay/replay_state.h"
#include "screens/game_flow/game_flow_controls.h"
#include "screens/game_flow/game_flow_screen.h"
#include "screens/game_flow/game_flow_state.h"
#include "screens/turn_start/turn_start_screen.h"
#include "shell/play_support/demo_play_steps.h"
#include "shell/play_support/pointer_gestures.h"
#include "shell/play_support/pointer_moves.h"
#include "shell/play_support/program_run_in_child.h"
#include "shell/prompts/prompt.h"
#include "shell/prompts/prompt_layout.h"
#include "shell/prompts/prompt_lines.h"
#include "shell/screens/screen_switching.h"
#include "shell/start_up/start_up.h"
#include "support/files/scoped_environment.h"
#include "support/wait_until.h"
#include "ui/screen/screen_state.h"

namespace vostrel::test {

namespace {

namespace fs = std::filesystem;

// The replay panel's run and end buttons.
constexpr int16_t kReplayRunButton = 363;
constexpr int16_t kReplayEndButton = 368;
// The opponent's whole turn replayed, each order with its animation.
constexpr std::chrono::minutes kReplayGiveUp{3};
// Only a hung run lives this long: each of its steps gives up well before.
constexpr int kRunGiveUpSeconds = 600;
// A person reads a prompt for a while before answering it: the program
// goes on working behind it meanwhile.
constexpr int32_t kPromptReadingTicks = 30;

// The play inside the child, one step a tick.

enum class Step {
  awaitTurn,
  awaitReplayPanel,
  awaitReplayEnd,
  awaitReplayClosed,
  awaitMove,
  awaitTurnEnd,
  awaitSending,
  awaitRefusal,
  awaitPromptClosed,
  awaitPlayPrevious,
};

struct Play {
  RunKind kind = RunKind::startTheBattle;
  std::optional<Arrival> expectedArrival{};
  bool folderSettings = false;
  bool noticeExpected = false;
  const ReportLine* report = nullptr;
  Step step = Step::awaitTurn;
  PointerMove move{};
  int16_t side = 0;
  std::optional<std::string> opening{};
  std::vector<std::string> facts{};
  bool refusalSeen = false;
  bool noticeSeen = false;
  int32_t promptSeenAt = 0;  // the tick the last prompt was first seen
  bool noticeAnswered = false;
  int16_t answeredDialog = 0;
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
  pointTo(kRestingPlace);
  clickAt(controlCentre(*control));
  return true;
}

bool standsOn(int16_t unit, Hex hex) {
  const std::vector<UnitRecord>& units = gameDatabase().units;
  if (unit < 0 || static_cast<size_t>(unit) >= units.size()) return false;
  const UnitRecord& record = units[static_cast<size_t>(unit)];
  return record.onMap != 0 && record.column == hex.column && record.row == hex.row;
}

bool startTheMove() {
  play().move = PointerMove{};
  // The move nearest the front, which the opponent's replay shows.
  if (!beginOneHexMoveNearestTheEnemy(play().move)) {
    return fault("no unit of the side to move stands alone in the window");
  }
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

// The lines the prompt shows; an e-mail start prompt forgets its reason
// once shown, but keeps it as the reason its answer is for.
void notePromptLines() {
  PromptState shown = promptState();
  if (shown.dialog == kPromptEmailStart) shown.reason = shown.answerReason;
  const std::string text = shown.dialog == kPromptMessage ? shown.message : "";
  for (const PromptLine& line : promptLines(shown, text, UndoneWork{})) {
    play().facts.push_back("prompt: " + line.text);
  }
}

void clickPromptButton(int16_t button) {
  const PromptPoint at = promptButtonOffset(button);
  clickAt({promptState().x + at.x + kPromptButtonWidth / 2, promptState().y + at.y + kPromptButtonHeight / 2});
}

// With no sound device its notice may be told before the received turn
// opens: it is read, taking a person's while, and answered "Ok", once.
bool answerTheNotice() {
  Play& state = play();
  if (!state.noticeExpected || state.noticeAnswered || !isPromptOpen() || promptState().dialog != kPromptMessage) {
    return false;
  }
  const int32_t now = playProgress().ticks;
  if (!state.noticeSeen) {
    notePromptLines();
    state.noticeSeen = true;
    state.promptSeenAt = now;
  }
  if (now - state.promptSeenAt < kPromptReadingTicks) return true;
  state.noticeAnswered = true;
  clickPromptButton(1);
  return true;
}

bool awaitTurn() {
  Play& state = play();
  if (answerTheNotice()) return true;
  noteTheOpening();
  if (const std::optional<bool> waiting = waitForTheMainScreen()) {
    if (*waiting) return true;
    if (isPromptOpen()) notePromptLines();
    return fault("the turn never opened");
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
  if (state.kind == RunKind::startTheBattle || state.kind == RunKind::resumeThePreviousTurn) return startTheMove();
  // A set-up carries no orders to replay.
  if (!replayScriptExists()) {
    state.facts.push_back("replayed: 0 0");
    return startTheMove();
  }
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
    return stillWaitingFor(kReplayGiveUp) || fault("the replay never ended");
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

void reportTheRun() {
  const ReportLine& report = *play().report;
  for (const std::string& milestone : playProgress().reached) report("reached: " + milestone);
  for (const std::string& what : playProgress().faults) report("fault: " + what);
  for (const std::string& fact : play().facts) report(fact);
}

// As a player's machine stops in the middle of a turn: nothing after the
// last order is saved or closed.
[[noreturn]] void stopDead() {
  reach("stopped");
  reportTheRun();
  std::fflush(nullptr);
  ::_exit(0);
}

bool awaitMove() {
  Play& state = play();
  switch (followPointerMove(state.move)) {
    case MoveProgress::waiting: return true;
    case MoveProgress::stuck: return false;
    case MoveProgress::done: break;
  }
  if (!settled()) return true;
  const UnitRecord& mover = gameDatabase().units[static_cast<size_t>(state.move.mover)];
  state.facts.push_back("moved: " + std::to_string(state.move.mover) + " " + std::to_string(mover.column) + " " +
                        std::to_string(mover.row));
  if (state.kind == RunKind::stopMidTurn) stopDead();
  pressEndTurn();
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
    return followTheEndTurn(play().side) != TurnEnding::stuck;
  }
  return stillWaiting() || fault("the end of the turn asked for no sending");
}

// The sender has been started and the program closes by itself.
bool awaitSending() { return stillWaiting() || fault("the program did not close after sending"); }

// The refusal, and with no sound device the notice of it, in whichever order
// they come: a notice is answered "Ok", the refusal "No" (the program
// stays), until each has been seen.
bool awaitRefusal() {
  Play& state = play();
  // A screen asked for (the title, once the received file is refused) opens
  // with the next input event, as the person's pointer gives it.
  if (pendingScreen() != kNoScreen) pointTo(kRestingPlace);
  if (!isPromptOpen()) {
    return stillWaiting() || fault(state.refusalSeen ? "no notice came after the refusal" : "the title shows no prompt");
  }
  // A prompt that follows an answered one opens with the answer, and a
  // notice may be told as the program starts, before the received file
  // loads: their frames may all have been composed before this step looks,
  // and the window, at rest, composes no more. Only the first refusal waits
  // for the window to show it.
  const bool notice = promptState().dialog == kPromptMessage;
  if (!notice && !state.noticeSeen && !settled()) return true;
  bool& seen = notice ? state.noticeSeen : state.refusalSeen;
  if (!seen) {
    notePromptLines();
    seen = true;
    state.promptSeenAt = playProgress().ticks;
  }
  if (state.refusalSeen && (state.noticeSeen || !state.noticeExpected)) {
    reach("refused");
    return false;
  }
  if (playProgress().ticks - state.promptSeenAt < kPromptReadingTicks) return true;
  state.answeredDialog = promptState().dialog;
  // "Ok" of a notice, "No" of the refusal.
  clickPromptButton(1);
  return moveOn(Step::awaitPromptClosed, notice ? "notice answered" : "refusal answered");
}

bool awaitPromptClosed() {
  if (isPromptOpen() && promptState().dialog == play().answeredDialog) {
    return stillWaiting() || fault("the prompt did not close");
  }
  play().step = Step::awaitRefusal;
  return true;
}

bool awaitPlayPrevious() {
  if (!isPromptOpen() || promptState().dialog != kPromptEmailStart) {
    return stillWaiting() || fault("the title does not offer the unfinished turn");
  }
  if (!settled()) return true;
  notePromptLines();
  clickPromptButton(0);
  return moveOn(Step::awaitTurn, "play previous pressed");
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
    case Step::awaitPromptClosed: return awaitPromptClosed();
    case Step::awaitPlayPrevious: return awaitPlayPrevious();
  }
  return false;
}

// The Axis player takes seat 0, the Allied player seat 1.
void startTheBattle(play_demo::DemoPlayers players) {
  GameSettings& settings = gameSettings();
  if (!play().folderSettings) {
    settings.emailFileName = "Crossing";
    settings.emailSetupName = "Axis Player";
    settings.emailSetupAddress = kAxisAddress;
    settings.emailSecondName = "Allied Player";
    settings.emailSecondAddress = kAlliedAddress;
  }
  std::string failure;
  if (!play_demo::startDemoBattle(failure, 0, play_demo::DemoScenario::bridgehead, players)) fault(failure);
  startTickPlay(playOneTick);
}

void startTheBattleByEmail() { startTheBattle(play_demo::DemoPlayers::byEmail); }
void startTheSecureBattle() { startTheBattle(play_demo::DemoPlayers::bySecureEmail); }

void playReceivedFile() { startTickPlay(playOneTick); }

Step firstStep(RunKind kind) {
  switch (kind) {
    case RunKind::startTheSecureBattle: return Step::awaitTurnEnd;
    case RunKind::expectTheFileRefused: return Step::awaitRefusal;
    case RunKind::resumeThePreviousTurn: return Step::awaitPlayPrevious;
    default: return Step::awaitTurn;
  }
}

void runTheProgram(const RunRequest& request, const ReportLine& report) {
  play() = Play{.kind = request.kind,
                .expectedArrival = request.expectedArrival,
                .folderSettings = request.folderSettings,
                .noticeExpected = request.noSoundDevice,
                .report = &report};
  play().step = firstStep(request.kind);
  const EmailPlayer& player = *request.player;
  if (!player.configFolder.empty()) setenv("XDG_CONFIG_HOME", player.configFolder.c_str(), 1);
  // No driver of that name: the program finds no sound device.
  if (request.noSoundDevice) setenv("SDL_AUDIODRIVER", "none", 1);
  fs::current_path(player.folder);
  const std::string program = (player.folder / "vostrel").string();
  if (request.kind == RunKind::startTheBattle) {
    winMain("", program, startTheBattleByEmail);
  } else if (request.kind == RunKind::startTheSecureBattle) {
    winMain("", program, startTheSecureBattle);
  } else {
    winMain(request.received.string(), program, playReceivedFile);
  }
  reportTheRun();
}

std::optional<std::string> valueAfter(const std::string& line, const std::string& key) {
  if (!line.starts_with(key)) return std::nullopt;
  return line.substr(key.size());
}

RunReport reportOf(const ChildRun& run) {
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

}  // namespace

RunReport runProgram(const RunRequest& request) {
  return reportOf(
      runInChildProcess([&](const ReportLine& report) { runTheProgram(request, report); }, kRunGiveUpSeconds));
}

EmailPlayer emailMachine(const fs::path& root, const std::string& name, fs::path folder) {
  return {std::move(folder), root / (name + "-inbox"), root / (name + "-config")};
}

bool installEmailMachine(const EmailPlayer& machine) {
  fs::create_directories(machine.inbox);
  const ScopedEnvironment config("XDG_CONFIG_HOME", machine.configFolder.string());
  return platform::createRegistryKey(kEmgKey);
}

std::optional<std::vector<uint8_t>> bytesOf(const fs::path& file) {
  return platform::readWholeHostFile(file.string(), 64u << 20);
}

void writeBytes(const fs::path& file, const std::vector<uint8_t>& bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The saved text `from` (a 16-bit length that counts its NUL, the characters,
// the NUL) put as `to` wherever the save holds it.
namespace {

std::vector<uint8_t> savedTextReplaced(std::vector<uint8_t> save, const std::string& from, const std::string& to) {
  const auto stored = [](const std::string& text) {
    std::vector<uint8_t> bytes;
    bytes.reserve(text.size() + 3);
    bytes.push_back(static_cast<uint8_t>((text.size() + 1) & 0xFF));
    bytes.push_back(static_cast<uint8_t>((text.size() + 1) >> 8));
    for (const char character : text) bytes.push_back(static_cast<uint8_t>(character));
    bytes.push_back(0);
    return bytes;
  };
  const std::vector<uint8_t> old = stored(from);
  const std::vector<uint8_t> fresh = stored(to);
  for (auto at = std::search(save.begin(), save.end(), old.begin(), old.end()); at != save.end();
       at = std::search(save.begin(), save.end(), old.begin(), old.end())) {
    at = save.erase(at, at + static_cast<std::ptrdiff_t>(old.size()));
    save.insert(at, fresh.begin(), fresh.end());
  }
  return save;
}

}  // namespace

// The turn file as its sender's program would have made it with the saved
// text `from` (the Allied player's address, the game's name) put as `to`.
std::vector<uint8_t> withSavedText(const std::vector<uint8_t>& file, const std::string& from, const std::string& to) {
  std::vector<uint8_t> save;
  const size_t contents = file.size() - kEmailFileTrailerBytes;
  if (expandContents(std::span(file).first(contents), save) != 1) return {};
  const std::vector<uint8_t> changed = savedTextReplaced(save, from, to);
  if (changed == save) return {};
  std::vector<uint8_t> remade;
  if (compressContents(changed, remade) != 1) return {};
  appendEmailFileTrailer(remade);
  return remade;
}

// Stands in for the mail program: the file it is given reaches the other
// player's inbox whole, with the address it was sent to beside it.
void installStandInSender(const EmailPlayer& sender, const EmailPlayer& receiver) {
  const fs::path script = sender.folder / "AutoEmailer" / "EmailSender";
  fs::create_directories(script.parent_path());
  std::ofstream(script) << "#!/bin/sh\n"
                        << "inbox='" << receiver.inbox.string() << "'\n"
                        << "name=$(basename \"$2\")\n"
                        << "cp \"$2\" \"$inbox/.arriving\" || exit 1\n"
                        << "printf '%s\\n' \"$4\" > \"$inbox/$name.to\"\n"
                        << "printf '%s\\n%s\\n' \"$6\" \"$8\" > \"$inbox/$name.subject\"\n"
                        << "mv \"$inbox/.arriving\" \"$inbox/$name\"\n";
  ::chmod(script.c_str(), 0755);
}

bool arrives(const fs::path& file) {
  return waitUntil([&] { return fs::exists(file); });
}

std::string addressBeside(const fs::path& file) {
  std::string address;
  std::getline(std::ifstream(file.string() + ".to"), address);
  return address;
}

std::pair<std::string, std::string> subjectAndMessageBeside(const fs::path& file) {
  std::ifstream lines(file.string() + ".subject");
  std::pair<std::string, std::string> texts;
  std::getline(lines, texts.first);
  std::getline(lines, texts.second);
  return texts;
}

void expectRunReached(const RunReport& run, const std::string& lastMilestone) {
  EXPECT_TRUE(run.exitedCleanly);
  EXPECT_TRUE(run.faults.empty()) << ::testing::PrintToString(run.faults);
  ASSERT_FALSE(run.reached.empty());
  EXPECT_EQ(run.reached.back(), lastMilestone) << ::testing::PrintToString(run.reached);
}

}  // namespace vostrel::test
