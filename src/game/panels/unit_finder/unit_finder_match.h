#pragma once

#include <cstdint>

namespace vostrel {

struct UnitRecord;

// Which units the finder lists: those of `country` that stand on a hex of
// the map, in play, neither withdrawn nor waiting to arrive.
bool takesPartInFinder(const UnitRecord& unit, int16_t country);

// Whether unit `index` (the record `unit`) falls in finder category 1-12;
// any other category holds nothing.
bool matchesFinderCategory(int16_t index, const UnitRecord& unit, int16_t category);

}  // namespace vostrel
