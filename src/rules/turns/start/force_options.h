#pragma once

#include <cstdint>

#include "data/records/forces/formation_record.h"
#include "data/records/forces/unit_record.h"

namespace vostrel {

// Sets both sides' force options from their areas-of-operations choice and
// the options their formation areas offer.
void chooseForceOptions();

// Optionally chooses the force options, then applies the Axis and the Allied
// one to the formation and unit lists.
void applyForceOptions(bool choose);

// Applies every variant formation and then every variant unit of the side
// that belongs to the option; option 0 (historical) changes nothing.
void applyForceOptionForSide(int16_t option, int16_t side);

// How a variant record changes the historic forces (its `variantStatus`);
// 0 leaves them alone and any other value replaces the record with the same
// unique id.
inline constexpr uint8_t kVariantAdds = 2;
inline constexpr uint8_t kVariantRemoves = 3;

// Lays one variant formation over the formation list: an added one is
// appended, any other replaces the first formation with its unique id.
void applyVariantFormation(const FormationRecord& record);

// Lays one variant unit over the unit list: an added unit is appended, any
// other replaces the first unit with its unique id. A removing record only
// takes its unit out while a game is in play; in the editor it replaces the
// unit instead, so the record stays in the list and is kept when the variant
// is stored back. A record whose id matches no unit changes nothing.
void applyVariantUnit(const UnitRecord& record);

}  // namespace vostrel
