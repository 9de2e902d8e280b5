#pragma once

namespace vostrel {

// Writes the hexes of the scenario's window, with one empty column and row
// before them, as a map file of its own, "terrain_(WxH)" with the scenario
// data files' extension in the scenario folder, so that the window can be
// loaded as the whole map of a new battle. Nothing is written for a
// whole-map scenario, a map without columns or rows, or an empty window.
// False when the file could not be written (the old file, if any, is left
// as it was; lastDataFileWriteFailure() says why); true otherwise.
bool exportScenarioTerrain();

}  // namespace vostrel
