/*
 * Saves and loads the hex map as a header, two size words and the cells column by column. The
 * writer takes the size from the battle information, while the reader keeps the shape the map
 * already has, so the map must be sized before it is read. Reading fills a separate map and moves
 * it into the database only after the last cell was read without failure.
 */
#include "data/files/hex_map_file.h"

#include <algorithm>

#include "data/game_database.h"
#include "data/movement_cost_grid.h"
#include "data/files/scenario_file_io.h"

namespace vostrel {

namespace {

struct MapSize {
  int16_t columns = 0;
  int16_t rows = 0;
};

bool sizeFits(const MapSize& size) {
  return size.columns >= 0 && size.columns <= kMaxHexMapSide && size.rows >= 0 && size.rows <= kMaxHexMapSide;
}

// A map of the same shape as `map` with every cell zero.
HexMap emptyMapShapedLike(const HexMap& map) {
  HexMap empty(map.size());
  for (size_t column = 0; column < map.size(); ++column) empty[column].resize(map[column].size());
  return empty;
}

// The first column's length stands for all columns.
int mapRows(const HexMap& map) { return map.empty() ? 0 : static_cast<int>(map.front().size()); }

}  // namespace

void serializeHexCell(HexCell& cell, DataStream& stream) { stream.values(cell.words); }

bool writeHexMapFile() {
  MapSize size;
  getScenarioFolder(nullptr, &size.columns, &size.rows);
  return writeUncountedFile(kHexMapFileName, kHexMapFileVersion, [&](DataStream& out) {
    out.value(size.columns);
    out.value(size.rows);
    HexMap& map = gameDatabase().hexMap;
    for (int column = 0; column < size.columns; ++column) {
      for (int row = 0; row < size.rows; ++row) {
        HexCell missing;
        HexCell* cell = hexAt(map, column, row);
        serializeHexCell(cell != nullptr ? *cell : missing, out);
      }
    }
  });
}

bool readHexMapFile() {
  InputFile file;
  if (openScenarioFile(file, kHexMapFileName) == 0) return false;
  DataStream& in = file.stream();
  int16_t version = 0;
  MapSize size;
  in.value(version);
  in.value(size.columns);
  in.value(size.rows);
  // The size is checked before any cell is read: at most 255 x 255 = 65025 cells, and the rest of
  // the file must be able to hold them.
  if (in.failed() || !sizeFits(size) || !in.canHold(int64_t{size.columns} * size.rows, kHexMapFileCellBytes)) {
    return false;
  }

  const ScenarioInfo& scenario = activeScenario();
  // With a column offset of 10, file column 12 lands in map column 2, and file column 9 becomes -1
  // and is dropped.
  const int columnOffset = scenario.windowed != 0 ? scenario.windowOffsetColumn : 0;
  const int rowOffset = scenario.windowed != 0 ? scenario.windowOffsetRow : 0;
  HexMap& map = gameDatabase().hexMap;
  HexMap cells = emptyMapShapedLike(map);
  for (int column = 0; column < size.columns; ++column) {
    for (int row = 0; row < size.rows; ++row) {
      HexCell stored;
      // A cell that will be dropped is still read, to move the stream on to the next one.
      serializeHexCell(stored, in);
      // Cells before the window's offset land outside the map, like those past its end.
      if (HexCell* target = hexAt(cells, column - columnOffset, row - rowOffset)) *target = stored;
    }
  }
  if (in.failed()) return false;

  map = std::move(cells);
  resizeMoveGrid(std::max<int>(size.columns, static_cast<int>(map.size())), std::max<int>(size.rows, mapRows(map)));
  markTargetHex(-1, -1);
  markSelectedHex(-1, -1);
  return true;
}

}  // namespace vostrel
