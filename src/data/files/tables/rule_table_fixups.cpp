#include "data/files/tables/rule_table_fixups.h"

#include <cstddef>
#include <cstdint>
#include <vector>

#include "data/game_database.h"

namespace vostrel {

namespace {

// Older tables numbered their columns from the odds level 2 up.
constexpr uint8_t kFirstColumnOddsLevel = 2;

void normaliseCrtColumns(CrtRecord& crt) {
  if (crt.tableType >= 1) crt.tableType = 1;
  for (size_t column = 0; column < crt.columnOdds.size(); ++column) {
    crt.columnOdds[column] = static_cast<uint8_t>(column + kFirstColumnOddsLevel);
  }
}

// Column `to` takes column `from`, or is cleared when `from` is past the table.
void moveCrtColumn(CrtRecord& crt, size_t to, size_t from) {
  const bool inside = from < static_cast<size_t>(kCrtOddsLevels);
  crt.attackerResults[to] = inside ? crt.attackerResults[from] : CrtResults::value_type{};
  crt.defenderResults[to] = inside ? crt.defenderResults[from] : CrtResults::value_type{};
  crt.overrunThreshold[to] = inside ? crt.overrunThreshold[from] : 0;
  crt.retreatLikelihood[to] = inside ? crt.retreatLikelihood[from] : 0;
  crt.columnOdds[to] = inside ? crt.columnOdds[from] : 0;
}

void moveCrtColumnsToFirstOdds(CrtRecord& crt) {
  if (crt.firstOddsColumn == 0) return;
  const size_t shift = crt.firstOddsColumn - 1u;
  // Columns only move down, so each source is read before it is overwritten.
  for (size_t column = 0; column < static_cast<size_t>(kCrtOddsLevels); ++column) {
    moveCrtColumn(crt, column, column + shift);
  }
  crt.firstOddsColumn = 0;
}

}  // namespace

void fixupTerrainData() {
  for (TerrainTypeRecord& terrain : gameDatabase().terrainTypes) {
    terrain.crtGood = terrain.crtGoodSide2;
    terrain.crtBad = terrain.crtBadSide2;
  }
}

void fixupCrtData() {
  std::vector<CrtRecord>& crts = gameDatabase().crts;
  for (CrtRecord& crt : crts) normaliseCrtColumns(crt);
  for (CrtRecord& crt : crts) moveCrtColumnsToFirstOdds(crt);
}

}  // namespace vostrel
