/*
 * Checks the hex map stored in "terrain.tev": its exact layout, reading a window of it, size
 * mismatches between file and map, and refusal of bad files. Cells are tagged with values computed
 * from their column and row, so a cell that lands in the wrong place shows. The writer takes its
 * size from the battle info, while the reader fills the map at the size it already has, so tests
 * set that size before reading. A successful read also resizes the movement cost grid.
 */
#include "data/files/hex_map_file.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "data/serializers/data_file_header.h"
#include "data/game_database.h"
#include "data/movement_cost_grid.h"
#include "support/files/scenario_folder_fixture.h"

using namespace vostrel;

namespace {

constexpr size_t kSizeWordsOffset = kDataFileHeaderSize;
constexpr size_t kFirstCellOffset = kDataFileHeaderSize + 4;

// A cell that names its own column and row, with other words filled so a
// misplaced word shows.
HexCell taggedCell(int column, int row) {
  HexCell cell;
  for (size_t word = 0; word < cell.words.size(); ++word) {
    // Cell (1, 0) starts out with the words 1000 to 1028 and cell (1, 1) with 1007 to 1035, so
    // neighbours differ in every word position. The largest value on a 40 by 30 map is 39231,
    // which still fits 16 bits.
    cell.words[word] = static_cast<uint16_t>(column * 1000 + row * 7 + word);
  }
  // The highlight bits are the reader's to clear.
  setHexField(cell, kSelectedHighlight, 0);
  setHexField(cell, kTargetHighlight, 0);
  return cell;
}

HexMap taggedMap(int columns, int rows) {
  HexMap map(static_cast<size_t>(columns), std::vector<HexCell>(static_cast<size_t>(rows)));
  for (int column = 0; column < columns; ++column) {
    for (int row = 0; row < rows; ++row) map[column][row] = taggedCell(column, row);
  }
  return map;
}

// The words of every cell, column by column: comparable where HexCell is not.
std::vector<std::vector<std::array<uint16_t, 29>>> wordsOf(const HexMap& map) {
  std::vector<std::vector<std::array<uint16_t, 29>>> words;
  for (const std::vector<HexCell>& column : map) {
    words.emplace_back();
    for (const HexCell& cell : column) words.back().push_back(cell.words);
  }
  return words;
}

HexMap emptyMap(int columns, int rows) {
  return HexMap(static_cast<size_t>(columns), std::vector<HexCell>(static_cast<size_t>(rows)));
}

// A "terrain" file of any size words with `cells` cells of taggedCell content.
std::vector<uint8_t> hexMapFileBytes(int16_t columns, int16_t rows, size_t cells) {
  return test::dataFileBytes(kHexMapFileVersion, false, [&](DataStream& out) {
    out.value(columns);
    out.value(rows);
    for (size_t i = 0; i < cells; ++i) {
      // Rows may be zero or negative here on purpose; a stride of 1 then keeps the division and
      // remainder below valid.
      const int stride = rows > 0 ? rows : 1;
      HexCell cell = taggedCell(static_cast<int>(i) / stride, static_cast<int>(i) % stride);
      out.values(cell.words);
    }
  });
}

class HexMapFileTest : public test::ScenarioFolderTest {
protected:
  // Writes a columns x rows map of tagged cells as "terrain.tev".
  void writeTaggedMapFile(int columns, int rows) {
    // The writer goes by these two sizes, not by the map's own, so they have to agree with the map
    // for each tagged cell to be stored. Afterwards the tagged map is still in the database, so a
    // test must replace it before reading to prove anything.
    battleInfo().mapColumns = static_cast<uint8_t>(columns);
    battleInfo().mapRows = static_cast<uint8_t>(rows);
    gameDatabase().hexMap = taggedMap(columns, rows);
    ASSERT_TRUE(writeHexMapFile());
  }

  void windowAt(uint8_t column, uint8_t row) {
    activeScenario().windowed = 1;
    activeScenario().windowOffsetColumn = column;
    activeScenario().windowOffsetRow = row;
  }

  static std::pair<size_t, size_t> moveGridSize() {
    const MovementCostGrid& grid = movementCostGrid();
    // An empty grid has no first column to ask, so its row count is reported as 0.
    return {grid.size(), grid.empty() ? 0 : grid.front().size()};
  }
};

TEST_F(HexMapFileTest, FortyByThirtyMapRoundTripsInItsExactLayout) {
  writeTaggedMapFile(40, 30);
  const std::vector<uint8_t> written = fileBytes("terrain.tev");
  // 40 x 30 cells of 29 two-byte words make 69,600 bytes; the other 33 are the file header and the
  // two size words.
  ASSERT_EQ(written.size(), 69'633u);

  DataStream in = DataStream::reader(written);
  EXPECT_EQ(readDataFileHeader(in).version, kHexMapFileVersion);
  ASSERT_TRUE(in.seek(kSizeWordsOffset));
  int16_t columns = 0;
  int16_t rows = 0;
  in.value(columns);
  in.value(rows);
  EXPECT_EQ(columns, 40);
  EXPECT_EQ(rows, 30);
  // Column by column: cell (1, 0) follows the 30 cells of column 0.
  HexCell cell;
  ASSERT_TRUE(in.seek(kFirstCellOffset + 30 * kHexMapFileCellBytes));
  in.values(cell.words);
  EXPECT_EQ(cell.words, taggedCell(1, 0).words);

  const HexMap original = gameDatabase().hexMap;
  gameDatabase().hexMap = emptyMap(40, 30);
  ASSERT_TRUE(readHexMapFile());
  EXPECT_EQ(wordsOf(gameDatabase().hexMap), wordsOf(original));
  ASSERT_TRUE(writeHexMapFile());
  EXPECT_EQ(fileBytes("terrain.tev"), written);
}

TEST_F(HexMapFileTest, WindowedReadKeepsTheWindowsCellsOnly) {
  writeTaggedMapFile(40, 30);
  // The map's size, 20 by 15, is also what sets the window's extent: with offsets 4 and 2 the read
  // takes file columns 4 to 23 and rows 2 to 16.
  gameDatabase().hexMap = taggedMap(20, 15);  // what the map held before is cleared
  windowAt(4, 2);

  ASSERT_TRUE(readHexMapFile());
  const HexMap& map = gameDatabase().hexMap;
  ASSERT_EQ(map.size(), 20u);
  EXPECT_EQ(map[0][0].words, taggedCell(4, 2).words);
  EXPECT_EQ(map[19][14].words, taggedCell(23, 16).words);
  for (int column = 0; column < 20; ++column) {
    ASSERT_EQ(map[column].size(), 15u);
    for (int row = 0; row < 15; ++row) {
      ASSERT_EQ(map[column][row].words, taggedCell(column + 4, row + 2).words) << column << "," << row;
    }
  }
  EXPECT_EQ(moveGridSize(), std::make_pair(size_t{40}, size_t{30}));
}

TEST_F(HexMapFileTest, OffsetsCountOnlyWhileTheScenarioIsWindowed) {
  writeTaggedMapFile(40, 30);
  gameDatabase().hexMap = emptyMap(20, 15);
  windowAt(4, 2);
  // Only the flag is taken back; the offsets 4 and 2 stay set, and the read must ignore them.
  activeScenario().windowed = 0;

  ASSERT_TRUE(readHexMapFile());
  EXPECT_EQ(gameDatabase().hexMap[0][0].words, taggedCell(0, 0).words);
  EXPECT_EQ(gameDatabase().hexMap[19][14].words, taggedCell(19, 14).words);
}

TEST_F(HexMapFileTest, SmallerFileLeavesTheRestOfTheMapZeroAndGridCoversBoth) {
  struct Case {
    int fileColumns;
    int fileRows;
    int mapColumns;
    int mapRows;
    std::pair<size_t, size_t> grid;
  };
  // Each side of the grid is the larger of file and map. For a 10 by 50 file and a 20 by 15 map
  // that is 20 by 50, although the map itself stays 20 by 15: file rows from 15 on are dropped and
  // map columns 10 to 19 become zero. A file of 0 by 0 is still a successful read, which clears
  // the map.
  const Case cases[] = {
      {10, 50, 20, 15, {20, 50}},
      {5, 4, 20, 15, {20, 15}},
      {0, 0, 6, 5, {6, 5}},
  };
  for (const Case& c : cases) {
    writeTaggedMapFile(c.fileColumns, c.fileRows);
    // Comes after the file is written, because the helper puts its own map in the database. The
    // tagged content shows that cells the file lacks are really zeroed.
    gameDatabase().hexMap = taggedMap(c.mapColumns, c.mapRows);

    ASSERT_TRUE(readHexMapFile()) << c.fileColumns << "x" << c.fileRows;
    const HexMap& map = gameDatabase().hexMap;
    ASSERT_EQ(map.size(), static_cast<size_t>(c.mapColumns));
    for (int column = 0; column < c.mapColumns; ++column) {
      for (int row = 0; row < c.mapRows; ++row) {
        const bool stored = column < c.fileColumns && row < c.fileRows;
        const HexCell expected = stored ? taggedCell(column, row) : HexCell{};
        ASSERT_EQ(map[column][row].words, expected.words) << column << "," << row;
      }
    }
    EXPECT_EQ(moveGridSize(), c.grid) << c.fileColumns << "x" << c.fileRows;
  }
}

TEST_F(HexMapFileTest, NoHexKeepsTheTargetOrSelectedHighlight) {
  writeTaggedMapFile(8, 6);
  HexMap& map = gameDatabase().hexMap;
  for (auto& column : map) {
    for (HexCell& cell : column) {
      setHexField(cell, kSelectedHighlight, 1);
      setHexField(cell, kTargetHighlight, 1);
    }
  }
  // The map in memory still has both highlights set when the read starts, so a reader that left
  // old cells in place would fail here too.
  ASSERT_TRUE(writeHexMapFile());

  ASSERT_TRUE(readHexMapFile());
  for (const auto& column : gameDatabase().hexMap) {
    for (const HexCell& cell : column) {
      ASSERT_EQ(hexField(cell, kSelectedHighlight), 0);
      ASSERT_EQ(hexField(cell, kTargetHighlight), 0);
    }
  }
}

TEST_F(HexMapFileTest, WriterFollowsTheBattleSizeWhateverTheMapHolds) {
  struct Case {
    int battleColumns;
    int battleRows;
    int mapColumns;
    int mapRows;
  };
  // A map of 0 columns gives the two size words and no cells; cells the map
  // lacks are written as zeros.
  const Case cases[] = {{0, 0, 0, 0}, {0, 30, 4, 4}, {3, 2, 2, 2}};
  for (const Case& c : cases) {
    battleInfo().mapColumns = static_cast<uint8_t>(c.battleColumns);
    battleInfo().mapRows = static_cast<uint8_t>(c.battleRows);
    gameDatabase().hexMap = taggedMap(c.mapColumns, c.mapRows);
    ASSERT_TRUE(writeHexMapFile());

    const std::vector<uint8_t> bytes = fileBytes("terrain.tev");
    const size_t cells = static_cast<size_t>(c.battleColumns) * static_cast<size_t>(c.battleRows);
    ASSERT_EQ(bytes.size(), kFirstCellOffset + cells * kHexMapFileCellBytes) << c.battleColumns;
    DataStream in = DataStream::reader(bytes);
    ASSERT_TRUE(in.seek(kSizeWordsOffset));
    // Starting at -1 keeps a read that yields nothing from passing for a stored 0.
    int16_t columns = -1;
    int16_t rows = -1;
    in.value(columns);
    in.value(rows);
    EXPECT_EQ(columns, c.battleColumns);
    EXPECT_EQ(rows, c.battleRows);
    for (int column = 0; column < c.battleColumns; ++column) {
      for (int row = 0; row < c.battleRows; ++row) {
        HexCell cell;
        in.values(cell.words);
        const bool onMap = column < c.mapColumns && row < c.mapRows;
        EXPECT_EQ(cell.words, (onMap ? taggedCell(column, row) : HexCell{}).words) << column << "," << row;
      }
    }
  }
}

TEST_F(HexMapFileTest, HostileFileFailsAndLeavesMapAndGridAsTheyWere) {
  const std::vector<uint8_t> fourByFour = hexMapFileBytes(4, 4, 16);
  // The 256-row file holds all its 256 cells, so it has to be refused for its size and not for
  // missing data. With -4 by -4 the product is 16, just the number of cells present, so checking
  // the product alone would let it through. The last entry ends halfway through the row count.
  const std::vector<test::FileCase> cases = {
      {"30000 columns", hexMapFileBytes(30000, 4, 16)},
      {"256 rows", hexMapFileBytes(1, 256, 256)},
      {"negative rows", hexMapFileBytes(4, -3, 16)},
      {"negative columns and rows", hexMapFileBytes(-4, -4, 16)},
      {"fewer cells than claimed", hexMapFileBytes(4, 4, 15)},
      {"last cell cut short", test::cutTo(fourByFour, fourByFour.size() - 1)},
      {"size words cut short", test::cutTo(fourByFour, kSizeWordsOffset + 3)},
  };
  for (const test::FileCase& c : cases) {
    placeFile("terrain.tev", c.bytes);
    gameDatabase().hexMap = taggedMap(6, 5);
    // A successful read clears this highlight, so finding it still set shows that the failed read
    // did not start changing cells.
    setHexField(gameDatabase().hexMap[2][3], kTargetHighlight, 1);
    const HexMap before = gameDatabase().hexMap;
    // 3 by 3 matches neither the map nor the sizes in the files, so a resize before the failure
    // would show.
    resizeMoveGrid(3, 3);

    EXPECT_FALSE(readHexMapFile()) << c.name;
    EXPECT_EQ(wordsOf(gameDatabase().hexMap), wordsOf(before)) << c.name;
    EXPECT_EQ(moveGridSize(), std::make_pair(size_t{3}, size_t{3})) << c.name;
  }
}

TEST_F(HexMapFileTest, MissingFileClearsAndResizesNothing) {
  gameDatabase().hexMap = taggedMap(6, 5);
  const HexMap before = gameDatabase().hexMap;
  resizeMoveGrid(2, 2);

  // Unlike a read that finds a file of 0 by 0, a read without a file returns false and leaves both
  // the map and the 2 by 2 grid alone.
  EXPECT_FALSE(readHexMapFile());
  EXPECT_EQ(wordsOf(gameDatabase().hexMap), wordsOf(before));
  EXPECT_EQ(moveGridSize(), std::make_pair(size_t{2}, size_t{2}));
}

}  // namespace
