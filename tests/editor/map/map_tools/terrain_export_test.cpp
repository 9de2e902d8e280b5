/*
 * Exports the scenario window as a terrain file and reads it back to prove that each cell lands
 * where it should. Cells carry their own coordinates, so a shifted or swapped copy can't go
 * unnoticed. The file begins with a blank column and row, and the window's hexes follow from index
 * 1. Other tests cover windows with nothing to export, which count as success without a file, and
 * failed writes, which must leave an existing file intact.
 */
#include "editor/map/map_tools/terrain_export.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "data/files/hex_map_file.h"
#include "data/files/scenario_file_io.h"
#include "data/game_database.h"
#include "data/serializers/data_file_header.h"
#include "support/files/file_size_limit.h"
#include "support/files/temp_folder.h"
#include "support/games/small_map_builder.h"

using namespace vostrel;

namespace {

namespace fs = std::filesystem;

struct Window {
  uint8_t left, top, right, bottom;
};

// A 40 x 30 map whose every cell tells where it lies (word 0 = column x 100
// + row), exported into the scenario folder, a fresh temporary folder.
class TerrainExportTest : public ::testing::Test {
protected:
  // Fills a window of 20 x 15 hexes, which exports as 21 x 16 with the blank column and row.
  void SetUp() override { build({1, 1, 20, 15}); }
  void TearDown() override { resetGameGlobals(); }

  // Also called inside the tests, to undo the changes of the previous case, including the scenario
  // folder that readBack redirects.
  void build(const Window& window) {
    test::SmallMapLayout layout;
    layout.columns = 40;
    layout.rows = 30;
    layout.playArea = {1, 39, 1, 29};
    test::buildSmallMap(layout);
    // Rows stay below 100, so each value belongs to one cell: (10, 5) holds 1005 and (39, 29)
    // holds 3929.
    for (size_t column = 0; column < 40; ++column) {
      for (size_t row = 0; row < 30; ++row)
        gameDatabase().hexMap[column][row].words[0] = static_cast<uint16_t>(column * 100 + row);
    }
    ScenarioInfo& scenario = activeScenario();
    scenario.ownPictures = 0;
    scenario.areaLeft = window.left;
    scenario.areaTop = window.top;
    scenario.areaRight = window.right;
    scenario.areaBottom = window.bottom;
    folders().scenarioFolder = exportFolder.path().string();
  }

  // A directory listing has no fixed order, so comparing the result is reliable only for folders
  // with at most one file.
  std::vector<std::string> filesWritten() const {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(exportFolder.path())) {
      names.push_back(entry.path().filename().string());
    }
    return names;
  }

  // Loads the exported file as the map file of another scenario folder.
  HexMap readBack(const std::string& fileName, int columns, int rows) {
    fs::copy_file(exportFolder.path() / fileName, readFolder.path() / "terrain.tev");
    folders().scenarioFolder = readFolder.path().string();
    // Blank cells in the file's size replace the old map, so a cell that is not loaded can't match
    // by chance.
    gameDatabase().hexMap.assign(static_cast<size_t>(columns), std::vector<HexCell>(static_cast<size_t>(rows)));
    EXPECT_TRUE(readHexMapFile());
    return gameDatabase().hexMap;
  }

  test::TempFolder exportFolder;
  test::TempFolder readFolder;
};

struct ExportCase {
  const char* name;
  Window window;
  std::string fileName;
  int columns;
  int rows;
  // File index i stands for map column firstColumn + i. For a window starting at column 11 it is
  // 10, so that file column 1 is map column 11.
  int firstColumn;  // of the map, for the file's column 0
  int firstRow;
};

TEST_F(TerrainExportTest, TheWindowWithAnEmptyColumnAndRowBeforeIt) {
  // A window starting at 0 has no column before it: 0 to 4 gives five columns, and the first is
  // blanked all the same. A window ending at 40 stops at the map's last column, 39, so 31 to 39
  // plus the blank one makes 10.
  const std::vector<ExportCase> cases = {
      {"window (1, 1) 20 x 15 on 40 x 30", {1, 1, 20, 15}, "terrain_(21x16).tev", 21, 16, 0, 0},
      {"window inside the map", {11, 6, 30, 20}, "terrain_(21x16).tev", 21, 16, 10, 5},
      {"window from the map's edge", {0, 0, 4, 2}, "terrain_(5x3).tev", 5, 3, 0, 0},
      {"window to the map's last hexes", {31, 21, 40, 30}, "terrain_(10x10).tev", 10, 10, 30, 20},
  };
  for (const ExportCase& c : cases) {
    SCOPED_TRACE(c.name);
    build(c.window);
    // Copied now because readBack replaces the live map with the loaded one.
    const HexMap map = gameDatabase().hexMap;

    ASSERT_TRUE(exportScenarioTerrain());

    EXPECT_EQ(filesWritten(), std::vector<std::string>{c.fileName});
    const std::string bytes = test::readWholeFile(exportFolder.path() / c.fileName);
    std::vector<uint8_t> raw(bytes.begin(), bytes.end());
    DataStream in = DataStream::reader(raw);
    EXPECT_EQ(readDataFileHeader(in).version, 10);
    // 33 fixed bytes and 58 per cell: 21 x 16 is 336 cells, so 19488 + 33 = 19521 bytes.
    EXPECT_EQ(bytes.size(), 29u + 4u + static_cast<size_t>(c.columns * c.rows) * 58u);

    const HexMap read = readBack(c.fileName, c.columns, c.rows);
    for (int i = 0; i < c.columns; ++i) {
      for (int j = 0; j < c.rows; ++j) {
        const HexCell expected = i == 0 || j == 0 ? HexCell{} : map[c.firstColumn + i][c.firstRow + j];
        ASSERT_EQ(read[i][j], expected) << "cell (" << i << ", " << j << ")";
      }
    }
    // Two cases share a file name, and copy_file refuses to overwrite by default, so both files
    // must go before the next round.
    fs::remove(exportFolder.path() / c.fileName);
    fs::remove(readFolder.path() / "terrain.tev");
  }
}

TEST_F(TerrainExportTest, NothingIsWrittenWithoutAWindowToExport) {
  const std::vector<std::pair<const char*, std::function<void()>>> cases = {
      {"whole-map scenario", [] { activeScenario().ownPictures = 1; }},
      {"map without columns", [] { battleInfo().mapColumns = 0; }},
      {"map without rows", [] { battleInfo().mapRows = 0; }},
      {"window ending before it starts",
       [] {
         // Left 30 and right 0 leave a negative width, which must be caught before a size is
         // worked out from it.
         activeScenario().areaRight = 0;
         activeScenario().areaLeft = 30;
       }},
  };
  for (const auto& [name, arrange] : cases) {
    SCOPED_TRACE(name);
    build({1, 1, 20, 15});
    arrange();
    // Having nothing to export is not a failure; false is kept for files that could not be
    // written.
    EXPECT_TRUE(exportScenarioTerrain());
    EXPECT_EQ(filesWritten(), std::vector<std::string>{});
  }
}

TEST_F(TerrainExportTest, AFileThatCannotBeWrittenKeepsItsOldBytes) {
  exportFolder.writeFile("terrain_(21x16).tev", "old bytes");
  {
    // The file would need 19521 bytes, so a limit of 1000 makes the write break off partway. The
    // inner block lifts the limit before the results are checked.
    const test::FileSizeLimit limit(1000);
    EXPECT_FALSE(exportScenarioTerrain());
  }
  EXPECT_EQ(lastDataFileWriteFailure().fileName, "terrain_(21x16).tev");
  EXPECT_FALSE(lastDataFileWriteFailure().reason.empty());
  EXPECT_EQ(test::readWholeFile(exportFolder.path() / "terrain_(21x16).tev"), "old bytes");
  // No partial or temporary file may stay behind next to the old one.
  EXPECT_EQ(filesWritten(), std::vector<std::string>{"terrain_(21x16).tev"});

  // A folder that doesn't exist must also be reported as a failure.
  folders().scenarioFolder = (exportFolder.path() / "missing").string();
  EXPECT_FALSE(exportScenarioTerrain());
}

}  // namespace
