#pragma once

#include "ui/control_table/control_record.h"

namespace vostrel {

// The objectives page's controls: the map, the command grid, the record
// buttons and the list column, and the details view's form (id -100) whose
// fields edit the page's working copy of the selected objective.
ControlRecord* objectivesControlTable();

// The countries' names into the lists' name slots, as the scenario names
// them now.
void copyObjectiveCountryNames();

}  // namespace vostrel
