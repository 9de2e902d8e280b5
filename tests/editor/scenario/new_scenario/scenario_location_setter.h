#pragma once

#include <cstdint>

#include "data/game_database.h"

namespace vostrel::test {

// The location a designer types on the "Create New Scenario" page: the
// corners of the part of the battle the new scenario keeps.
inline void setScenarioLocation(uint8_t minColumn, uint8_t minRow, uint8_t maxColumn, uint8_t maxRow) {
  ScenarioInfo& scenario = activeScenario();
  scenario.areaLeft = minColumn;
  scenario.areaTop = minRow;
  scenario.areaRight = maxColumn;
  scenario.areaBottom = maxRow;
}

}  // namespace vostrel::test
