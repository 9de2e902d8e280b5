#pragma once

#include <cstdint>

#include "data/records/scenario_info.h"

namespace vostrel {

// The hexes a scenario keeps of its battle's map: the designer's minimum and
// maximum location, both bounds inside.
struct ScenarioLocation {
  uint8_t minColumn = 0;
  uint8_t minRow = 0;
  uint8_t maxColumn = 0;
  uint8_t maxRow = 0;
};

ScenarioLocation scenarioLocation(const ScenarioInfo& scenario);
bool isInsideLocation(const ScenarioLocation& location, int column, int row);

// The view limits (a margin of hexes around the location, ending with the
// map) and the play rectangle over which every per-hex pass runs, from the
// location and the battle map's size. The rectangle never starts on column or
// row 0, which lie off the played map.
void setScenarioWindow(ScenarioInfo& scenario, uint8_t mapColumns, uint8_t mapRows);

// Cuts the data set to the location: interdiction marks go everywhere; a hex
// without terrain and a hex outside lose their side, a hex outside its
// minefield or detachment too; units outside are taken off the map (column
// and row 0); objectives, supply points, reinforcement points and strong
// points outside go; a bridge stays only while both its ends lie on hexes a
// side holds.
void cutDataSetToLocation(const ScenarioLocation& location);

}  // namespace vostrel
