/*
 * Covers the process-wide game data: its starting values, its reset, hex highlighting, id
 * allocation, bounds-checked access and file lookup. All tests share the same global objects, so
 * the fixture resets them before and after each one. Highlight tests build a map first, then read
 * the flag bits of single cells to see what a call changed. File tests work in a temporary folder
 * and go through the same path joining as the game data code.
 */
#include "data/game_database.h"

#include <gtest/gtest.h>

#include <string>

#include "data/working_folder.h"
#include "platform/files/file_system.h"
#include "support/files/temp_folder.h"

using namespace vostrel;

namespace {

class GameDatabaseTest : public ::testing::Test {
protected:
  void SetUp() override { resetGameGlobals(); }
  void TearDown() override { resetGameGlobals(); }

  static void makeMap(int columns, int rows) {
    // The outer vector holds columns and the inner one rows, so cells are addressed as
    // [column][row].
    gameDatabase().hexMap.assign(columns, std::vector<HexCell>(rows));
  }
  static HexCell& cell(int column, int row) { return gameDatabase().hexMap[column][row]; }
};

TEST_F(GameDatabaseTest, NewProgramHoldsEmptyListsZeroCountriesAndDefaultFixedRecords) {
  const GameDatabase& database = gameDatabase();
  EXPECT_TRUE(database.hexMap.empty());
  EXPECT_TRUE(database.units.empty());
  EXPECT_TRUE(database.formations.empty());
  EXPECT_TRUE(database.crts.empty());
  EXPECT_TRUE(database.aiRegions.empty());
  EXPECT_TRUE(database.history.events.empty());
  for (const CountryRecord& country : database.countries) EXPECT_EQ(country, CountryRecord{});
  for (const TerrainTypeRecord& terrain : database.terrainTypes) EXPECT_EQ(terrain.name, "");
  for (const auto& side : database.omas) {
    for (const OmaRecord& oma : side) EXPECT_EQ(oma, OmaRecord{});
  }
  // The product relies on the two levels being rectangular, so the first side's size stands for
  // the others.
  EXPECT_EQ(database.omas.size() * database.omas[0].size(), 36u);
}

TEST_F(GameDatabaseTest, ResetPutsEverythingBack) {
  // One value is changed in each of four separate globals, so a reset that skipped one of them
  // would leave a trace.
  gameDatabase().units.push_back(UnitRecord{});
  gameState().turn = 7;
  folders().programFolder = "/somewhere";
  setSideColour(kSideAxis, 0x1234);

  resetGameGlobals();

  EXPECT_TRUE(gameDatabase().units.empty());
  EXPECT_EQ(gameState().turn, 0);
  EXPECT_EQ(folders().programFolder, "");
  EXPECT_EQ(gameGlobals().axisColour, 0);
}

TEST_F(GameDatabaseTest, SelectionOnARowOrColumnOfZeroOnlyClears) {
  makeMap(8, 8);
  markSelectedHex(3, 3);
  // The first call may leave redraw flags behind. Clearing them means a flag seen later can only
  // come from the second call.
  for (auto& column : gameDatabase().hexMap) {
    for (HexCell& c : column) setHexField(c, kRedraw, 0);
  }

  // Row 0 is refused as a selection, yet the old highlight at (3, 3) is still removed and that hex
  // is queued for redrawing.
  markSelectedHex(5, 0);

  EXPECT_EQ(hexField(cell(3, 3), kSelectedHighlight), 0);
  EXPECT_EQ(hexField(cell(3, 3), kRedraw), 1);
  EXPECT_EQ(hexField(cell(5, 0), kSelectedHighlight), 0);
  EXPECT_EQ(hexField(cell(5, 0), kRedraw), 0);
}

TEST_F(GameDatabaseTest, SelectionMovesAndMarksBothHexesForRedrawing) {
  makeMap(8, 8);
  markSelectedHex(2, 3);
  markSelectedHex(4, 5);

  EXPECT_EQ(hexField(cell(2, 3), kSelectedHighlight), 0);
  EXPECT_EQ(hexField(cell(4, 5), kSelectedHighlight), 1);
  EXPECT_EQ(hexField(cell(2, 3), kRedraw), 1);
  EXPECT_EQ(hexField(cell(4, 5), kRedraw), 1);
  EXPECT_EQ(hexField(cell(1, 1), kRedraw), 0);
}

TEST_F(GameDatabaseTest, TargetAndSelectionHighlightsAreIndependent) {
  makeMap(8, 8);
  markSelectedHex(2, 2);
  markTargetHex(3, 3);
  // Coordinates of -1 take the target highlight away without setting a new one. The hex that lost
  // it keeps its redraw flag, and the selection at (2, 2) is untouched.
  markTargetHex(-1, -1);

  EXPECT_EQ(hexField(cell(2, 2), kSelectedHighlight), 1);
  EXPECT_EQ(hexField(cell(3, 3), kTargetHighlight), 0);
  EXPECT_EQ(hexField(cell(3, 3), kRedraw), 1);
}

TEST_F(GameDatabaseTest, HighlightOffTheMapOnlyClears) {
  makeMap(4, 4);
  markSelectedHex(2, 2);
  // Column 4 is the first one past a four-column map. The call after it tries a row far outside,
  // at a time when no highlight is left to clear.
  markSelectedHex(4, 1);
  markSelectedHex(1, 200);
  for (const auto& column : gameDatabase().hexMap) {
    for (const HexCell& c : column) EXPECT_EQ(hexField(c, kSelectedHighlight), 0);
  }
}

TEST_F(GameDatabaseTest, IdentifiersComeFromTheGlobalListsAndTheirVariants) {
  // With empty lists, unit and formation ids start at 0, while the unknown-type id starts at 1.
  EXPECT_EQ(newUnitRecord()->uniqueId, 0);
  EXPECT_EQ(newFormationRecord().uniqueId, 0);
  EXPECT_EQ(nextFreeUnknownTypeId(), 1u);

  UnitRecord unit;
  unit.uniqueId = 4;
  gameDatabase().units.push_back(unit);
  // push_back stored a copy, so the database unit keeps id 4 while the same object is reused as
  // variant unit 9. The next unit id is therefore 10, one above the largest in both lists.
  unit.uniqueId = 9;
  gameGlobals().unitVariants.variantUnits.push_back(unit);
  FormationRecord formation;
  formation.uniqueId = 7;
  gameDatabase().formations.push_back(formation);

  EXPECT_EQ(newUnitRecord()->uniqueId, 10);
  EXPECT_EQ(newFormationRecord().uniqueId, 8);
}

TEST_F(GameDatabaseTest, SideColoursTakeKindsOneAndTwoOnly) {
  setSideColour(1, 0x00F0);
  setSideColour(2, 0x0F00);
  // Kinds 3 and 0 must be ignored. 0xFFFF differs from both colours set before, so a stray write
  // would show.
  setSideColour(3, 0xFFFF);
  setSideColour(0, 0xFFFF);
  EXPECT_EQ(gameGlobals().axisColour, 0x00F0);
  EXPECT_EQ(gameGlobals().alliedColour, 0x0F00);
}

TEST_F(GameDatabaseTest, OutOfRangeIndexesNameNoRecord) {
  gameDatabase().units.resize(2);
  // The map has 3 columns and 2 rows: (2, 1) is its last cell, while column 3 and row 2 are each
  // one too far.
  makeMap(3, 2);
  EXPECT_NE(recordAt(gameDatabase().units, 1), nullptr);
  EXPECT_EQ(recordAt(gameDatabase().units, 2), nullptr);
  EXPECT_EQ(recordAt(gameDatabase().units, -1), nullptr);
  EXPECT_NE(hexAt(gameDatabase().hexMap, 2, 1), nullptr);
  EXPECT_EQ(hexAt(gameDatabase().hexMap, 3, 0), nullptr);
  EXPECT_EQ(hexAt(gameDatabase().hexMap, 0, 2), nullptr);
  EXPECT_EQ(hexAt(gameDatabase().hexMap, -1, 0), nullptr);
}

TEST_F(GameDatabaseTest, FileExistsJoinsFolderAndNameWithoutASeparator) {
  test::TempFolder temp;
  temp.writeFile("Data/terrain.tev", "x");
  const std::string folder = temp.path().string() + "/Data/";
  const std::string folderWithoutSeparator = temp.path().string() + "/Data";

  EXPECT_TRUE(fileExists("terrain.tev", folder.c_str()));
  EXPECT_TRUE(fileExists("TERRAIN.TEV", folder.c_str()));
  EXPECT_TRUE(fileExists("*.tev", folder.c_str()));
  // Without the closing slash the joined path ends in "Dataterrain.tev", which does not exist.
  // Callers must pass folders with their separator.
  EXPECT_FALSE(fileExists("terrain.tev", folderWithoutSeparator.c_str()));
  EXPECT_FALSE(fileExists(nullptr, folder.c_str()));
  EXPECT_FALSE(fileExists("missing.tev", folder.c_str()));
  // A null folder means that the name already holds the whole path, whereas a null name is simply
  // not found.
  EXPECT_TRUE(fileExists((folder + "terrain.tev").c_str(), nullptr));
  EXPECT_TRUE(checkFileExists("terrain.tev", folder));
  EXPECT_FALSE(checkFileExists("", folder));
}

TEST_F(GameDatabaseTest, FileExistsRefusesPathsLongerThan255Characters) {
  test::TempFolder temp;
  const std::string folder = temp.path().string() + "/";
  // The length calculation below is an unsigned subtraction, so the folder must be well short of
  // the limit or the result would wrap round.
  ASSERT_LT(folder.size(), 100u);
  // Folder and name together come to exactly kMaxPathLength, the longest path accepted. Both files
  // are really written, so only the length can explain the refusal of the second.
  const std::string longest(kMaxPathLength - folder.size(), 'n');
  const std::string tooLong = longest + "n";
  temp.writeFile(longest, "x");
  temp.writeFile(tooLong, "x");

  EXPECT_TRUE(checkFileExists(longest, folder));
  EXPECT_FALSE(checkFileExists(tooLong, folder));
}

TEST_F(GameDatabaseTest, WorkingFolderBecomesTheProgramFolder) {
  ASSERT_TRUE(readWorkingFolder());
  EXPECT_EQ(folders().programFolder, platform::currentFolder().value());
}

}  // namespace
