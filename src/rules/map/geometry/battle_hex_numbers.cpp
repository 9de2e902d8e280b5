/*
 * Adds the scenario's window offset to each coordinate: column 3 with a column offset of 10 prints
 * as 13.
 */
#include "rules/map/geometry/battle_hex_numbers.h"

#include "data/game_database.h"

namespace vostrel {

std::string battleHexText(int column, int row) {
  const ScenarioInfo& scenario = activeScenario();
  return "(" + std::to_string(column + scenario.windowOffsetColumn) + ", " +
         std::to_string(row + scenario.windowOffsetRow) + ")";
}

}  // namespace vostrel
