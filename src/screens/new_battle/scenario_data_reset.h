#pragma once

namespace vostrel {

// Empties the data set for a new scenario on the current hex map: every hex
// becomes clear terrain of area 1, the terrain types lose their rules and
// names, the record lists, formations, their areas and the operational areas
// are emptied and every scenario text is cleared. The descriptions, the side
// and country rules and the game state are left as they are.
void resetScenarioData();

}  // namespace vostrel
