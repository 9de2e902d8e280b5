#pragma once

#include <cstdint>

#include "data/files/scenario_file_io.h"

namespace vostrel {

// Drop zones are numbered from 1 in the order of the supply sources; every
// unit arriving by air drop that stands on a drop zone of its own country
// takes that zone's number, so the game knows where it lands. Every other
// unit has number 0, as do the units of zones from the 200th on.
void numberUnitsAtDropZones();

// The editor's save of the whole scenario into the scenario folder. The
// files always hold the historic forces with the variants beside them, so a
// current variant is left for the writing and made current again afterwards.
// The description is written last, carrying the fingerprints of the data
// files just written. The save is all or nothing: every file is staged beside
// its old one first and all are put in place only when each was written, the
// description last. Returns 1 when every file was written. At the first file
// that cannot be written the save stops and returns 0 with every file of the
// folder as it was (a link or a folder where a file goes is refused as such
// a file); the variant is made current again all the same, and
// lastDataFileWriteFailure() (data/files/scenario_file_io.h) names the file
// and gives the reason.
int16_t saveScenarioData();

}  // namespace vostrel
