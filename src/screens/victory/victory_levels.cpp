/*
 * Turns the three victory limits into four lines of text and draws them. victoryLevelLines builds
 * each label, range and unshifted place from the limits it is given. drawVictoryLevels reads the
 * scenario's limits afresh, adds the shared layout offset and draws each line as two texts, so
 * that offset has to be current by then, set earlier or through `recentre`.
 */
#include "screens/victory/victory_levels.h"

#include <cstdint>
#include <cstdio>

#include "gfx/system/ready_graphics.h"
#include "gfx/text/bitmap_font_layout.h"
#include "gfx/text/bitmap_font_state.h"
#include "gfx/text/text_alignment.h"
#include "screens/victory/victory_layout.h"
#include "ui/interface/ui_colours.h"

namespace vostrel {

namespace {

constexpr int32_t kVictoryLevelFont = 0;

// Only the upper limit decides whether a level is defined: with draw 0 and marginal 30 the
// marginal line still reads "Between 1 and 30".
std::string victoryLevelRange(int32_t low, int32_t high) {
  if (high == 0) return "Not Defined";
  char text[48];
  std::snprintf(text, sizeof text, "Between %d and %d", low, high);
  return text;
}

std::string victoryOverRange(int32_t limit) {
  if (limit == 0) return "Not Defined";
  char text[32];
  std::snprintf(text, sizeof text, "Over %d", limit);
  return text;
}

// One past a limit, kept in range for a limit at the top of 32 bits.
int32_t victoryLimitAbove(int32_t limit) { return limit < INT32_MAX ? limit + 1 : limit; }

}  // namespace

// Each range starts one past the limit before it, so no margin falls into two levels. Limits 10,
// 30 and 60 give 0 to 10, 11 to 30, 31 to 60 and "Over 60".
std::array<VictoryLevelLine, kVictoryLevelCount> victoryLevelLines(const VictoryLimits& limits) {
  return {{
      {"Draw:", victoryLevelRange(0, limits.draw), 39, 644},
      {"Marginal:", victoryLevelRange(victoryLimitAbove(limits.draw), limits.marginal), 39, 708},
      {"Decisive:", victoryLevelRange(victoryLimitAbove(limits.marginal), limits.decisive), 541, 644},
      {"Overwhelming:", victoryOverRange(limits.decisive), 541, 708},
  }};
}

void drawVictoryLevels(bool recentre) {
  // Comes before the graphics check, so the shared offset is brought up to date even when nothing
  // can be drawn.
  if (recentre) recentreVictoryLayout();
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return;
  const VictoryLayoutOffset offset = victoryLayoutOffset();
  const UiColourTable& colours = uiColours();
  const DisplayLock lock(graphics);
  for (const VictoryLevelLine& line : victoryLevelLines(victoryLimits())) {
    const int32_t x = line.x + offset.x;
    const int32_t y = line.y + offset.y;
    graphics->qvgsDrawBitmapText(kBitmapFontPicture, kScreenWorkPicture, line.label, x, y, colours.colourBlack.packed,
                                 colours.colourOlive.packed, kVictoryLevelFont, false, kBitmapAlignLeft,
                                 kNoBackground);
    graphics->qvgsDrawBitmapText(kBitmapFontPicture, kScreenWorkPicture, line.range.c_str(), x + kVictoryRangeDx, y,
                                 colours.colourBlack.packed, colours.colourOlive.packed, kVictoryLevelFont, false,
                                 kBitmapAlignLeft, kNoBackground);
  }
}

}  // namespace vostrel
