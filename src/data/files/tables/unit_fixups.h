#pragma once

#include <cstdint>

namespace vostrel {

// Converts the unit list just read from a second-extension "newunits" file of
// format `version`: old files key units by formation index, know nothing of
// hedgehogs and keep supply units that are now part of their headquarters.
// Formation indexes are compared with the formation list as it stands.
void fixupNewUnits(int16_t version);

// Gives each headquarters the supply values of the first supply unit of its
// formation, then removes every supply unit; the other units keep their order.
void mergeSupplyUnitsIntoHqs();

}  // namespace vostrel
