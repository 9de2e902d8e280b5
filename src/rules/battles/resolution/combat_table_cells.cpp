/*
 * Looks up combat tables by number and reads single cells from them. Readers get 0 instead of an
 * error for a missing table or a position outside it.
 */
#include "rules/battles/resolution/combat_table_cells.h"

#include "data/game_database.h"

namespace vostrel {

const CrtRecord* combatTable(int crt) { return recordAt(gameDatabase().crts, crt - 1); }

bool isCrtColumn(int level) { return level >= 0 && level < kCrtOddsLevels; }

bool isCrtRow(int row) { return row >= 0 && row < kCrtRows; }

namespace {

uint8_t cellOf(const CrtResults& results, int level, int row) {
  // The bounds are tested while the indexes are still signed; a negative one cast to size_t would
  // become huge.
  if (!isCrtColumn(level) || !isCrtRow(row)) return 0;
  return results[static_cast<size_t>(level)][static_cast<size_t>(row)];
}

}  // namespace

uint8_t crtAttackerCell(const CrtRecord* table, int level, int row) {
  return table == nullptr ? 0 : cellOf(table->attackerResults, level, row);
}

uint8_t crtDefenderCell(const CrtRecord* table, int level, int row) {
  return table == nullptr ? 0 : cellOf(table->defenderResults, level, row);
}

uint8_t crtOverrunThreshold(const CrtRecord* table, int level) {
  if (table == nullptr || !isCrtColumn(level)) return 0;
  return table->overrunThreshold[static_cast<size_t>(level)];
}

}  // namespace vostrel
