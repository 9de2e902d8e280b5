#include "autoplay/autoplay_game.h"

#include <filesystem>
#include <vector>

#include "autoplay/side_turn_actions.h"
#include "data/game_database.h"
#include "data/records/game_state.h"
#include "kit/demo_battle/demo_battle.h"
#include "loading/saved_games/saved_games.h"
#include "loading/scenario_loading.h"
#include "rules/dice.h"
#include "rules/front_end_services.h"
#include "rules/map/selection/stack_selection.h"
#include "rules/saved_game_services.h"
#include "rules/screen_services.h"
#include "rules/turns/player_phase.h"
#include "rules/turns/scenario_start.h"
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

// The dice state is not part of a saved game, so each side turn and each
// hand-over starts from a seed made of the game's seed and where it stands:
// a game resumed from a save then rolls as the uninterrupted one did.
uint32_t sideTurnSeed(uint32_t seed, int16_t turn, int16_t side, int16_t handOver) {
  uint32_t mixed = seed;
  for (const int16_t part : {turn, side, handOver}) mixed = mixed * 1000003u ^ static_cast<uint16_t>(part);
  return mixed;
}

void chooseBothSidesHuman() {
  SideOptionBlocks& choices = frontEnd().gameStartChoices();
  choices[kSideAxis][kOptionComputerLevel] = 0;
  choices[kSideAllied][kOptionComputerLevel] = 0;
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

SideTurnReport playSideTurn(uint32_t seed, const SideTurnHooks& hooks) {
  SideTurnReport report;
  report.turn = gameState().turn;
  report.side = gameState().sideToMove;
  seedDice(sideTurnSeed(seed, report.turn, report.side, 0));
  endPlayerPhase();
  callHook(hooks.beforeOrders, report);
  report.moves = moveStacksTowardObjectives();
  report.battles = attackEveryHexInReach();
  clearSelection(false, true);
  callHook(hooks.beforeHandOver, report);
  savedGames().saveGameAs(kHandOverSaveName, kHandOverSaveKind, true);
  handOverSideTurn(seed, report);
  return report;
}

// The first roll of a process seeds the dice from the clock, whether the game
// was started or loaded: rolling once before the game's own seed keeps that
// seeding from ever replacing it.
void takeTheDiceFromTheClock(uint32_t seed) {
  rollDice(1, 6, 0);
  seedDice(seed);
}

// Side turns until the end of the game or the limit, counted on from
// `outcome`, whose finalTurn is the turn of the side turn played last.
GameOutcome playOn(uint32_t seed, const SideTurnHooks& hooks, int sideTurnLimit, const ScreenRequestLog& screens,
                   GameOutcome outcome) {
  while (!screens.endOfGameRequested() && outcome.sideTurns < sideTurnLimit) {
    const SideTurnReport report = playSideTurn(seed, hooks);
    ++outcome.sideTurns;
    outcome.finalTurn = report.turn;
    if (hooks.afterSideTurn) hooks.afterSideTurn(report);
  }
  outcome.finished = screens.endOfGameRequested();
  // Not the game's turn after the end: the end of the last turn moves it one past.
  if (outcome.sideTurns == 0) outcome.finalTurn = gameState().turn;
  outcome.actualMargin = computeScore().actualMargin;
  outcome.resultText = formatScoreText(outcome.actualMargin, 1);
  return outcome;
}

}  // namespace

bool loadDemoScenario(const std::string& gameFolder, const std::string& scenarioFolder, std::string& failure) {
  std::error_code error;
  const std::filesystem::path game = std::filesystem::absolute(gameFolder, error);
  const std::filesystem::path battle = game / "Scenarios" / std::string(kit::kDemoBattleFolderName);
  if (error || !std::filesystem::is_directory(battle, error)) {
    failure = "no demo battle in " + (game / "Scenarios").string();
    return false;
  }
  resetGameGlobals();
  resetScenarioLoadedWord();
  folders().programFolder = kit::programPath(game);
  folders().battleFolder = kit::programPath(battle);
  folders().scenarioFolder = kit::programPath(scenarioFolder.empty() ? battle : battle / scenarioFolder);
  if (loadScenario(kWholeBattleMap)) return true;
  failure = lastScenarioLoadFailure();
  return false;
}

GameOutcome playWholeGame(uint32_t seed, const SideTurnHooks& hooks, int sideTurnLimit) {
  ScreenRequestLog screens;
  const InstalledScreenLog installed(screens);
  const InstalledSaveFiles saveFiles;
  chooseBothSidesHuman();
  takeTheDiceFromTheClock(seed);
  beginScenarioTurns(false);
  return playOn(seed, hooks, sideTurnLimit, screens, GameOutcome{});
}

GameOutcome resumeWholeGame(uint32_t seed, const std::string& saveName, int16_t kind, const SideTurnHooks& hooks,
                            int sideTurnLimit) {
  ScreenRequestLog screens;
  const InstalledScreenLog installed(screens);
  const InstalledSaveFiles saveFiles;
  if (loadGame(saveName, kind, false, true) == 0) {
    GameOutcome unloaded;
    unloaded.loaded = false;
    return unloaded;
  }
  chooseBothSidesHuman();
  // A save holds no dice state: in a fresh process the dice are still
  // unseeded after the load.
  takeTheDiceFromTheClock(seed);
  // The save was taken just before the hand-over; its orders are done.
  SideTurnReport report;
  report.turn = gameState().turn;
  report.side = gameState().sideToMove;
  handOverSideTurn(seed, report);
  if (hooks.afterSideTurn) hooks.afterSideTurn(report);
  GameOutcome outcome;
  outcome.sideTurns = 1;
  outcome.finalTurn = report.turn;
  return playOn(seed, hooks, sideTurnLimit, screens, outcome);
}

}  // namespace vostrel::autoplay
