#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vostrel {

// The odds name of column `column` of the table with 0-based index `crt`;
// "****" for no table, a column outside 0..12 or a column byte beyond the
// odds names.
std::string_view getCrtResultText(int16_t crt, int16_t column);

// Writes the text of one table cell into the shared text buffer, as the
// attacker's and the defender's losses ("1 - 2"; "S" for a surrender, "*"
// for none), with the special-attack effects of `country` when withCountry is
// set. 1 when a cell was written. No table (crt -1 or beyond the list): 0 and
// nothing written; a column or row outside the table: 0 with "  .  ".
int16_t formatCrtCell(int16_t crt, int16_t column, int16_t row, int16_t withCountry, int16_t country);

// "Supply", "Leg", "Horse", "Wheel", "Track", "Mot. Leg" for movement classes
// 0..5; any other class is shown by its number.
std::string movementClassName(int16_t moveClass);

}  // namespace vostrel
