#pragma once

#include <cstdint>

namespace vostrel {

// The part of the overview box the scaled map fills, and the map it shows.
// The margins come from the last drawing of the overview.
struct OverviewArea {
  int32_t width = 0;  // W': the box's width less both side margins
  int32_t height = 0;  // H'
  int32_t mapColumns = 0;
  int32_t mapRows = 0;
  int32_t screenX = 0;  // the area's top-left corner on the screen
  int32_t screenY = 0;

  // No hex can be placed on a map without columns or rows.
  bool holdsMap() const { return mapColumns > 0 && mapRows > 0 && width > 0 && height > 0; }
};

OverviewArea overviewArea();

// The overview mode that darkens what lies outside the edited operation.
inline constexpr int16_t kOperationHighlightMode = 4;

// Colours the units' and the front line's dots into the overview work
// picture, or in kOperationHighlightMode darkens what lies outside the edited operation.
void markOverviewDots(int16_t mode, bool unitDots, bool frontLineDots);

}  // namespace vostrel
