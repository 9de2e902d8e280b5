/*
 * Paints the two panels beside the card dialog into the screen's work picture: the chain of cards
 * above, the grid of arriving units below. One entry point does both under a single display lock,
 * clearing, drawing and then invalidating each area in turn. It remembers the hex last shown in
 * the page's state, so repeated calls for an unchanged hex cost nothing. The chain is looked up by
 * the current card's index, while the units are matched against the edit copy's country and the
 * hex passed in.
 */
#include "editor/places/reinforcements/reinforcement_panels.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "data/game_database.h"
#include "editor/places/reinforcements/card_chain.h"
#include "game/counters/unit_counters.h"
#include "gfx/colour_packing.h"
#include "gfx/system/ready_graphics.h"
#include "gfx/text/bitmap_font_state.h"
#include "gfx/text/text_alignment.h"
#include "ui/interface/ui_colours.h"
#include "ui/screen/screen_pictures.h"

namespace vostrel {

namespace {

constexpr int32_t kChainAreaX = 512;
constexpr int32_t kChainAreaY = 40;
constexpr int32_t kChainAreaWidth = 268;
constexpr int32_t kChainAreaHeight = 233;
constexpr int32_t kChainLineStep = 20;
// Eleven lines fill the area: the last starts at 40 + 10 * 20 = 240, and the area ends at 40 + 233
// = 273.
constexpr size_t kChainMostLines = 11;
constexpr int32_t kChainLevelX = 515;
constexpr int32_t kChainCardRightX = 765;
constexpr int32_t kChainCardDrop = 4;
constexpr int32_t kChainFont = 1;

constexpr int32_t kArrivalGridX = 512;
constexpr int32_t kArrivalGridY = 282;
// Eight boxes across: the last starts 7 * 34 = 238 pixels in and is 30 wide, which gives 268.
// Pitch, box size and column count have to change together with this, and the 64 units are the 8
// by 8 boxes.
constexpr int32_t kArrivalGridSize = 268;
constexpr int32_t kArrivalBoxPitch = 34;
constexpr int32_t kArrivalBox = 30;
constexpr int kArrivalGridColumns = 8;
constexpr size_t kArrivalMostUnits = 64;
constexpr int32_t kArrivalCounterInset = 2;

void drawChainLine(GraphicsSystem& graphics, int line, int level, size_t index, const ReinforcementRecord& card) {
  const bool rgb555 = graphics.qvgsIsRgb555();
  // The first level is drawn in yellow and deeper levels in cyan, packed for the pixel format the
  // display uses.
  const uint16_t colour = level == 1 ? packColour(rgb555, 192, 192, 0) : packColour(rgb555, 0, 255, 255);
  const uint16_t black = uiColours().colourBlack.packed;
  const int32_t y = kChainAreaY + kChainLineStep * line;
  char text[64];
  std::snprintf(text, sizeof(text), "%02d :", level);
  graphics.qvgsDrawBitmapText(kBitmapFontPicture, kScreenWorkPicture, text, kChainLevelX, y, colour, black, kChainFont,
                              true, kBitmapAlignLeft, kNoBackground);
  std::snprintf(text, sizeof(text), "ReinforceHex %d at (%d, %d)", static_cast<int>(index), card.column, card.row);
  // Aligned by its right edge, so card texts of different lengths end at the same x.
  graphics.qvgsDrawBitmapText(kBitmapFontPicture, kScreenWorkPicture, text, kChainCardRightX, y + kChainCardDrop,
                              colour, black, kChainFont, true, kBitmapAlignRightEdge, kNoBackground);
}

void drawChainLines(GraphicsSystem& graphics, int16_t current) {
  const std::vector<CardChainLink> chain = findCardChain(current);
  // Links beyond the eleventh are not drawn.
  const size_t shown = std::min(chain.size(), kChainMostLines);
  for (size_t line = 0; line < shown; ++line) {
    const int16_t card = chain[line].card;
    drawChainLine(graphics, static_cast<int>(line), chain[line].level, static_cast<size_t>(card),
                  gameDatabase().reinforcements.at(static_cast<size_t>(card)));
  }
}

// Collects the units of the card's country that stand on the hex with an arrival turn other than
// 0, then gives each a box with its counter and that turn.
void drawArrivingUnits(GraphicsSystem& graphics, const ReinforcementRecord& card, int16_t column, int16_t row) {
  const std::vector<UnitRecord>& units = gameDatabase().units;
  std::vector<int16_t> arriving;
  for (size_t index = 0; index < units.size(); ++index) {
    const UnitRecord& unit = units[index];
    if (unit.country == card.country && unit.column == column && unit.row == row && unit.arrivalTurn != 0) {
      arriving.push_back(static_cast<int16_t>(index));
    }
  }
  // A stable sort, so units with the same turn keep their database order: units 4, 7 and 9
  // arriving on turns 3, 2 and 3 are shown as 7, 4, 9.
  std::stable_sort(arriving.begin(), arriving.end(), [&units](int16_t first, int16_t second) {
    return units[static_cast<size_t>(first)].arrivalTurn < units[static_cast<size_t>(second)].arrivalTurn;
  });
  // Cut only after sorting, so the units dropped are the latest to arrive.
  if (arriving.size() > kArrivalMostUnits) arriving.resize(kArrivalMostUnits);
  for (size_t place = 0; place < arriving.size(); ++place) {
    // Boxes fill row by row. Place 10 is column 2 of row 1, so x = 512 + 68 = 580 and y = 282 + 34
    // = 316.
    const int32_t x = kArrivalGridX + kArrivalBoxPitch * static_cast<int32_t>(place % kArrivalGridColumns);
    const int32_t y = kArrivalGridY + kArrivalBoxPitch * static_cast<int32_t>(place / kArrivalGridColumns);
    graphics.qvgsFrameRectRgb(kScreenWorkPicture, x, y, kArrivalBox, kArrivalBox, 255, 64, 64);
    const int16_t unit = arriving[place];
    drawUnitCounterByIndex(unit, kScreenWorkPicture, x + kArrivalCounterInset, y + kArrivalCounterInset,
                           units[static_cast<size_t>(unit)].arrivalTurn, false);
  }
}

void drawArrivalGrid(GraphicsSystem& graphics) {
  for (int box = 0; box < kArrivalGridColumns * kArrivalGridColumns; ++box) {
    graphics.qvgsFrameRectRgb(kScreenWorkPicture, kArrivalGridX + kArrivalBoxPitch * (box % kArrivalGridColumns),
                              kArrivalGridY + kArrivalBoxPitch * (box / kArrivalGridColumns), kArrivalBox, kArrivalBox,
                              128, 0, 128);
  }
}

}  // namespace

void drawReinforcementChain(ReinforcementPageState& state, int16_t column, int16_t row) {
  if (state.dialogShown == 0 || (column == state.chainColumn && row == state.chainRow)) return;
  // Opening a page sets both to -1, which no card coordinate can equal, and so forces the panels
  // to be drawn afresh.
  state.chainColumn = column;
  state.chainRow = row;
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return;
  // Held until the function returns, so both panels are drawn under the same lock.
  const DisplayLock lock(graphics);
  clearScreenRect(kChainAreaX, kChainAreaY, kChainAreaWidth, kChainAreaHeight, true);
  graphics->qvgsFrameRectRgb(kScreenWorkPicture, kChainAreaX, kChainAreaY, kChainAreaWidth, kChainAreaHeight, 255, 64,
                             64);
  drawChainLines(*graphics, state.current);
  graphics->qvgsInvalidateRect(kChainAreaX, kChainAreaY, kChainAreaWidth, kChainAreaHeight);
  clearScreenRect(kArrivalGridX, kArrivalGridY, kArrivalGridSize, kArrivalGridSize, true);
  // The empty purple boxes go first; the occupied ones are then framed over in red.
  drawArrivalGrid(*graphics);
  drawArrivingUnits(*graphics, state.edit, column, row);
  graphics->qvgsInvalidateRect(kArrivalGridX, kArrivalGridY, kArrivalGridSize, kArrivalGridSize);
}

}  // namespace vostrel
