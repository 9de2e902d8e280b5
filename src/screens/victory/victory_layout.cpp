/*
 * Keeps one shared offset for the victory drawing; it is whatever recentreVictoryLayout last set,
 * and (0, 0) before the first call.
 */
#include "screens/victory/victory_layout.h"

#include "gfx/system/display_layout.h"
#include "ui/control_table/control_layout.h"

namespace vostrel {

VictoryLayoutOffset& victoryLayoutOffset() {
  static VictoryLayoutOffset offset;
  return offset;
}

void recentreVictoryLayout() {
  VictoryLayoutOffset& offset = victoryLayoutOffset();
  offset = VictoryLayoutOffset{};
  if (displayLayout == kDisplayLayout1280x1024) centringOffset(offset.x, offset.y);
}

}  // namespace vostrel
