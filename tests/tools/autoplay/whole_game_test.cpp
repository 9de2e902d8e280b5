#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <utility>

#include "autoplay/autoplay_game.h"
#include "data/game_database.h"
#include "data/records/map/hex_cell.h"
#include "rules/dice.h"
#include "rules/map/hex_state/hex_stacks.h"
#include "support/files/archive_fixture.h"
#include "support/files/temp_folder.h"
#include "support/games/kit_game_folder.h"

namespace vostrel::test {
namespace {

struct WholeGameCase {
  const char* name;
  const char* scenario;  // "" for the whole battle
  int sideTurns;
  int16_t finalTurn;  // the scenario's last turn
};

void PrintTo(const WholeGameCase& game, std::ostream* out) { *out << game.name; }

class WholeGameTest : public testing::TestWithParam<WholeGameCase> {
protected:
  void SetUp() override {
    ASSERT_EQ(test::copyDemoGameFolder(folder_.path()), "");
    // A fresh process's dice, whose first roll takes the clock.
    resetDice();
    setDiceClock([] { return 1000; });
  }

  void TearDown() override { resetDice(); }

  TempFolder folder_;
};

// Hexes a side-turn hand-over must have settled: a hex taken during the turn
// belongs to its taker once the other side moves.
std::string unsettledHexes() {
  std::string found;
  const HexMap& map = gameDatabase().hexMap;
  for (size_t column = 0; column < map.size(); ++column) {
    for (size_t row = 0; row < map[column].size(); ++row) {
      const uint16_t control = hexField(map[column][row], kControl);
      if (control == 3 || control == 4) {
        found += " (" + std::to_string(column) + "," + std::to_string(row) + ")=" + std::to_string(control);
      }
    }
  }
  return found;
}

// Units counted where they stand, not by the slots a hex lists, so that a
// unit left out of the lists still counts.
std::string overstackedHexes() {
  std::map<std::pair<int, std::pair<int, int>>, int> unitsBySideAndHex;
  for (const UnitRecord& unit : gameDatabase().units) {
    if (unit.onMap != 0 && unit.column != 0 && unit.row != 0) ++unitsBySideAndHex[{unit.side, {unit.column, unit.row}}];
  }
  std::string found;
  for (const auto& [key, count] : unitsBySideAndHex) {
    if (count > sideStackLimit(key.first)) {
      found += " side " + std::to_string(key.first) + " (" + std::to_string(key.second.first) + "," +
               std::to_string(key.second.second) + ")=" + std::to_string(count);
    }
  }
  return found;
}

TEST_P(WholeGameTest, PlaysToTheLastTurnWithEveryHandOverSettled) {
  const WholeGameCase& game = GetParam();
  std::string failure;
  ASSERT_TRUE(autoplay::loadDemoScenario(folder_.path().string(), game.scenario, failure)) << failure;

  int handOvers = 0;
  int movesAndBattles = 0;
  const autoplay::GameOutcome outcome = autoplay::playWholeGame(
      11, {.afterSideTurn = [&](const autoplay::SideTurnReport& report) {
        ++handOvers;
        movesAndBattles += report.moves + report.battles;
        // The last hand-over ends the game: no side moves after it to settle what it took.
        if (handOvers < game.sideTurns) {
          EXPECT_EQ(unsettledHexes(), "") << "after turn " << report.turn << " side " << report.side;
        }
        EXPECT_EQ(overstackedHexes(), "") << "after turn " << report.turn << " side " << report.side;
      }});

  EXPECT_TRUE(outcome.finished);
  EXPECT_EQ(outcome.sideTurns, game.sideTurns);
  EXPECT_EQ(handOvers, game.sideTurns);
  EXPECT_EQ(outcome.finalTurn, game.finalTurn);
  EXPECT_GT(movesAndBattles, 0) << "nobody moved or fought";
  EXPECT_FALSE(outcome.resultText.empty());
}

INSTANTIATE_TEST_SUITE_P(DemoScenarios, WholeGameTest,
                         testing::Values(WholeGameCase{"Battle", "", 28, 14},
                                         WholeGameCase{"Bridgehead", "Bridgehead", 20, 10}),
                         [](const testing::TestParamInfo<WholeGameCase>& info) { return info.param.name; });

TEST(WholeGameLoad, AFolderWithoutTheDemoBattleDoesNotLoad) {
  TempFolder empty;
  std::string failure;
  EXPECT_FALSE(autoplay::loadDemoScenario(empty.path().string(), "", failure));
  EXPECT_NE(failure, "");
}

// A scenario that does not load is named by the host path the game folder was given as.
TEST(WholeGameLoad, AMissingScenarioIsNamedByItsHostPath) {
  TempFolder folder;
  ASSERT_EQ(test::copyDemoGameFolder(folder.path()), "");
  std::string failure;

  EXPECT_FALSE(autoplay::loadDemoScenario(folder.path().string(), "Nope", failure));

  EXPECT_EQ(failure, folder.path().string() + "/Scenarios/Brenndorf/Nope/ScenarioData.tev: missing");
}

// A game folder given relative to the current folder is named so, as the
// user typed it, whatever the failure.
TEST(WholeGameLoad, AFolderGivenRelativeIsNamedRelative) {
  TempFolder root;
  ASSERT_EQ(test::copyDemoGameFolder(root.path() / "game"), "");
  root.makeFolder("empty");
  const CurrentFolderSwitch inRoot(root.path());
  const struct {
    const char* folder;
    const char* scenario;
    const char* failure;
  } cases[] = {
      {"game", "Nope", "game/Scenarios/Brenndorf/Nope/ScenarioData.tev: missing"},
      {"empty", "", "no demo battle in empty/Scenarios"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.folder);
    std::string failure;
    EXPECT_FALSE(autoplay::loadDemoScenario(test.folder, test.scenario, failure));
    EXPECT_EQ(failure, test.failure);
  }
}

}  // namespace
}  // namespace vostrel::test
