#pragma once

#include "data/records/forces/unit_record.h"

namespace vostrel {

// The unit stands on the map and takes part in play: it has a hex, has
// arrived, is not withdrawn and is placed.
bool isUnitOnMapAndActive(const UnitRecord& unit);

// The unit is one of the current formation's; false while no formation is
// current, so that units without a formation never count as its members.
bool belongsToCurrentFormation(const UnitRecord& unit);

}  // namespace vostrel
