#pragma once

#include "ui/control_table/control_record.h"

namespace vostrel {

// The supply points page's table: the data page frame and the fields of the
// edit copy, on control pages by kind (-99 supply sources, -98 dumps, -97
// drop zones, -96 their drop data, -100 every kind).
ControlRecord* supplyPointsControls();
// The country, owner and terrain lists take the scenario's names, and the
// location fields stop at the map's last column and row.
void prepareSupplyPointsFields();

}  // namespace vostrel
