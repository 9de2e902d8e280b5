#pragma once

#include <cstdint>

#include "data/records/map/terrain_type_record.h"
#include "screens/data_pages/data_pages_state.h"

namespace vostrel {

// The terrain's combat results table for the side to move, on good or bad
// ground; 0 none.
int16_t terrainTableForSideToMove(const TerrainTypeRecord& terrain, bool badGround);

// Fills the row slots of the terrain lists: a row for each terrain type the
// scenario's map shows (slots 1-15), and on the terrain page the hexsides,
// roads, railroad and terrain features when some hex bears them. The first
// terrain row becomes the selected row; with `keepSelection` the row that
// was selected stays so when it is listed again.
void collectTerrainRows(DataPagesState& state, int16_t page, bool keepSelection);

// Fills the row slots of the strong point page: one row per side and pair
// of tables, counting the strong points present and destroyed (slots 1-12,
// the first selected), and slot 13 for the first table made for stacks
// without combat units.
void collectStrongPointRows(DataPagesState& state);

// The table the row shows for the chosen weather tables.
int16_t dataRowTable(const DataRowSlot& row, int16_t weatherTables);

}  // namespace vostrel
