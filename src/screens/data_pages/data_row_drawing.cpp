/*
 * Draws one list row at a time into the screen work picture, from the slots that the row
 * collecting code filled. A row is built up in layers: the box wipes or lights the background,
 * then come the hex frame with its map sample, the name and the banners. Each layer covers part of
 * the one before, so the order matters. Drawing a row again with the other selected value is
 * enough to light it or put it out, because the box restarts from the plain background.
 */
#include "screens/data_pages/data_row_drawing.h"

#include <cstddef>
#include <cstdint>
#include <string>

#include "data/game_database.h"
#include "game/counters/strong_point_pictures.h"
#include "game/markers/side_markers.h"
#include "gfx/system/ready_graphics.h"
#include "gfx/text/text_alignment.h"
#include "rules/map/pictures/map_picture_slots.h"
#include "screens/data_pages/data_page_cells.h"
#include "screens/data_pages/data_page_drawing.h"
#include "screens/data_pages/data_pages_state.h"
#include "screens/data_pages/data_rows.h"
#include "screens/data_pages/data_texts.h"
#include "ui/interface/ui_colours.h"

namespace vostrel {

namespace {

constexpr int32_t kDataRowBoxLeft = 91;
constexpr int32_t kDataRowHighlightLevel = 12;
constexpr int32_t kDataRowSampleInset = 3;
constexpr int32_t kDataRowNameGap = 10;
constexpr int32_t kDataRowNameDrop = 13;
// Both banners stay inside the row's box: they end at 55 + 77 = 132 right of the frame's left
// edge, where the box ends at 226 - 91 = 135, and their heights cover 1 to 18 and 19 to 36 of the
// row's 38.
constexpr int32_t kDataRowBannerX = 55;
constexpr int32_t kDataRowGoodBannerY = 1;
constexpr int32_t kDataRowBadBannerY = 19;
constexpr int32_t kDataRowBannerWidth = 77;
constexpr int32_t kDataRowBannerHeight = 18;
constexpr int32_t kDataRowFadeLevel = 8;
constexpr int32_t kDataRowFlagX = 7;
constexpr int32_t kDataRowFlagY = 10;
// The map picture lays hexes 30 pixels apart, every even column 16 lower.
constexpr int32_t kDataRowMapHexWidth = 30;
constexpr int32_t kDataRowMapHexHeight = 32;
constexpr int32_t kDataRowMapEvenColumnDrop = 16;

// A lit box is the screen's background under the highlight strip, composed
// in the buttons picture's scratch area.
void drawDataRowBox(GraphicsSystem& graphics, const DataRowPosition& at, bool selected) {
  const DataCell& strip = kDataHighlightStripCell;
  const DataCell& scratch = kDataRowScratchCell;
  if (!selected) {
    clearDataArea(graphics, at.x - kDataRowBoxLeft, at.y, strip.width, strip.height);
    return;
  }
  const int32_t x = dataScreenX(at.x - kDataRowBoxLeft);
  const int32_t y = dataScreenY(at.y);
  // The highlight is blended over a fresh copy of the background, never over what the work picture
  // holds, so drawing a selected row twice does not make it brighter. The finished box then
  // replaces the old row in one copy, old name and banners included.
  graphics.qvgsBlit(kScreenBackgroundPicture, x, y, strip.width, strip.height, kDataButtonsPicture, scratch.x,
                    scratch.y);
  graphics.qvgsBlendBlit(kDataButtonsPicture, strip.x, strip.y, strip.width, strip.height, kDataButtonsPicture,
                         scratch.x, scratch.y, 1, kDataRowHighlightLevel);
  graphics.qvgsBlit(kDataButtonsPicture, scratch.x, scratch.y, strip.width, strip.height, kScreenWorkPicture, x, y);
}

void drawDataRowFrame(GraphicsSystem& graphics, const DataRowSlot& row, const DataRowPosition& at, bool selected) {
  const DataCell& frame = selected ? kDataRowLitFrameCell : kDataRowFrameCell;
  copyDataCell(graphics, kDataButtonsPicture, frame.x, frame.y, frame.width, frame.height, at.x, at.y);
  // Column 4, row 5 is cut from x = 4 * 30 = 120 and y = 5 * 32 + 16 = 176; in column 5 the same
  // row starts at y = 160.
  const int32_t mapX = row.column * kDataRowMapHexWidth;
  const int32_t mapY = row.row * kDataRowMapHexHeight + (row.column % 2 == 0 ? kDataRowMapEvenColumnDrop : 0);
  graphics.qvgsCopyHex(kMapWorkPicture, mapX, mapY, kScreenWorkPicture, dataScreenX(at.x + kDataRowSampleInset),
                       dataScreenY(at.y + kDataRowSampleInset));
}

// The name stands right-aligned left of the hex frame, inside the row's box
// (a lit box's edge would cut a longer one), two pixels clear of its edge.
// Two lines of the small font share the row's height.
constexpr int32_t kDataRowNameRoom = kDataRowBoxLeft - kDataRowNameGap - 2;
// Two lines start 6 and 19 pixels below the row's top; a single line starts at 13, between them.
constexpr int32_t kDataRowTwoLinesDrop = 6;
constexpr int32_t kDataRowLinePitch = 13;

void drawDataRowName(GraphicsSystem& graphics, const std::string& name, const DataRowPosition& at, bool selected) {
  const uint16_t colour = selected ? dataColour(graphics, 0, 192, 0) : uiColours().colourCyan.packed;
  const RowNameLines shown = rowNameLines(name, kDataRowNameRoom, [&graphics](const std::string& text, int32_t font) {
    // A text that cannot be measured counts as 32767 wide, so it never passes as fitting the room
    // of 91 - 10 - 2 = 79 pixels.
    int16_t width = 0;
    return graphics.qvgsMeasureBitmapText(text.c_str(), font, &width, nullptr) ? width : INT16_MAX;
  });
  int32_t y = at.y + (shown.lines.size() == 1 ? kDataRowNameDrop : kDataRowTwoLinesDrop);
  for (const std::string& line : shown.lines) {
    drawDataText(graphics, line, at.x - kDataRowNameGap, y,
                 {.font = shown.font, .colour = colour, .shadow = true, .alignment = kBitmapAlignRightEdge});
    y += kDataRowLinePitch;
  }
}

// The background blended back over a banner so that it reads as not chosen.
// Keyed: the work picture's key around the banner's inset cell stays key, and
// the background shows there as everywhere else, rather than the key colour
// mixed into an edge.
void fadeDataRowBanner(GraphicsSystem& graphics, int32_t x, int32_t y) {
  // Source and target are the same screen position, so the background blends back exactly where it
  // belongs.
  graphics.qvgsBlendBlit(kScreenBackgroundPicture, dataScreenX(x), dataScreenY(y), kDataRowBannerWidth,
                         kDataRowBannerHeight, kScreenWorkPicture, dataScreenX(x), dataScreenY(y), 1,
                         kDataRowFadeLevel);
}

void drawDataRowBanner(GraphicsSystem& graphics, const std::string& text, int32_t x, int32_t y, bool lit) {
  const int16_t side = gameState().sideToMove;
  drawSideBanner(side, lit, kScreenWorkPicture, dataScreenX(x), dataScreenY(y), text.c_str(), true);
  if (!lit) fadeDataRowBanner(graphics, x, y);
}

// Hexsides and roads have fixed captions; the other rows, railroad and features included, take the
// name of the terrain type numbered like their kind. A kind outside the table gives an empty name
// instead of reading past its end.
std::string dataRowCaption(const DataRowSlot& row, int16_t slot) {
  if (slot == kDataRowHexsides) return "Hex Sides";
  if (slot == kDataRowRoads) return "Roads";
  if (row.kind < 0 || row.kind >= kTerrainTypeCount) return {};
  return gameDatabase().terrainTypes[static_cast<size_t>(row.kind)].name;
}

// Null for an empty slot and for a number outside 1 to 29. A selectedRow of -1, meaning no
// selection, can thus be passed to the drawing functions and draws nothing.
const DataRowSlot* presentDataRow(int16_t slot) {
  if (slot < 1 || slot >= kDataRowSlots) return nullptr;
  const DataRowSlot& row = dataPagesState().rows[static_cast<size_t>(slot)];
  return row.present ? &row : nullptr;
}

}  // namespace

void drawDataRow(int16_t slot, bool selected) {
  GraphicsSystem* graphics = readyGraphicsSystem();
  const DataRowSlot* row = presentDataRow(slot);
  if (graphics == nullptr || row == nullptr) return;
  const DataRowPosition at = dataRowPosition(slot);
  drawDataRowBox(*graphics, at, selected);
  drawDataRowFrame(*graphics, *row, at, selected);
  drawDataRowName(*graphics, dataRowCaption(*row, slot), at, selected);
  const DataPagesState& state = dataPagesState();
  // The lists of the terrain page end with the name; only the combat results page shows banners.
  if (state.page != kDataPageCrt) return;
  const SideRulesBlock& rules = gameDatabase().sideRules;
  // Feature rows keep table 0, and shownTable can be 0 or -1 when no table is shown; without the
  // test for a positive number, 0 would match 0 and light both banners. With table 5 shown, a row
  // of good 5 and bad 7 lights the good banner only, and a row with 5 in both lights the two.
  const bool good = state.shownTable > 0 && state.shownTable == row->goodTable;
  const bool bad = state.shownTable > 0 && state.shownTable == row->badTable;
  drawDataRowBanner(*graphics, rules.goodGroundName, at.x + kDataRowBannerX, at.y + kDataRowGoodBannerY, good);
  drawDataRowBanner(*graphics, rules.badGroundName, at.x + kDataRowBannerX, at.y + kDataRowBadBannerY, bad);
}

void drawStrongPointRow(int16_t slot, bool selected) {
  GraphicsSystem* graphics = readyGraphicsSystem();
  const DataRowSlot* row = presentDataRow(slot);
  if (graphics == nullptr || row == nullptr) return;
  const DataRowPosition at = dataRowPosition(slot);
  drawDataRowBox(*graphics, at, selected);
  drawDataRowFrame(*graphics, *row, at, selected);
  // A group's row has counted at least one strong point, present or destroyed, so two zero counts
  // mark the non-combat row. That row has no strong point to show and gets the flag of the side
  // not to move over its sample hex instead.
  if (row->presentCount != 0 || row->destroyedCount != 0) {
    const HexCell* cell = hexAt(gameDatabase().hexMap, row->column, row->row);
    if (cell != nullptr) {
      // The picture is that of the strong point now in the group's sample hex, laid at the same
      // inset as the map sample, so it has to follow the frame.
      drawStrongPointByIndex(strongPoint(*cell), kScreenWorkPicture,
                             dataScreenX(at.x + kDataRowSampleInset), dataScreenY(at.y + kDataRowSampleInset));
    }
    drawDataRowName(*graphics, strongPointGroupText(row->side, row->presentCount, row->destroyedCount), at, selected);
  } else {
    const int16_t otherSide = gameState().sideToMove == kSideAxis ? kSideAllied : kSideAxis;
    drawSideFlag(otherSide, kScreenWorkPicture, dataScreenX(at.x + kDataRowFlagX), dataScreenY(at.y + kDataRowFlagY),
                 false, 0);
    drawDataRowName(*graphics, "Non Combat Units", at, selected);
  }
  const SideRulesBlock& rules = gameDatabase().sideRules;
  drawDataRowBanner(*graphics, rules.goodGroundName, at.x + kDataRowBannerX, at.y + kDataRowGoodBannerY, selected);
  // This goes down before the bad ground banner, which is drawn over it and then faded. On this
  // page selection alone lights the good banner, whatever shownTable holds, and the bad one is
  // drawn unlit in either case.
  if (selected) {
    graphics->qvgsBlendBlit(kDataButtonsPicture, kDataHighlightStripCell.x, kDataHighlightStripCell.y,
                            kDataRowBannerWidth, kDataRowBannerHeight,
                            kScreenWorkPicture, dataScreenX(at.x + kDataRowBannerX),
                            dataScreenY(at.y + kDataRowBadBannerY), 1, kDataRowHighlightLevel);
  }
  drawDataRowBanner(*graphics, rules.badGroundName, at.x + kDataRowBannerX, at.y + kDataRowBadBannerY, false);
}

// The page is read from the shared state, so it must be set before its rows are drawn.
void drawPageRow(int16_t slot, bool selected) {
  if (dataPagesState().page == kDataPageStrongPoints) {
    drawStrongPointRow(slot, selected);
  } else {
    drawDataRow(slot, selected);
  }
}

}  // namespace vostrel
