#pragma once

#include <array>
#include <cstdint>

#include "data/records/record_constants.h"

namespace vostrel {

inline constexpr int kAreaVariantSlots = 20;

// Which areas-of-operations variants the loaded scenario offers each side
// (slots 0-2, by side number): whether the side has any formation areas at
// all, and for each variant number whether an area exists under it.
struct AreaVariantAvailability {
  std::array<uint8_t, kSideSlots> hasVariants{};
  std::array<std::array<uint8_t, kAreaVariantSlots>, kSideSlots> variantExists{};
};

// The one availability record, as last refreshed.
AreaVariantAvailability& areaVariantAvailability();

// Rebuilds the availability from the formation areas: an area counts for the
// side of its formation's headquarters unit, when both exist.
void refreshAreaVariantAvailability();

}  // namespace vostrel
