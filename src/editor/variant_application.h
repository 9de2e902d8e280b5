#pragma once

#include <cstdint>

#include "data/records/formation_record.h"
#include "data/records/unit_record.h"

namespace vostrel {

// How a variant record changes the historic forces (its `variantStatus`);
// any other non-zero value replaces the record with the same unique id.
inline constexpr uint8_t kVariantAdds = 2;
inline constexpr uint8_t kVariantRemoves = 3;

// Lays one variant unit over the unit list: an added unit is appended, any
// other replaces the first unit with its unique id. A removing record only
// takes its unit out while a game is in play; in the editor it replaces the
// unit instead, so the record stays in the list and is kept when the variant
// is stored back. A record whose id matches no unit changes nothing.
void applyVariantUnit(const UnitRecord& record);

// Lays one variant formation over the formation list: an added one is
// appended, any other replaces the first formation with its unique id.
void applyVariantFormation(const FormationRecord& record);

}  // namespace vostrel
