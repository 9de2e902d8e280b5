/*
 * Fills the row slots of the shared state for the list pages, ready for drawing. Terrain rows come
 * from sample hexes, feature rows from a search of the play area for the hex that scores best, and
 * strong point rows from grouping the records by side and tables. Both public collectors first
 * clear all slots, so a slot that gets no row stays absent and is not drawn. The slot number is
 * also the row's kind, which ties these numbers to the positions and captions used elsewhere.
 */
#include "screens/data_pages/data_rows.h"

#include <array>
#include <cstddef>

#include "data/game_database.h"
#include "game/hexes/ground/terrain_samples.h"
#include "rules/map/geometry/active_map_geometry.h"
#include "rules/map/geometry/play_area_passes.h"

namespace vostrel {

namespace {

// Only the first 21 tables can be named by a battle.
constexpr size_t kDataRowsTableLimit = 21;
constexpr uint8_t kNonCombatTableType = 1;

// The hex of the play area with the highest score; the first of equal ones.
template <typename Score>
bool findBestDataRowHex(Score score, int16_t& column, int16_t& row) {
  // Starting at 0 means that a hex scoring 0 is never chosen: if the map has no such feature, the
  // result is false and column and row keep their values. The strict comparison below keeps the
  // earlier of two equal hexes.
  int best = 0;
  forEachPlayAreaHex([&](int c, int r, const HexCell& cell) {
    if (hexField(cell, kTerrain) == kTerrainNone) return;
    const int value = score(c, r, cell);
    if (value <= best) return;
    best = value;
    column = static_cast<int16_t>(c);
    row = static_cast<int16_t>(r);
  });
  return best > 0;
}

int dataHexsideScore(int, int, const HexCell& cell) {
  int score = 0;
  for (int direction = 0; direction < kHexsideCount; ++direction) {
    const uint16_t side = hexsideBits(cell, direction);
    // Each kind counts for itself, so one side with both a river and a cliff adds 2.
    for (const uint16_t bit : {kMinorRiver, kMajorRiver, kCliff}) score += (side & bit) != 0 ? 1 : 0;
  }
  return score;
}

int dataRoadScore(int, int, const HexCell& cell) {
  int score = 0;
  for (int direction = 0; direction < kHexsideCount; ++direction) {
    const uint16_t side = hexsideBits(cell, direction);
    // A road counts only when both the hexside and the hex itself carry it. Major roads weigh
    // double: two major sides and one minor give 2 + 2 + 1 = 5.
    if ((side & kMinorRoadSide) != 0 && hexField(cell, kMinorRoad) != 0) score += 1;
    if ((side & kMajorRoadSide) != 0 && hexField(cell, kMajorRoad) != 0) score += 2;
  }
  return score;
}

int dataRailroadScore(int, int, const HexCell& cell) {
  int score = 0;
  for (int direction = 0; direction < kHexsideCount; ++direction) {
    if ((hexsideBits(cell, direction) & kRailroadSide) != 0) ++score;
  }
  return score;
}

// A feature hex among others of its feature shows the lane best.
int dataFeatureScore(int column, int row, const HexCell& cell, int lane) {
  if (hexField(cell, laneFlagField(lane)) == 0) return 0;
  NeighbourList neighbours;
  listNeighbourHexes(column, row, neighbours);
  // A lone feature hex still scores 1 and can be chosen; one with three neighbours of the same
  // feature scores 1 + 3 * 2 = 7. Neighbours off the map are passed over.
  int score = 1;
  for (const NeighbourHex& neighbour : neighbours) {
    const HexCell* other = hexAt(gameDatabase().hexMap, neighbour.column, neighbour.row);
    if (other != nullptr && hexField(*other, laneFlagField(lane)) != 0) score += 2;
  }
  return score;
}

void setDataFeatureRow(DataPagesState& state, int slot, int16_t column, int16_t row) {
  DataRowSlot& entry = state.rows[static_cast<size_t>(slot)];
  // Starts from an empty row so that both tables stay 0: feature rows have no combat results.
  entry = DataRowSlot{};
  entry.present = true;
  entry.column = column;
  entry.row = row;
  entry.kind = static_cast<int16_t>(slot);
}

template <typename Score>
void addDataFeatureRow(DataPagesState& state, int slot, Score score) {
  int16_t column = 0;
  int16_t row = 0;
  if (findBestDataRowHex(score, column, row)) setDataFeatureRow(state, slot, column, row);
}

void collectDataFeatureRows(DataPagesState& state) {
  addDataFeatureRow(state, kDataRowHexsides, dataHexsideScore);
  addDataFeatureRow(state, kDataRowRoads, dataRoadScore);
  addDataFeatureRow(state, kDataRowRailroad, dataRailroadScore);
  for (int slot = kDataRowFirstFeature; slot <= kDataRowLastFeature; ++slot) {
    // Slots 21 to 26 stand for lanes 1 to 6.
    const int lane = slot - kDataRowFirstFeature + 1;
    addDataFeatureRow(state, slot,
                      [lane](int c, int r, const HexCell& cell) { return dataFeatureScore(c, r, cell, lane); });
  }
}

// Also drops the selection, so a caller that wants to keep it must copy selectedRow first.
void clearDataRowSlots(DataPagesState& state) {
  state.shownTable = -1;
  state.selectedRow = -1;
  state.rows.fill(DataRowSlot{});
}

// The group of strong points of the side with the same two tables.
DataRowSlot* findStrongPointRow(DataPagesState& state, int16_t side, int16_t good, int16_t bad) {
  for (int slot = 1; slot <= kDataLastStrongPointGroupSlot; ++slot) {
    DataRowSlot& row = state.rows[static_cast<size_t>(slot)];
    if (row.present && row.side == side && row.goodTable == good && row.badTable == bad) return &row;
  }
  return nullptr;
}

void addStrongPointToRows(DataPagesState& state, const StrongPointRecord& point, int& nextSlot) {
  const auto good = static_cast<int16_t>(point.combatCrt);
  const auto bad = static_cast<int16_t>(point.combatCrt2);
  const auto side = static_cast<int16_t>(point.side);
  DataRowSlot* row = findStrongPointRow(state, side, good, bad);
  if (row == nullptr) {
    // Slot 13 belongs to the non-combat row, so groups stop at 12. Once they are full, a point
    // with a new pair of tables is left out, while points of known groups are still counted.
    if (nextSlot > kDataLastStrongPointGroupSlot) return;
    row = &state.rows[static_cast<size_t>(nextSlot)];
    *row = DataRowSlot{.present = true, .column = point.column, .row = point.row, .goodTable = good, .badTable = bad,
                       .kind = static_cast<int16_t>(nextSlot), .side = side};
    // The first group becomes the selected row. Its hex comes from the first point found; later
    // points only change the counts, so three points with the same side and tables, one of them
    // destroyed, make one row of 2 present and 1 destroyed.
    if (state.selectedRow == -1) state.selectedRow = static_cast<int16_t>(nextSlot);
    ++nextSlot;
  }
  if (point.destroyed != 0) {
    ++row->destroyedCount;
  } else {
    ++row->presentCount;
  }
}

void addNonCombatDataRow(DataPagesState& state) {
  const std::vector<CrtRecord>& tables = gameDatabase().crts;
  for (size_t index = 0; index < tables.size() && index < kDataRowsTableLimit; ++index) {
    if (tables[index].tableType != kNonCombatTableType) continue;
    // Tables are numbered from 1, so index 0 is table 1; 0 means no table. The first non-combat
    // table found serves for good and bad ground alike, and the counts left at 0 tell the drawing
    // code which row this is.
    const auto table = static_cast<int16_t>(index + 1);
    state.rows[kDataRowNonCombat] = DataRowSlot{.present = true, .column = 1, .row = 1, .goodTable = table,
                                                .badTable = table, .kind = kDataRowNonCombat};
    return;
  }
}

}  // namespace

int16_t terrainTableForSideToMove(const TerrainTypeRecord& terrain, bool badGround) {
  if (gameState().sideToMove == kSideAllied) return badGround ? terrain.crtBadSide2 : terrain.crtGoodSide2;
  return badGround ? terrain.crtBad : terrain.crtGood;
}

void collectTerrainRows(DataPagesState& state, int16_t page, bool keepSelection) {
  // Has to be read before the slots are cleared, which sets the selection to -1.
  const int16_t remembered = state.selectedRow;
  clearDataRowSlots(state);
  const TerrainSampleHexes samples = findTerrainSampleHexes();
  for (int terrain = 1; terrain <= kTerrainLastHexTerrain; ++terrain) {
    const TerrainSampleHex& sample = samples[static_cast<size_t>(terrain)];
    if (!sample.found) continue;
    const TerrainTypeRecord& record = gameDatabase().terrainTypes[static_cast<size_t>(terrain)];
    state.rows[static_cast<size_t>(terrain)] =
        DataRowSlot{.present = true, .column = sample.column, .row = sample.row,
                    .goodTable = terrainTableForSideToMove(record, false),
                    .badTable = terrainTableForSideToMove(record, true), .kind = static_cast<int16_t>(terrain)};
    // Only terrain rows can become the selection by default; feature rows are added later and do
    // not set it.
    if (state.selectedRow == -1) state.selectedRow = static_cast<int16_t>(terrain);
  }
  if (page == kDataPageTerrain) collectDataFeatureRows(state);
  // The old selection returns only if its slot was filled again. Row 22, chosen on the terrain
  // page, is absent on the combat results page, so the first terrain found stays selected there.
  if (keepSelection && remembered > 0 && remembered < kDataRowSlots &&
      state.rows[static_cast<size_t>(remembered)].present) {
    state.selectedRow = remembered;
  }
}

void collectStrongPointRows(DataPagesState& state) {
  clearDataRowSlots(state);
  int nextSlot = 1;
  // Axis points go first and so take the lower slots. Points without a map position, or with no
  // table for either ground, are skipped; one table is enough to be listed.
  for (const uint8_t side : {kSideAxis, kSideAllied}) {
    for (const StrongPointRecord& point : gameDatabase().strongPoints) {
      if (point.side != side || point.column == 0 || point.row == 0) continue;
      if (point.combatCrt == 0 && point.combatCrt2 == 0) continue;
      addStrongPointToRows(state, point, nextSlot);
    }
  }
  addNonCombatDataRow(state);
}

// Any value other than the bad weather one gives the good table.
int16_t dataRowTable(const DataRowSlot& row, int16_t weatherTables) {
  return weatherTables == kBadWeatherTables ? row.badTable : row.goodTable;
}

}  // namespace vostrel
