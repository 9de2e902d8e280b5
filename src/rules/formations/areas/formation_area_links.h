#pragma once

namespace vostrel {

// Fills every formation's `areaIndexes`: per slot, the area record of the
// force option its side plays with, or the historic record when that option
// has none.
void linkFormationAreas();

}  // namespace vostrel
