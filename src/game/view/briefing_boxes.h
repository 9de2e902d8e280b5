#pragma once

#include <cstdint>

namespace vostrel {

// The briefing boxes over the map.
void setBriefingShown(int16_t shown);
int16_t isBriefingShown();
// 1 when at least one text block has text; works out which show and where.
int16_t prepareBriefingBoxes();
void drawBriefingBoxes();
// Whether a drawn box stands at the screen point.
bool isOnBriefingBoxes(int32_t x, int32_t y);

}  // namespace vostrel
