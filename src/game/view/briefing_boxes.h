#pragma once

#include <cstdint>

namespace vostrel {

// The briefing boxes over the map.
void setBriefingShown(int16_t shown);
int16_t isBriefingShown();
// 1 when at least one text block has text; works out which show and where.
int16_t prepareBriefingBoxes();
void drawBriefingBoxes();

}  // namespace vostrel
