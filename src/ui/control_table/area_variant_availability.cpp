#include "ui/control_table/area_variant_availability.h"

#include <optional>

#include "data/formation_lookup.h"
#include "data/game_database.h"

namespace vostrel {

AreaVariantAvailability& areaVariantAvailability() {
  static AreaVariantAvailability availability;
  return availability;
}

void refreshAreaVariantAvailability() {
  AreaVariantAvailability& availability = areaVariantAvailability();
  availability = {};
  for (const FormationAreaRecord& area : gameGlobals().formationAreas) {
    const std::optional<uint8_t> side = formationAreaSide(area);
    if (!side) continue;
    availability.hasVariants[*side] = 1;
    // The variant comes from a scenario file: one outside the table marks nothing.
    if (area.forceOption < kAreaVariantSlots) availability.variantExists[*side][area.forceOption] = 1;
  }
}

}  // namespace vostrel
