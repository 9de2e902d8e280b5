#pragma once

#include <cstdint>
#include <optional>

#include "data/records/forces/formation_area_record.h"

namespace vostrel {

// Lookups over the global formation list and formation areas, used by the
// scenario readers as well as by the formation rules.

// Finds the formation whose `uniqueId` is `id`: true with its index and its
// headquarters' unit index, else false with both -1.
bool findFormationByKey(uint16_t id, int16_t& formation, int16_t& hq);

// The side an area of operations belongs to: the side of its formation's
// headquarters. None when the formation, its headquarters or a side inside
// the side table is missing (scenario files may hold any of these).
std::optional<uint8_t> formationAreaSide(const FormationAreaRecord& area);

// The index of the area record of a formation for an area slot (1..6) and a
// force option: an exact option wins at once; otherwise, with `allowDefault`,
// the last option-0 record of that formation and slot; else -1.
int16_t findFormationArea(int formationIndex, int slot, int option, bool allowDefault);

}  // namespace vostrel
