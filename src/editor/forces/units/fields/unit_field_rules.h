#pragma once

#include <cstdint>

#include "data/records/forces/unit_record.h"

namespace vostrel {

// What the units page puts right in the unit list at a fresh opening:
// units of no country (7 and up) go, and each unit keeps only the fields of
// its class, which is read again from its counter picture. True when a unit
// was erased.
bool normaliseUnitsForEditing();

// Copies the view's set of fields from the template into the unit; view 3
// copies nothing. The general set (6) carries names, place and formation.
void pasteUnitTemplateFields(int16_t view, const UnitRecord& from, UnitRecord& to);

}  // namespace vostrel
