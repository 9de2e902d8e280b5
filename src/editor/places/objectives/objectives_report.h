#pragma once

#include <cstdint>

namespace vostrel {

// Plain-text reports of the scenario being edited, written whole into its
// folder for the designer to read: kind 1 "objectives.txt" (each objective's
// victory-point turns checked, with its data tables), kind 2 "newunits.txt"
// (each used country's units with their hexes). Any other kind writes
// nothing. A file that cannot be written is told in the shell's prompt and
// answers false.
bool writeObjectivesReport(int16_t kind);

}  // namespace vostrel
