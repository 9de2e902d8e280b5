#include "autoplay/autoplay_game.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "ai/driver/computer_turn_driver.h"
#include "autoplay/computer_side_turn.h"
#include "autoplay/side_turn_actions.h"
#include "autoplay/test_game_batch.h"
#include "data/game_database.h"
#include "data/records/game_state.h"
#include "kit/demo_battle/demo_battle.h"
#include "loading/saved_games/saved_games.h"
#include "loading/scenario_loading.h"
#include "rules/computer_opponent_services.h"
#include "rules/dice.h"
#include "rules/front_end_services.h"
#include "rules/game_panel_services.h"
#include "rules/map/selection/stack_selection.h"
#include "rules/saved_game_services.h"
#include "rules/screen_services.h"
#include "rules/turns/ai_test_games.h"
#include "rules/turns/side_turn/player_phase.h"
#include "rules/turns/start/scenario_start.h"
#include "rules/turns/turn_sequence.h"
#include "rules/victory/score.h"
#include "rules/victory/score_text.h"

namespace vostrel::autoplay {
namespace {

// No screen opens; the requests are kept so that the end of the game is seen.
class ScreenRequestLog : public HeadlessScreen {
public:
  void requestScreen(int32_t screen) override { requested.push_back(screen); }
  bool endOfGameRequested() const {
    for (const int32_t screen : requested) {
      if (screen == kEndOfGameScreen) return true;
    }
    return false;
  }

  std::vector<int32_t> requested;
};

// Puts the headless screen back however the game ends.
class InstalledScreenLog {
public:
  explicit InstalledScreenLog(ScreenRequestLog& log) { installScreenServices(&log); }
  ~InstalledScreenLog() { installScreenServices(nullptr); }
  InstalledScreenLog(const InstalledScreenLog&) = delete;
  InstalledScreenLog& operator=(const InstalledScreenLog&) = delete;
};

// The saved-game files serve the rules' saves while a game is played.
class InstalledSaveFiles {
public:
  InstalledSaveFiles() { installSavedGameFiles(true); }
  ~InstalledSaveFiles() { installSavedGameFiles(false); }
  InstalledSaveFiles(const InstalledSaveFiles&) = delete;
  InstalledSaveFiles& operator=(const InstalledSaveFiles&) = delete;
};

// The game's panels without a screen. The computer's turn ends through
// their hand-over, which is then the autoplay's own; outside a computer turn
// the turn passes on as the headless panels pass it.
//
// The rules show the panels every battle and fire of the computer's turn,
// and no one else's: for each battle order they carry out while the computer
// moves they clear the strip above the battle panel, and each fire they draw
// beside it. While a computer turn is played, its report counts them.
class HandOverPanels : public HeadlessGamePanels {
public:
  void handOffTurn() override {
    if (handOver) {
      handOver();
    } else {
      HeadlessGamePanels::handOffTurn();
    }
  }
  void clearStripAboveBattlePanel() override {
    if (computerTurn != nullptr) ++computerTurn->battles;
  }
  void drawFireDisplay(const BombardRecord&) override {
    if (computerTurn != nullptr) ++computerTurn->fires;
  }

  std::function<void()> handOver = nullptr;
  SideTurnReport* computerTurn = nullptr;
};

class InstalledPanels {
public:
  explicit InstalledPanels(HandOverPanels& panels) { installGamePanels(&panels); }
  ~InstalledPanels() { installGamePanels(nullptr); }
  InstalledPanels(const InstalledPanels&) = delete;
  InstalledPanels& operator=(const InstalledPanels&) = delete;
};

// What every side turn of one played game shares.
struct GamePlay {
  uint32_t seed = 0;
  const SideTurnHooks& hooks;
  const GameSetup& setup;
  HandOverPanels& panels;
  const ScreenRequestLog& screens;
};

// The dice state is not part of a saved game, so each side turn and each
// hand-over starts from a seed made of the game's seed and where it stands:
// a game resumed from a save then rolls as the uninterrupted one did. Test
// games restart from one save, so each also mixes in its number, lest they
// all play the same game.
uint32_t sideTurnSeed(uint32_t seed, int16_t turn, int16_t side, int16_t handOver) {
  uint32_t mixed = seed;
  if (isAiTestMode()) mixed = mixed * 1000003u ^ static_cast<uint16_t>(aiTestRecord().testGameNumber);
  for (const int16_t part : {turn, side, handOver}) mixed = mixed * 1000003u ^ static_cast<uint16_t>(part);
  return mixed;
}

// The rules know a computer-played side by its computer level; the others
// are a person's to them.
int16_t computerLevelOf(const GameSetup& setup, int16_t side) {
  return setup.controlOf(side) == SideControl::computer ? setup.computerLevel : int16_t{0};
}

void chooseSides(const GameSetup& setup) {
  SideOptionBlocks& choices = frontEnd().gameStartChoices();
  for (const int16_t side : {int16_t{kSideAxis}, int16_t{kSideAllied}}) {
    choices[static_cast<size_t>(side)][kOptionComputerLevel] = computerLevelOf(setup, side);
  }
}

// A save carries the levels the game was started with; the resumed game is
// played by the sides the caller names.
void giveTheGameItsSides(const GameSetup& setup) {
  chooseSides(setup);
  for (const int16_t side : {int16_t{kSideAxis}, int16_t{kSideAllied}}) {
    gameState().sideOptions[static_cast<size_t>(side)][kOptionComputerLevel] = computerLevelOf(setup, side);
  }
}

void callHook(const std::function<void(int16_t, int16_t)>& hook, const SideTurnReport& report) {
  if (hook) hook(report.turn, report.side);
}

// Ends the side's turn; where the hand-over save was taken, a resumed game goes on from here.
void handOverSideTurn(uint32_t seed, SideTurnReport& report) {
  seedDice(sideTurnSeed(seed, report.turn, report.side, 1));
  endPlayerTurn();
  const ScoreRecord& score = computeScore();
  report.axisTotal = score.totalActual[kSideAxis];
  report.alliedTotal = score.totalActual[kSideAllied];
}

void saveAndHandOver(const GamePlay& play, SideTurnReport& report) {
  callHook(play.hooks.beforeHandOver, report);
  savedGames().saveGameAs(kHandOverSaveName, kHandOverSaveKind, true);
  handOverSideTurn(play.seed, report);
}

// The computer plays its turn on the ticks and hands it over through the
// panels; a turn that never does is closed here, and the game stops.
void playComputerTurn(const GamePlay& play, SideTurnReport& report) {
  report.operations = formationOperations(report.side);
  const SidePosition before = sidePosition(report.side);
  bool handedOver = false;
  // The hand-over ends the turn inside the last tick: what the turn did is
  // read just before it.
  play.panels.handOver = [&] {
    report.moves = countMovedUnits(before);
    report.objectivesTaken = objectivesTakenSince(before, report.side);
    report.assets = assetsSpentSince(before, report.side);
    saveAndHandOver(play, report);
    handedOver = true;
  };
  play.panels.computerTurn = &report;
  const ComputerTurnRun run = tickComputerTurn([&handedOver] { return handedOver; }, play.hooks.computerTickTimed);
  report.ticks = run.ticks;
  report.cards = run.cards;
  play.panels.computerTurn = nullptr;
  play.panels.handOver = nullptr;
  report.handedOver = handedOver;
  if (!handedOver) computerOpponent().endComputerTurn(1, 1);
}

SideTurnReport playSideTurn(const GamePlay& play) {
  SideTurnReport report;
  report.turn = gameState().turn;
  report.side = gameState().sideToMove;
  report.control = play.setup.controlOf(report.side);
  seedDice(sideTurnSeed(play.seed, report.turn, report.side, 0));
  // A computer side's phase opens the computer's turn.
  endPlayerPhase();
  callHook(play.hooks.beforeOrders, report);
  if (report.control == SideControl::computer) {
    playComputerTurn(play, report);
    return report;
  }
  if (report.control == SideControl::script) {
    report.moves = moveStacksTowardObjectives();
    report.battles = attackEveryHexInReach();
  }
  clearSelection(false, true);
  saveAndHandOver(play, report);
  return report;
}

// The first roll of a process seeds the dice from the clock, whether the game
// was started or loaded: rolling once before the game's own seed keeps that
// seeding from ever replacing it.
void takeTheDiceFromTheClock(uint32_t seed) {
  rollDice(1, 6, 0);
  seedDice(seed);
}

bool hasEnded(const GamePlay& play) {
  return play.screens.endOfGameRequested() || (play.setup.testGames > 0 && testGamesEnded() >= play.setup.testGames);
}

// Side turns until the end of the game (of the last test game) or the limit,
// counted on from `outcome`, whose finalTurn is the turn of the side turn
// played last.
GameOutcome playOn(const GamePlay& play, int sideTurnLimit, GameOutcome outcome) {
  while (!hasEnded(play) && outcome.sideTurns < sideTurnLimit && !outcome.computerTurnHung) {
    const SideTurnReport report = playSideTurn(play);
    ++outcome.sideTurns;
    outcome.finalTurn = report.turn;
    outcome.computerTurnHung = !report.handedOver;
    if (play.hooks.afterSideTurn) play.hooks.afterSideTurn(report);
  }
  outcome.finished = hasEnded(play);
  // Not the game's turn after the end: the end of the last turn moves it one past.
  if (outcome.sideTurns == 0) outcome.finalTurn = gameState().turn;
  // After its last test game the next one has begun: the batch's margin is their mean.
  if (play.setup.testGames > 0) outcome.testGames = testGameTally();
  outcome.actualMargin = play.setup.testGames > 0 ? outcome.testGames.averageMargin : computeScore().actualMargin;
  outcome.resultText = formatScoreText(outcome.actualMargin, 1);
  return outcome;
}

}  // namespace

const char* sideControlName(SideControl control) {
  switch (control) {
    case SideControl::computer: return "computer";
    case SideControl::passive: return "passive";
    case SideControl::script: return "script";
  }
  return "";
}

namespace {

// The loader names a file inside the game folder relative to it, as the
// program shows it; the tool's user gave the game folder as a host path, and
// sees the file's host path below it. A place elsewhere is already named so.
std::string hostNamedFailure(const std::string& failure, const std::filesystem::path& game) {
  if (failure.empty() || failure.front() == '/') return failure;
  const size_t pathEnd = std::min(failure.find(": "), failure.size());
  std::string below = failure.substr(0, pathEnd);
  std::replace(below.begin(), below.end(), '\\', '/');
  return (game / below).string() + failure.substr(pathEnd);
}

}  // namespace

bool loadDemoScenario(const std::string& gameFolder, const std::string& scenarioFolder, std::string& failure) {
  std::error_code error;
  const std::filesystem::path game = std::filesystem::absolute(gameFolder, error);
  const std::filesystem::path battle = game / "Scenarios" / std::string(kit::kDemoBattleFolderName);
  // Failures name the game folder as the user gave it, relative or not.
  const std::filesystem::path given = gameFolder;
  if (error || !std::filesystem::is_directory(battle, error)) {
    failure = "no demo battle in " + (given / "Scenarios").string();
    return false;
  }
  resetGameGlobals();
  resetScenarioLoadedWord();
  folders().programFolder = kit::programPath(game);
  folders().battleFolder = kit::programPath(battle);
  folders().scenarioFolder = kit::programPath(scenarioFolder.empty() ? battle : battle / scenarioFolder);
  if (loadScenario(kWholeBattleMap)) return true;
  failure = hostNamedFailure(lastScenarioLoadFailure(), given);
  return false;
}

GameOutcome playWholeGame(uint32_t seed, const SideTurnHooks& hooks, int sideTurnLimit, const GameSetup& setup) {
  ScreenRequestLog screens;
  const InstalledScreenLog installed(screens);
  const InstalledSaveFiles saveFiles;
  HandOverPanels panels;
  const InstalledPanels installedPanels(panels);
  chooseSides(setup);
  forgetEarlierComputerTurns();
  takeTheDiceFromTheClock(seed);
  const TestGameBatch batch(setup.testGames);
  beginScenarioTurns(false);
  return playOn(GamePlay{seed, hooks, setup, panels, screens}, sideTurnLimit, GameOutcome{});
}

GameOutcome resumeWholeGame(uint32_t seed, const std::string& saveName, int16_t kind, const SideTurnHooks& hooks,
                            int sideTurnLimit, const GameSetup& setup) {
  ScreenRequestLog screens;
  const InstalledScreenLog installed(screens);
  const InstalledSaveFiles saveFiles;
  HandOverPanels panels;
  const InstalledPanels installedPanels(panels);
  if (loadGame(saveName, kind, false, true) == 0) {
    GameOutcome unloaded;
    unloaded.loaded = false;
    return unloaded;
  }
  giveTheGameItsSides(setup);
  forgetEarlierComputerTurns();
  // A save holds no dice state: in a fresh process the dice are still
  // unseeded after the load.
  takeTheDiceFromTheClock(seed);
  // The save was taken just before the hand-over; its orders are done.
  SideTurnReport report;
  report.turn = gameState().turn;
  report.side = gameState().sideToMove;
  report.control = setup.controlOf(report.side);
  const bool computerTurn = report.control == SideControl::computer;
  if (computerTurn) reopenComputerTurnAtHandOver();
  handOverSideTurn(seed, report);
  if (computerTurn) computerOpponent().endComputerTurn(1, 0);
  if (hooks.afterSideTurn) hooks.afterSideTurn(report);
  GameOutcome outcome;
  outcome.sideTurns = 1;
  outcome.finalTurn = report.turn;
  return playOn(GamePlay{seed, hooks, setup, panels, screens}, sideTurnLimit, outcome);
}

}  // namespace vostrel::autoplay
