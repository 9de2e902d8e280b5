/*
 * Creates a scenario from part of a battle through createNewScenario and then plays or loads it
 * with the game's own code, to show that the new folder is complete. The tests set the location
 * and turn count on the active scenario first, since the creation takes only the name and folder
 * as arguments. Two tests play a whole game through the autoplay code, one of them with the
 * computer on both sides. The third loads the scenario in a windowed map and compares positions
 * with the ones set before the cut. Dice and clock are fixed for the runs.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ai/computer_opponent.h"
#include "autoplay/autoplay_game.h"
#include "data/files/scenario_data_file.h"
#include "editor/round_trip/round_trip_fixture.h"
#include "editor/scenario/new_scenario/new_scenario_creation.h"
#include "editor/scenario/new_scenario/scenario_location_setter.h"
#include "rules/computer_opponent_services.h"
#include "rules/dice.h"
#include "screens/info_popup/hex/hex_page_heading.h"

namespace vostrel::test::new_scenario_play_test {
namespace {

// The battle's own files, without its scenarios' folders.
FolderBytes battleFilesOf(const std::filesystem::path& folder) {
  // Keyed by bare file name and not recursive, so a new scenario folder beside the files does not
  // change the result.
  FolderBytes files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.is_regular_file()) files[entry.path().filename().string()] = readWholeFile(entry.path());
  }
  return files;
}

// Fixes the dice clock for each test and puts the global dice and computer opponent back
// afterwards, also when an assertion ended the test early.
class NewScenarioPlayTest : public RoundTripTest {
protected:
  void SetUp() override {
    RoundTripTest::SetUp();
    resetDice();
    setDiceClock([] { return 1000; });
  }
  void TearDown() override {
    // The opponent is global: without this, the one installed by the test with two computer sides
    // would stay for later tests.
    installComputerOpponent(nullptr);
    resetDice();
    RoundTripTest::TearDown();
  }

  // The cut "Ridge" loaded as the start menu loads a scenario to play it: in
  // a window of its battle's map.
  void loadRidgeToPlay() const {
    // What editing left behind is reset first. The folders must be set before loadScenario, which
    // is given only the map mode and no path.
    resetGameGlobals();
    resetScenarioLoadedWord();
    folders().programFolder = gameFolder().string();
    folders().battleFolder = battleFolder().string();
    folders().scenarioFolder = (battleFolder() / "Ridge").string();
    ASSERT_TRUE(loadScenario(kWindowedMap)) << lastScenarioLoadFailure();
  }
};

TEST_F(NewScenarioPlayTest, AScenarioCutFromTheBattleIsListedLoadsAndPlaysItsTurns) {
  const FolderBytes battleFiles = battleFilesOf(battleFolder());
  setScenarioLocation(9, 5, 28, 20);
  activeScenario().turnCount = 12;
  ASSERT_TRUE(createNewScenario("Ridge", "Ridge")) << promptState().message;
  // Names and bytes are compared, so a battle file that the creation changed, added or removed
  // fails here.
  EXPECT_EQ(battleFilesOf(battleFolder()), battleFiles);

  const ScenarioInfo* listed = readScenarioData((battleFolder() / "Ridge").string());
  ASSERT_NE(listed, nullptr);
  EXPECT_EQ(listed->scenarioName, "Ridge");
  EXPECT_EQ(listed->ownPictures, 0);

  std::string failure;
  ASSERT_TRUE(autoplay::loadDemoScenario(gameFolder().string(), "Ridge", failure)) << failure;
  const autoplay::GameOutcome outcome = autoplay::playWholeGame(3, {});
  EXPECT_TRUE(outcome.finished);
  // The game ends on the turn count set before the creation, so the 12 has gone through the
  // scenario's files.
  EXPECT_EQ(outcome.finalTurn, 12);
}

TEST_F(NewScenarioPlayTest, TheCutKeepsTheBattlesPlansAndTheComputerFightsWithThem) {
  // Taken as a copy before the creation, because the paths below are built from it after the
  // active scenario may have changed.
  const std::string plan = activeScenario().aiFileName;
  ASSERT_FALSE(plan.empty());
  setScenarioLocation(9, 5, 28, 20);
  activeScenario().turnCount = 12;
  ASSERT_TRUE(createNewScenario("Ridge", "Ridge")) << promptState().message;
  for (const std::string suffix : {"_Axis.ai", "_Allied.ai"}) {
    const std::filesystem::path copy = battleFolder() / "Ridge" / (plan + suffix);
    ASSERT_TRUE(std::filesystem::exists(copy)) << copy;
    EXPECT_EQ(readWholeFile(copy), readWholeFile(battleFolder() / (plan + suffix)));
  }

  std::string failure;
  ASSERT_TRUE(autoplay::loadDemoScenario(gameFolder().string(), "Ridge", failure)) << failure;
  installComputerPlayer();
  int moves = 0;
  int battles = 0;
  // The hook adds up the reports of both sides over the whole game. It captures the counters by
  // reference, so they must outlive playWholeGame.
  const autoplay::SideTurnHooks hooks{.afterSideTurn = [&](const autoplay::SideTurnReport& report) {
    moves += report.moves;
    battles += report.battles;
  }};
  const autoplay::GameSetup bothComputer{.axis = autoplay::SideControl::computer,
                                         .allied = autoplay::SideControl::computer};
  const autoplay::GameOutcome outcome = autoplay::playWholeGame(3, hooks, 24, bothComputer);

  EXPECT_FALSE(outcome.computerTurnHung);
  EXPECT_GT(moves, 20);
  EXPECT_GT(battles, 0);
}

// The window of the cut starts at column 4 and row 2 of the battle's map: the
// game numbers its hexes from there, and must still put and name every place
// where the designer put it.
TEST_F(NewScenarioPlayTest, EveryPlaceOfACutPlaysAndReadsOnTheHexTheDesignerGaveIt) {
  constexpr int kWindowColumn = 4;
  constexpr int kWindowRow = 2;
  GameDatabase& data = gameDatabase();
  // The unit, the town and the position below lie inside the location (6, 3) to (28, 20), so the
  // cut keeps them and only their numbering may change.
  UnitRecord& unit = data.units.at(0);
  unit.column = 7;
  unit.row = 10;
  const std::string unitName = unit.name;
  const auto kessel = std::find_if(data.objectives.begin(), data.objectives.end(),
                                   [](const ObjectiveRecord& objective) { return objective.name == "Kessel"; });
  ASSERT_NE(kessel, data.objectives.end());
  ASSERT_EQ(kessel->column, 10);
  ASSERT_EQ(kessel->row, 14);
  OmaRecord& oma = data.omas.at(kSideAxis).at(2);
  oma.positionColumn[0] = 8;
  oma.positionRow[0] = 12;
  // A copy, not a reference: loadRidgeToPlay resets the globals, and the loaded plan is compared
  // with this one afterwards.
  const AiSideBlock editedPlan = gameGlobals().aiSideBlocks.at(kSideAxis);
  ASSERT_FALSE(editedPlan.operations.empty());
  ASSERT_FALSE(editedPlan.operations[0].areaHexes.empty());
  const uint16_t kesselTerrain = terrainAt(10, 14);
  // The window starts two columns left of and one row above this corner, which makes (6, 3) into
  // (4, 2).
  setScenarioLocation(6, 3, 28, 20);
  ASSERT_TRUE(createNewScenario("Ridge", "Ridge")) << promptState().message;

  loadRidgeToPlay();

  ASSERT_EQ(activeScenario().windowOffsetColumn, kWindowColumn);
  ASSERT_EQ(activeScenario().windowOffsetRow, kWindowRow);
  EXPECT_EQ(gameDatabase().units.at(0).name, unitName);
  // Battle column minus window column gives the game's column: the unit at (7, 10) is expected at
  // (3, 8), and Kessel at (10, 14) becomes (6, 12).
  EXPECT_EQ(gameDatabase().units.at(0).column, 7 - kWindowColumn);
  EXPECT_EQ(gameDatabase().units.at(0).row, 10 - kWindowRow);
  // Searched again by name, since the cut drops objectives outside the location and an index from
  // before may no longer fit.
  const ObjectiveRecord* town = nullptr;
  for (const ObjectiveRecord& objective : gameDatabase().objectives) {
    if (objective.name == "Kessel") town = &objective;
  }
  ASSERT_NE(town, nullptr);
  EXPECT_EQ(town->column, 10 - kWindowColumn);
  EXPECT_EQ(town->row, 14 - kWindowRow);
  EXPECT_EQ(terrainAt(town->column, town->row), kesselTerrain);
  const OmaRecord& entry = gameDatabase().omas.at(kSideAxis).at(2);
  EXPECT_EQ(entry.positionColumn[0], 8 - kWindowColumn);
  EXPECT_EQ(entry.positionRow[0], 12 - kWindowRow);
  const AiOperationRecord& operation = gameGlobals().aiSideBlocks.at(kSideAxis).operations.at(0);
  ASSERT_EQ(operation.areaHexes.size(), editedPlan.operations[0].areaHexes.size());
  for (size_t index = 0; index < operation.areaHexes.size(); ++index) {
    const AiAreaHex& edited = editedPlan.operations[0].areaHexes[index];
    // A hex left of or above the window would get a negative number, so no position is checked for
    // it. It still counts in the size compared above, which keeps the two lists in step.
    if (edited.column < kWindowColumn || edited.row < kWindowRow) continue;
    EXPECT_EQ(operation.areaHexes[index].column, edited.column - kWindowColumn) << index;
    EXPECT_EQ(operation.areaHexes[index].row, edited.row - kWindowRow) << index;
  }

  // The information pop-up names the town's hex as the editor does.
  InfoPopupState popup;
  // The anchor is in window numbering, (6, 12). The heading has to add the window's (4, 2) again
  // to give (10, 14).
  popup.anchorColumn = town->column;
  popup.anchorRow = town->row;
  InfoPage page;
  addHexCoordinatesHeading(popup, page);
  ASSERT_EQ(page.items.size(), 1u);
  EXPECT_EQ(page.items[0].text, "(10, 14)");
}

}  // namespace
}  // namespace vostrel::test::new_scenario_play_test
