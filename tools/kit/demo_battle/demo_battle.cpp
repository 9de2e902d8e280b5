/*
 * Rebuilds the global data set table by table, then refreshes the map state derived from it.
 */
#include "kit/demo_battle/demo_battle.h"

#include "kit/demo_battle/demo_battle_parts.h"
#include "rules/map/hex_state/derived_hex_state.h"

namespace vostrel::kit {

void buildDemoBattle() {
  // The plan builder appends its operations, so building twice without a reset would double them.
  resetGameGlobals();
  demo::buildDemoMap();
  demo::buildDemoSides();
  demo::buildDemoCountries();
  demo::buildDemoFormations();
  demo::buildDemoUnits();
  demo::buildDemoObjectives();
  demo::buildDemoSupplySources();
  demo::buildDemoReinforcementEntries();
  demo::buildDemoBridges();
  demo::buildDemoStrongPoints();
  demo::buildDemoTerrainTypes();
  demo::buildDemoCrts();
  demo::buildDemoUnknownTypes();
  demo::buildDemoOmas();
  demo::buildDemoRegions();
  demo::buildDemoFormationAreas();
  // The plans look up formations, headquarters units, bridges and exit OMAs in the data set, so
  // this comes after their builders.
  demo::buildDemoAiPlans();
  demo::buildDemoStrings();
  demo::buildDemoDescriptions();
  // The map's derived words as the editor holds them after a load.
  refreshMapState(false, false);
}

bool insideDemoCutArea(int column, int row) {
  return column >= kDemoCutArea.left && column <= kDemoCutArea.right && row >= kDemoCutArea.top &&
         row <= kDemoCutArea.bottom;
}

}  // namespace vostrel::kit
