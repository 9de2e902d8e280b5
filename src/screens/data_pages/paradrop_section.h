#pragma once

#include <cstdint>

namespace vostrel {

// The lower half of the incidental data page: the current paradrop's
// units, composition, schedule or landing, attrition and landing criteria.
// Nothing without a listed drop. The caller holds the display lock.
void drawParadropSection();

// Button 435 (next) or 436 (previous): shows that drop.
void stepParadrop(int16_t button);

// Shows the information panel of the drop's unit under the layout point and
// marks its counter, unless it is shown already.
void hoverDropUnit(int32_t x, int32_t y);

}  // namespace vostrel
