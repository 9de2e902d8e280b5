/*
 * Turns combat table entries into display text. A table index and position are resolved through
 * the shared cell readers, losses are adjusted by a country's special effects when asked, and the
 * result is built from fixed text parts. Cell text goes into the shared text buffer, so a caller
 * must use it before something else writes there.
 */
#include "rules/battles/resolution/combat_table_texts.h"

#include <algorithm>
#include <array>

#include "data/game_database.h"
#include "rules/battles/battle_odds.h"
#include "rules/battles/resolution/battle_losses.h"
#include "rules/battles/resolution/combat_table_cells.h"
#include "rules/map/hex_state/country_sides.h"

namespace vostrel {

namespace {

constexpr std::array<std::string_view, 10> kAttackerParts = {"* - ", "1 - ", "2 - ", "3 - ", "4 - ",
                                                             "5 - ", "6 - ", "7 - ", "8 - ", "9 - "};
constexpr std::array<std::string_view, 10> kDefenderParts = {"*", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
constexpr std::array<std::string_view, 6> kMovementClassNames = {"Supply", "Leg", "Horse", "Wheel", "Track", "Mot. Leg"};
constexpr uint8_t kSurrenderTextCell = 4;
constexpr std::string_view kEmptyCell = "  .  ";

// A loss beyond the named parts shows as the nearest one.
std::string_view partFor(const std::array<std::string_view, 10>& parts, int loss) {
  return parts[static_cast<size_t>(std::clamp(loss, 0, static_cast<int>(parts.size()) - 1))];
}

}  // namespace

std::string_view getCrtResultText(int16_t crt, int16_t column) {
  // Callers count tables from 0 and combatTable from 1, so -1 becomes 0, which names no table.
  const CrtRecord* table = combatTable(crt + 1);
  if (table == nullptr || !isCrtColumn(column)) return oddsName(kWorstOdds);
  return oddsName(table->columnOdds[static_cast<size_t>(column)]);
}

int16_t formatCrtCell(int16_t crt, int16_t column, int16_t row, int16_t withCountry, int16_t country) {
  const CrtRecord* table = combatTable(crt + 1);
  if (table == nullptr) return 0;
  std::string& text = sharedTextBuffer();
  // Written before the position is checked, so a bad column or row still leaves the empty cell to
  // show although 0 is returned.
  text = kEmptyCell;
  if (!isCrtColumn(column) || !isCrtRow(row)) return 0;

  const int attackerLoss = crtAttackerCell(table, column, row);
  const int defenderLoss = crtDefenderCell(table, column, row);
  int attackerModifier = 0;
  int defenderModifier = 0;
  const CountryRecord* record = countryRecord(country);
  if (withCountry != 0 && record != nullptr) {
    attackerModifier = specialAttackerLossModifier(record->specialAttackerEffect);
    defenderModifier = specialDefenderLossBonus(record->specialDefenderEffect);
  }
  // Attacker cell 1 with modifier 1 and defender cell 2 with no bonus give "2 - 2". Surrender is
  // decided on the raw defender cell: 4 shows "S" whatever the bonus, while 3 with a bonus of 1
  // shows "4".
  text = partFor(kAttackerParts, attackerLoss + attackerModifier);
  text += defenderLoss == kSurrenderTextCell ? std::string_view("S")
                                             : partFor(kDefenderParts, defenderLoss + defenderModifier);
  return 1;
}

std::string movementClassName(int16_t moveClass) {
  if (moveClass >= 0 && moveClass < static_cast<int16_t>(kMovementClassNames.size())) {
    return std::string(kMovementClassNames[static_cast<size_t>(moveClass)]);
  }
  return std::to_string(moveClass);
}

}  // namespace vostrel
