#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

#include "ai/computer_opponent.h"
#include "autoplay/autoplay_game.h"
#include "autoplay/side_turn_actions.h"
#include "autoplay/state_digest.h"
#include "data/game_database.h"
#include "kit/demo_battle/demo_battle.h"
#include "rules/battles/bombardment/bombardment.h"
#include "rules/computer_opponent_services.h"
#include "rules/dice.h"
#include "rules/map/queries/map_queries_fire.h"
#include "rules/map/selection/bombardment_targets.h"
#include "rules/turns/ai_test_games.h"
#include "support/files/temp_folder.h"
#include "support/games/kit_game_folder.h"

namespace vostrel::computer_sides_test {
namespace {

namespace fs = std::filesystem;
using autoplay::SideControl;
using test::readWholeFile;
using test::TempFolder;

constexpr uint32_t kSeed = 7;

const autoplay::GameSetup kComputerAxisPassiveAllies{.axis = SideControl::computer, .allied = SideControl::passive};

constexpr int kCutSideTurns = 2 * kit::kDemoCutTurnCount;

// Where the units stand, to see that a side gave no orders.
std::vector<std::pair<int, int>> unitPlaces() {
  std::vector<std::pair<int, int>> places;
  for (const UnitRecord& unit : gameDatabase().units) places.emplace_back(unit.column, unit.row);
  return places;
}

// A side turn as the tool prints it, its ticks and operations with it.
std::string describe(const autoplay::SideTurnReport& report) {
  std::string line = "turn " + std::to_string(report.turn) + " side " + std::to_string(report.side) + " ticks " +
                     std::to_string(report.ticks) + " moves " + std::to_string(report.moves) + " battles " +
                     std::to_string(report.battles) + " fires " + std::to_string(report.fires);
  for (const autoplay::FormationOperation& operation : report.operations) {
    line += " [" + operation.formation + ": " + operation.operation + "]";
  }
  return line + " score " + std::to_string(report.axisTotal) + "/" + std::to_string(report.alliedTotal);
}

// What an uninterrupted game left: each side turn's line and hand-over save,
// and how it ended.
struct PlayedGame {
  std::vector<autoplay::SideTurnReport> reports;
  std::vector<std::string> lines;
  std::vector<std::string> handOverSaves;
  autoplay::GameOutcome outcome;
  uint64_t digest = 0;
};

// The computer opponent is installed as the tool installs it at start-up.
class ComputerSidesTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_EQ(test::copyDemoGameFolder(folder_.path()), "");
    startAFreshProcess(1000);
    installComputerPlayer();
  }

  void TearDown() override {
    installComputerOpponent(nullptr);
    resetDice();
  }

  // A fresh process's dice: unseeded until their first roll, which takes the clock.
  static void startAFreshProcess(int clockSeconds) {
    resetDice();
    static int clock = 0;
    clock = clockSeconds;
    setDiceClock([] { return clock; });
  }

  fs::path gameFile(const std::string& folder, const std::string& name) const { return folder_.path() / folder / name; }

  // The games are played on the battle's cut scenario, whose turns take a
  // fraction of the whole battle's time; the autoplay tool's smoke run plays
  // the computer through the whole battle.
  void loadBattle() const {
    std::string failure;
    ASSERT_TRUE(autoplay::loadDemoScenario(folder_.path().string(), std::string(kit::kDemoCutFolderName), failure))
        << failure;
  }

  PlayedGame play(const autoplay::GameSetup& setup, const autoplay::SideTurnHooks& extraHooks = {},
                  int sideTurnLimit = 200) const {
    PlayedGame played;
    loadBattle();
    autoplay::SideTurnHooks hooks = extraHooks;
    hooks.afterSideTurn = [&](const autoplay::SideTurnReport& report) {
      played.reports.push_back(report);
      played.lines.push_back(describe(report));
      played.handOverSaves.push_back(readWholeFile(gameFile("SaveTemp", "TempSave.sav")));
    };
    played.outcome = autoplay::playWholeGame(kSeed, hooks, sideTurnLimit, setup);
    played.digest = autoplay::digestGameInPlay();
    return played;
  }

  TempFolder folder_;
};

TEST_F(ComputerSidesTest, TheComputerPlaysEveryAxisTurnAgainstAPassiveSideToTheEnd) {
  int computerTurnsOpened = 0;
  std::vector<std::pair<int, int>> placesBeforeAlliedOrders;
  const autoplay::SideTurnHooks hooks{
      .beforeOrders =
          [&](int16_t, int16_t side) {
            const bool computerSide = side == kSideAxis;
            EXPECT_EQ(computerOpponent().isComputerTurnOpen(), computerSide ? 1 : 0) << "side " << side;
            EXPECT_EQ(gameState().sideOptions[static_cast<size_t>(side)][kOptionComputerLevel], computerSide ? 1 : 0)
                << "side " << side;
            if (computerSide) ++computerTurnsOpened;
            placesBeforeAlliedOrders = unitPlaces();
          },
      .beforeHandOver =
          [&](int16_t, int16_t side) {
            // The computer hands over from inside its open turn; the passive side moved nothing.
            EXPECT_EQ(computerOpponent().isComputerTurnOpen(), side == kSideAxis ? 1 : 0);
            if (side == kSideAllied) {
              EXPECT_EQ(unitPlaces(), placesBeforeAlliedOrders);
            }
          },
  };
  const PlayedGame played = play(kComputerAxisPassiveAllies, hooks);

  EXPECT_TRUE(played.outcome.finished);
  EXPECT_FALSE(played.outcome.computerTurnHung);
  EXPECT_EQ(played.outcome.sideTurns, kCutSideTurns);
  EXPECT_EQ(played.outcome.finalTurn, kit::kDemoCutTurnCount);
  EXPECT_EQ(computerTurnsOpened, kit::kDemoCutTurnCount);
  EXPECT_EQ(computerOpponent().isComputerTurnOpen(), 0);
  for (const autoplay::SideTurnReport& report : played.reports) {
    SCOPED_TRACE(describe(report));
    if (report.side == kSideAxis) {
      EXPECT_EQ(report.control, SideControl::computer);
      EXPECT_TRUE(report.handedOver);
      EXPECT_GT(report.ticks, 0);
      EXPECT_FALSE(report.operations.empty());
    } else {
      EXPECT_EQ(report.control, SideControl::passive);
      EXPECT_EQ(report.moves + report.battles + report.ticks, 0);
    }
  }
  // With a person's side in the game, the computer's turn is recorded for a
  // replay, and handed to the replay files at its end.
  EXPECT_TRUE(fs::exists(gameFile("ReplayGame", "ReplaySave.sav")));
}

// The rules read the computer's level from the game: the higher levels
// raise the side's points handicap to the bonus of the plan (2 at level 3,
// 4 at level 4 in the cut scenario) in its first turn.
TEST_F(ComputerSidesTest, TheLevelAskedForIsTheComputerSidesLevel) {
  const struct {
    int16_t level;
    int16_t handicap;
  } cases[] = {{1, 0}, {3, 2}, {4, 4}};
  for (const auto& test : cases) {
    SCOPED_TRACE("level " + std::to_string(test.level));
    loadBattle();
    autoplay::GameSetup setup = kComputerAxisPassiveAllies;
    setup.computerLevel = test.level;
    const autoplay::GameOutcome outcome = autoplay::playWholeGame(kSeed, {}, 1, setup);
    EXPECT_EQ(outcome.sideTurns, 1);
    EXPECT_FALSE(outcome.computerTurnHung);
    EXPECT_EQ(gameState().sideOptions[kSideAxis][kOptionComputerLevel], test.level);
    EXPECT_EQ(gameState().sideOptions[kSideAxis][kOptionPointsHandicap], test.handicap);
  }
}

TEST_F(ComputerSidesTest, OneSeedPlaysOneGame) {
  const PlayedGame first = play(kComputerAxisPassiveAllies);
  startAFreshProcess(4321);
  const PlayedGame second = play(kComputerAxisPassiveAllies);

  EXPECT_EQ(second.lines, first.lines);
  EXPECT_EQ(second.digest, first.digest);
  EXPECT_EQ(second.outcome.actualMargin, first.outcome.actualMargin);
}

// The resumed hand-over must run as the computer's own did, inside its open
// turn, and the turn then be closed as the computer closed it, which hands
// the recording of the turn to the replay files: every later hand-over save
// is the same file as the uninterrupted game's.
TEST_F(ComputerSidesTest, AGameResumedFromAComputerOrPassiveHandOverEndsAsTheUninterruptedOne) {
  const PlayedGame played = play(kComputerAxisPassiveAllies);
  ASSERT_TRUE(played.outcome.finished);
  const size_t last = played.handOverSaves.size() - 1;
  const fs::path replaySave = gameFile("ReplayGame", "ReplaySave.sav");

  // Hand-overs 0 and 16 are the computer's, 1 and the last the passive side's.
  for (const size_t handOver : {size_t{0}, size_t{1}, size_t{16}, last}) {
    SCOPED_TRACE("resumed at hand-over " + std::to_string(handOver));
    loadBattle();
    const fs::path resumeFile = gameFile("SaveTemp", "Resume.sav");
    std::ofstream(resumeFile, std::ios::binary) << played.handOverSaves[handOver];
    // A process stopped at the save had not handed the recording on yet.
    fs::remove(replaySave);
    startAFreshProcess(4321);

    std::vector<std::string> savesAfter;
    const autoplay::GameOutcome resumed = autoplay::resumeWholeGame(
        kSeed, "Resume", autoplay::kHandOverSaveKind,
        {.afterSideTurn =
             [&](const autoplay::SideTurnReport& report) {
               if (savesAfter.empty() && report.side == kSideAxis) {
                 EXPECT_TRUE(fs::exists(replaySave) &&
                             readWholeFile(replaySave) == readWholeFile(gameFile("ReplayGame", "BuildSave.sav")))
                     << "the computer's turn was not closed";
               }
               savesAfter.push_back(readWholeFile(gameFile("SaveTemp", "TempSave.sav")));
             }},
        200, kComputerAxisPassiveAllies);

    EXPECT_TRUE(resumed.finished);
    EXPECT_EQ(computerOpponent().isComputerTurnOpen(), 0);
    EXPECT_EQ(static_cast<int>(handOver) + resumed.sideTurns, played.outcome.sideTurns);
    EXPECT_EQ(resumed.finalTurn, played.outcome.finalTurn);
    EXPECT_EQ(resumed.actualMargin, played.outcome.actualMargin);
    EXPECT_EQ(autoplay::digestGameInPlay(), played.digest);
    // The resumed hand-over itself takes no save; each later one must match.
    for (size_t later = 1; later < savesAfter.size(); ++later) {
      EXPECT_TRUE(savesAfter[later] == played.handOverSaves[handOver + later]) << "hand-over " << handOver + later;
    }
  }
}

TEST_F(ComputerSidesTest, TestGamesWriteEachResultAndItsSaveAndEndTheirMode) {
  const PlayedGame played = play({.axis = SideControl::computer, .allied = SideControl::computer, .testGames = 2});

  EXPECT_TRUE(played.outcome.finished);
  EXPECT_EQ(played.outcome.testGames.games, 2);
  EXPECT_EQ(played.outcome.sideTurns, 2 * kCutSideTurns);
  const std::string results = readWholeFile(gameFile("SaveGame", "Results.txt"));
  EXPECT_NE(results.find("Game Number 1 "), std::string::npos) << results;
  EXPECT_NE(results.find("Game Number 2 "), std::string::npos) << results;
  EXPECT_EQ(results.find("Game Number 3 "), std::string::npos) << results;
  EXPECT_TRUE(fs::exists(gameFile("SaveGame", "AI_TestResult_01.sav")));
  EXPECT_TRUE(fs::exists(gameFile("SaveGame", "AI_TestResult_02.sav")));
  EXPECT_FALSE(fs::exists(gameFile("SaveGame", "AI_TestResult_03.sav")));
  // Two computer sides play without a replay being recorded.
  EXPECT_FALSE(fs::exists(gameFile("ReplayGame", "BuildSave.sav")));
  EXPECT_FALSE(isAiTestMode());
}

// A computer whose turn never hands over: the game stops at it, its turn
// closed, instead of hanging the tool.
class StuckComputer : public AbsentComputerOpponent {
public:
  void aiTick() override {}
};

TEST_F(ComputerSidesTest, AComputerTurnThatNeverHandsOverStopsTheGame) {
  StuckComputer stuck;
  installComputerOpponent(&stuck);
  const PlayedGame played = play(kComputerAxisPassiveAllies);

  EXPECT_TRUE(played.outcome.computerTurnHung);
  EXPECT_FALSE(played.outcome.finished);
  ASSERT_EQ(played.reports.size(), 1u);
  EXPECT_FALSE(played.reports[0].handedOver);
  EXPECT_EQ(played.reports[0].ticks, 200000);
  EXPECT_EQ(stuck.isComputerTurnOpen(), 0);
}

// A computer that, at the first tick of each of its turns, fires the first
// gun that has an enemy in reach, before anything moves, and plays its side
// as the script plays it, keeping count of the fires and battles it ordered;
// then it hands over as the stand-in does.
class FightingComputer : public AbsentComputerOpponent {
public:
  void aiTick() override {
    if (isComputerTurnOpen() != 0 && gameState().turn != actedTurn_) {
      actedTurn_ = gameState().turn;
      fires.push_back(fireOneGun() ? 1 : 0);
      autoplay::moveStacksTowardObjectives();
      battles.push_back(autoplay::attackEveryHexInReach());
    }
    AbsentComputerOpponent::aiTick();
  }

  std::vector<int> battles;
  std::vector<int> fires;

private:
  static bool fireOneGun() {
    const std::vector<UnitRecord>& units = gameDatabase().units;
    for (size_t gun = 0; gun < units.size(); ++gun) {
      if (units[gun].side != gameState().sideToMove || units[gun].onMap == 0) continue;
      markBombardmentTargets(static_cast<int>(gun));
      for (const UnitRecord& target : units) {
        IndirectFireValues values;
        if (target.side == units[gun].side ||
            !hexCombatValues(static_cast<int>(gun), target.column, target.row, values)) {
          continue;
        }
        setupBombardment(target.column, target.row, static_cast<int16_t>(gun));
        return true;
      }
    }
    return false;
  }

  int16_t actedTurn_ = 0;
};

// The battles and fires the rules carry out in a computer's turn are that
// turn's; the other side's turns report none of them.
TEST_F(ComputerSidesTest, AComputerTurnReportsTheBattlesAndFiresItMade) {
  FightingComputer fighting;
  installComputerOpponent(&fighting);
  const PlayedGame played = play({.axis = SideControl::computer, .allied = SideControl::script}, {}, 8);

  ASSERT_EQ(played.reports.size(), 8u);
  std::vector<int> battles;
  std::vector<int> fires;
  int scriptBattles = 0;
  for (const autoplay::SideTurnReport& report : played.reports) {
    SCOPED_TRACE(describe(report));
    if (report.side == kSideAxis) {
      battles.push_back(report.battles);
      fires.push_back(report.fires);
    } else {
      EXPECT_EQ(report.fires, 0);
      scriptBattles += report.battles;
    }
  }
  EXPECT_EQ(battles, fighting.battles);
  EXPECT_EQ(fires, fighting.fires);
  // The count shows something: the computer fought and fired, and so did the script.
  EXPECT_GT(std::accumulate(battles.begin(), battles.end(), 0), 0);
  EXPECT_GT(std::accumulate(fires.begin(), fires.end(), 0), 0);
  EXPECT_GT(scriptBattles, 0);
}

}  // namespace
}  // namespace vostrel::computer_sides_test
