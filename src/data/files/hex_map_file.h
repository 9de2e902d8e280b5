#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "data/records/map/hex_cell.h"
#include "data/serializers/data_stream.h"

namespace vostrel {

inline constexpr std::string_view kHexMapFileName = "terrain";
inline constexpr int16_t kHexMapFileVersion = 10;
inline constexpr int kMaxHexMapSide = 255;  // columns or rows
inline constexpr size_t kHexMapFileCellBytes = sizeof(HexCell);

// One cell as the map file stores it: its 29 words, raw.
void serializeHexCell(HexCell& cell, DataStream& stream);

// Writes the whole map into the scenario folder: its size as the battle
// description gives it, then every cell column by column. Cells the map does
// not have are written as zeros, so the file always matches its size words.
bool writeHexMapFile();

// Reads the map file into the map as it is sized. A windowed scenario keeps
// the cells of its window only; cells outside the map are dropped and cells
// the file lacks are zero. Then the movement-cost grid is sized to cover both
// the file and the map, and no hex keeps the target or selection highlight.
// False when the file is missing, its size words are outside 0..255 or it
// holds fewer cells than they claim; the map, the grid and the highlights
// are then as they were.
bool readHexMapFile();

}  // namespace vostrel
