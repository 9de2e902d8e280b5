// The demo battle "Brenndorf" started from the title against the computer's
// Allies, played through the program's window: in each of the person's Axis
// turns the plain script of the autoplay gives the orders (every stack heads
// for the nearest objective the Allies hold, then every hex in reach is
// attacked), and the end-turn button ends the turn; the computer's Allies
// wait on the computer-turn panel until its run button is pressed, and then
// play their turn out. Within the first six turns the Allies fight and take
// back a town the Axis took from them. Under a real X display the window is
// pictured at the Allies' first battle and after the retake.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "autoplay/computer_side_turn.h"
#include "autoplay/side_turn_actions.h"
#include "data/game_database.h"
#include "rules/computer_opponent_services.h"
#include "rules/map/map_view_services.h"
#include "rules/map/selection/stack_selection.h"
#include "rules/records/battle_record.h"
#include "shell/play_support/computer_game_turns.h"
#include "shell/play_support/demo_play_steps.h"
#include "shell/play_support/demo_play_support.h"
#include "shell/play_support/stage_play.h"
#include "shell/screen_check/window_picture.h"
#include "shell/start_up/start_up.h"

namespace vostrel::allied_retake_play_test {
namespace {

namespace fs = std::filesystem;
using Step = test::ComputerGame::Step;

// The Allies have six turns to strike back; the play stops when the Axis's
// seventh opens, or sooner, once the retake is seen.
constexpr int16_t kRetakeTurnLimit = 6;
// Ticks between spotting the Allies' battle, or centring the map on the
// retaken town, and picturing the window, so that it has drawn them.
constexpr int kRetakeDrawTicks = 5;

// The side holding each objective (0 neither) at a moment of the game.
struct Holding {
  int16_t turn = 0;
  bool alliedTurnStart = false;
  bool alliedTurnEnd = false;
  std::vector<int16_t> holders;
};

// What a resolved battle was, to tell the next one from it.
using BattleKey = std::tuple<int16_t, int16_t, int16_t, uint8_t, uint8_t, uint16_t>;

struct RetakePlay {
  int16_t scriptedTurn = 0;
  int axisMoves = 0;
  int axisBattles = 0;
  std::vector<Holding> holdings;  // the first before the Axis's first orders
  std::optional<BattleKey> lastAlliedBattle;
  std::vector<int16_t> alliedBattleTurns;
  int battlePictureCountdown = -1;
  std::optional<size_t> retakenObjective;
  std::string retakenTown;
  int16_t retakeTurn = 0;
  int retakePictureCountdown = -1;
  bool retakePictured = false;
  std::vector<std::string> pictures;
  std::vector<std::string> pictureFailures;
};

RetakePlay& retakePlay() {
  static RetakePlay play;
  return play;
}

bool onX() {
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  return driver != nullptr && std::string(driver) == "x11";
}

// The window's picture written whole into the build folder's gallery; only a
// real display has a picture worth looking at.
void pictureTheWindow(const char* fileName) {
  if (!onX()) return;
  RetakePlay& play = retakePlay();
  const fs::path file = fs::path(VOSTREL_GALLERY_FOLDER) / "retake" / fileName;
  if (!test::writeWindowPicture(file).empty()) {
    play.pictureFailures.push_back(file.string());
    return;
  }
  play.pictures.push_back(file.string());
  std::printf("pictured: %s\n", file.string().c_str());
}

void recordHolding(bool alliedTurnStart, bool alliedTurnEnd) {
  retakePlay().holdings.push_back({gameState().turn, alliedTurnStart, alliedTurnEnd, autoplay::objectiveHolders()});
}

// A town the Allies held earlier, the Axis at the start of this Allied turn
// and the Allies again at its end; none when none.
std::optional<size_t> townRetakenThisTurn() {
  const std::vector<Holding>& holdings = retakePlay().holdings;
  if (holdings.size() < 2 || !holdings.back().alliedTurnEnd) return std::nullopt;
  const std::vector<int16_t>& end = holdings.back().holders;
  const std::vector<int16_t>& start = holdings[holdings.size() - 2].holders;
  const std::vector<ObjectiveRecord>& objectives = gameDatabase().objectives;
  for (size_t objective = 0; objective < objectives.size() && objective < end.size(); ++objective) {
    if (objectives[objective].name.empty() || start[objective] != kSideAxis || end[objective] != kSideAllied) continue;
    for (size_t earlier = 0; earlier + 2 < holdings.size(); ++earlier) {
      if (holdings[earlier].holders[objective] == kSideAllied) return objective;
    }
  }
  return std::nullopt;
}

// The person's Axis turn, its main screen up: the script gives its orders
// once, and the shared play ends the turn on the next tick.
bool giveTheAxisOrders() {
  RetakePlay& play = retakePlay();
  if (play.holdings.empty()) recordHolding(false, false);
  play.scriptedTurn = gameState().turn;
  play.axisMoves += autoplay::moveStacksTowardObjectives();
  play.axisBattles += autoplay::attackEveryHexInReach();
  clearSelection(false, true);
  return test::reach("axis orders given");
}

bool isTheAxisTurnToScript() {
  if (test::computerGame().step != Step::awaitTurn || test::isComputerTurnOpen()) return false;
  if (gameState().sideToMove != kSideAxis || gameState().turn == retakePlay().scriptedTurn) return false;
  return gameState().turn != test::computerGame().stopAtTurn;
}

// A battle the Allies resolved that was not the last one seen.
void watchForAnAlliedBattle() {
  RetakePlay& play = retakePlay();
  const BattleRecord& battle = battleState().currentBattle;
  const int16_t attacker = battle.attackers[0].unit;
  if (bitsOf(battle.stateFlags, kResolved) == 0 || attacker < 0) return;
  if (static_cast<size_t>(attacker) >= gameDatabase().units.size()) return;
  if (gameDatabase().units[static_cast<size_t>(attacker)].side != kSideAllied) return;
  const BattleKey key{battle.targetCol, battle.targetRow, attacker, battle.retreatDie, battle.directAttackDie[0],
                      battle.oddsWord};
  if (play.lastAlliedBattle == key) return;
  play.lastAlliedBattle = key;
  play.alliedBattleTurns.push_back(gameState().turn);
  if (play.alliedBattleTurns.size() == 1) play.battlePictureCountdown = kRetakeDrawTicks;
}

// The Axis turn after the retake, its main screen up, before the play stops.
bool isTheRetakeToPicture() {
  const test::ComputerGame& game = test::computerGame();
  const RetakePlay& play = retakePlay();
  return game.step == Step::awaitTurn && gameState().turn == game.stopAtTurn && play.retakenObjective &&
         !play.retakePictured;
}

// The map centred on the retaken town and, once drawn, pictured.
bool pictureTheRetake() {
  RetakePlay& play = retakePlay();
  if (play.retakePictureCountdown < 0) {
    const ObjectiveRecord& town = gameDatabase().objectives[*play.retakenObjective];
    mapView().centreViewOn(town.column, town.row, false, true);
    play.retakePictureCountdown = kRetakeDrawTicks;
  }
  if (play.retakePictureCountdown-- > 0) return true;
  play.retakePictured = true;
  pictureTheWindow("allied_retake.png");
  return true;
}

bool playTheRetakeTick() {
  RetakePlay& play = retakePlay();
  test::ComputerGame& game = test::computerGame();
  if (isTheAxisTurnToScript() && !test::waitForTheMainScreen()) return giveTheAxisOrders();
  if (isTheRetakeToPicture() && !test::waitForTheMainScreen()) return pictureTheRetake();
  const Step before = game.step;
  const bool goesOn = test::playComputerGameTick();
  if (before == Step::awaitTurn && game.step == Step::awaitRunButton) recordHolding(true, false);
  if (test::isComputerTurnOpen()) watchForAnAlliedBattle();
  if (play.battlePictureCountdown >= 0 && play.battlePictureCountdown-- == 0) pictureTheWindow("allied_battle.png");
  if (before == Step::watchComputerTurn && game.step == Step::awaitHandOff) {
    recordHolding(false, true);
    const std::optional<size_t> town = townRetakenThisTurn();
    if (play.retakeTurn == 0 && town) {
      play.retakenObjective = town;
      play.retakenTown = gameDatabase().objectives[*town].name;
      play.retakeTurn = gameState().turn;
      // The next Axis turn shows the town back in Allied hands; the play stops there.
      game.stopAtTurn = static_cast<int16_t>(play.retakeTurn + 1);
    }
  }
  return goesOn;
}

// The game's turns, each a tick, until the play stops after the retake or
// the last turn it waits for.
test::Turn playTheTurns() {
  if (playTheRetakeTick()) return test::Turn::wait;
  return test::playProgress().faults.empty() ? test::Turn::next : test::Turn::stop;
}

void playFromTheTitle() {
  // The game start's own choice of sides: the person the Axis, the computer the Allies.
  std::vector<test::Stage> stages = test::newGameFromTheTitle({"Brenndorf"});
  stages.push_back({"turns played", playTheTurns});
  test::startStagePlay(std::move(stages));
}

class AlliedRetakePlayTest : public test::TitlePlayTest {
protected:
  void SetUp() override {
    TitlePlayTest::SetUp();
    test::computerGame() = test::ComputerGame{};
    test::computerGame().stopAtTurn = kRetakeTurnLimit + 1;
    retakePlay() = RetakePlay{};
  }
};

TEST_F(AlliedRetakePlayTest, TheComputersAlliesStrikeBackAndRetakeATown) {
  EXPECT_EQ(winMain("", "", playFromTheTitle), 0);
  const RetakePlay& play = retakePlay();
  test::expectPlayReached("turns played");
  // The script moved the Axis's stacks and fought its battles.
  EXPECT_GT(play.axisMoves, 0);
  EXPECT_GT(play.axisBattles, 0);
  // The Allies fought and took back a town the Axis had taken from them.
  EXPECT_FALSE(play.alliedBattleTurns.empty());
  EXPECT_FALSE(play.retakenTown.empty());
  EXPECT_GE(play.retakeTurn, 1);
  EXPECT_LE(play.retakeTurn, kRetakeTurnLimit);
  std::printf("allied battles in turns:");
  for (const int16_t turn : play.alliedBattleTurns) std::printf(" %d", turn);
  std::printf("; %s retaken in Allied turn %d\n", play.retakenTown.c_str(), play.retakeTurn);
  EXPECT_TRUE(play.pictureFailures.empty());
  if (onX()) {
    EXPECT_EQ(play.pictures.size(), 2U);
  }
}

}  // namespace
}  // namespace vostrel::allied_retake_play_test
