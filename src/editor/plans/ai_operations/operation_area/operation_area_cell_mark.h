#pragma once

#include <cstdint>

namespace vostrel {

// The map's mark of a hex the edited operation may not paint (outside its
// region): a darkening at half strength of the hex at (x, y) of `picture`,
// the caller holding the display lock. Picture 0 only asks. Whether the hex
// is marked; never while the operation has no variant or formation.
bool drawOperationAreaCellMark(int16_t column, int16_t row, int32_t x, int32_t y, int32_t picture);

}  // namespace vostrel
