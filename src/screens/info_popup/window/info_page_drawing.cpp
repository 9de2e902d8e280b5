/*
 * Draws a composed page by walking its items and sending each, by its kind, to the routine that
 * knows that figure. Simple figures go straight to the shared counter, marker and panel drawing,
 * while texts, cells, zoomed hexes, counters and strong points pass through helpers here that
 * check or convert the item's values first. Everything lands in the pop-up picture, and an item
 * that fails a helper's check is skipped while the rest of the page is still drawn.
 */
#include "screens/info_popup/window/info_page_drawing.h"

#include <string_view>

#include "data/game_database.h"
#include "game/counters/sheet_drawing.h"
#include "game/counters/strong_point_pictures.h"
#include "game/counters/unit_counters.h"
#include "game/hexes/close_up/hex_close_up.h"
#include "game/hexes/ground/hex_ground.h"
#include "game/markers/side_markers.h"
#include "game/panels/placement/placement_pictures.h"
#include "game/panels/transport/country_labels.h"
#include "game/panels/unit_info/unit_info_panel.h"
#include "game/panels/unit_report/unit_report.h"
#include "gfx/system/graphics_system.h"
#include "gfx/text/bitmap_font_layout.h"
#include "gfx/text/bitmap_font_state.h"
#include "gfx/text/text_alignment.h"
#include "rules/map/geometry/hex_geometry.h"
#include "rules/map/pictures/side_symbols.h"
#include "screens/info_popup/info_popup_state.h"
#include "screens/info_popup/window/info_page_diagrams.h"

namespace vostrel {

namespace {

constexpr int32_t kPageTerrainSheet = 19;
constexpr int32_t kPageTerrainColumns = 16;
// A supply source whose marker the side may not see shows this terrain cell.
constexpr int32_t kPageHiddenSupplyCell = 38;
constexpr int32_t kPageMapSurface = 16;
constexpr int32_t kPageCounterTintLevel = 6;
// The pop-up's counters carry no stack number.
constexpr int32_t kPageNoCounterNumber = -1;
// The placement buttons of a country's picture: 27 x 22 from the sheet's first row.
constexpr int32_t kPagePlacementCellY = 1;
constexpr int32_t kPagePlacementWidth = 27;
constexpr int32_t kPagePlacementHeight = 22;

// The looks an item asks for in its b value. An item added with b 0 gets the plain counter, and so
// does any value not listed here.
enum PageCounterLook : int32_t { kPagePlainCounter = 0, kPageUnidentifiedCounter = 1, kPageTintedCounter = 2 };

int32_t pageAlignment(InfoAlign align) {
  switch (align) {
    case InfoAlign::right: return kBitmapAlignRightEdge;
    case InfoAlign::centre: return kBitmapAlignCentre;
    default: return kBitmapAlignLeft;
  }
}

// Colours for text must be in the display's own pixel form, which is why the graphics system is
// needed; the counter tint takes the packed form of pageBgr instead.
uint16_t pagePixel(const GraphicsSystem& graphics, InfoRgb colour) {
  return displayColour(graphics, colour.red, colour.green, colour.blue);
}

// One line at a time: the bitmap text draws a single line, so a text with
// line feeds goes on below, a font's cell and its shadow further down.
void drawPageText(GraphicsSystem& graphics, const InfoItem& item) {
  // The font number indexes the layout table on the next line, so an unknown font has to leave
  // before that.
  if (item.font < 0 || item.font >= kBitmapFontCount) return;
  const int32_t pitch = kBitmapFontLayouts[static_cast<size_t>(item.font)].cellHeight + kBitmapShadowOffset;
  const uint16_t colour = pagePixel(graphics, item.colour);
  const uint16_t outline = pagePixel(graphics, kInfoBlack);
  std::string_view rest = item.text;
  int32_t y = item.y;
  // An empty line draws nothing but still moves y on: a text of "a", two line feeds and "b" puts b
  // two pitches below a. A line feed at the very end adds no further line.
  while (!rest.empty()) {
    const size_t end = rest.find(kBitmapLineFeed);
    // The view into the item's text has no terminator at the line's end, so the line is copied to
    // a string that c_str can end properly.
    const std::string line(rest.substr(0, end));
    if (!line.empty()) {
      graphics.qvgsDrawBitmapText(kBitmapFontPicture, kInfoPopupPicture, line.c_str(), item.x, y, colour, outline,
                                  item.font, item.shadow, pageAlignment(item.align), kNoBackground);
    }
    // Without a line feed the whole rest was just drawn. Leaving here also keeps the next step
    // from adding 1 to npos, which would wrap to 0 and loop on the same text.
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
    y += pitch;
  }
}

void drawPageCell(GraphicsSystem& graphics, const InfoItem& item, bool keyed) {
  const SheetPoint cell{item.b, item.c};
  // An item marked wholeCell is dropped when its cell does not fit the sheet; other items go on to
  // the copy without this test.
  if (item.wholeCell && !sheetHoldsCell(graphics, item.a, cell, item.width, item.height)) return;
  // Level 0 means a plain copy, so an item that sets no blend is drawn at full strength.
  if (item.blendLevel != 0) {
    blendCell(graphics, item.a, cell, item.width, item.height, kInfoPopupPicture, item.x, item.y, keyed,
              item.blendLevel);
  } else {
    copyCell(graphics, item.a, cell, item.width, item.height, kInfoPopupPicture, item.x, item.y, keyed);
  }
}

// A hex-shaped cell of the terrain sheet; a cell beyond the sheet draws nothing.
void drawPageTerrainCell(GraphicsSystem& graphics, int32_t cell, int32_t x, int32_t y) {
  if (cell < 0) return;
  const CellOrigin origin = pictureCellOrigin(cell, kPageTerrainColumns);
  // Both ends of the copy are checked, the source box in the sheet and the target box in the
  // pop-up, because a page may place a cell near the edge.
  if (!pictureHoldsHexBox(graphics, kPageTerrainSheet, origin.x, origin.y) ||
      !pictureHoldsHexBox(graphics, kInfoPopupPicture, x, y)) {
    return;
  }
  graphics.qvgsCopyHexTransparent(kPageTerrainSheet, origin.x, origin.y, kInfoPopupPicture, x, y);
}

// The hex as the map surface shows it, twice as large.
void drawPageZoomedHex(GraphicsSystem& graphics, const InfoItem& item) {
  const int32_t sx = hexPixelX(item.a);
  // The vertical place depends on the column as well as the row, so both are passed; a and b hold
  // them in that order.
  const int32_t sy = hexPixelY(item.a, item.b);
  if (!pictureHoldsHexBox(graphics, kPageMapSurface, sx, sy)) return;
  // The target check uses the doubled box, 76 x 64 for a hex box of 38 x 32, as that is the area
  // the zoom fills.
  if (!sheetHoldsCell(graphics, kInfoPopupPicture, {item.x, item.y}, 2 * kHexBoxWidth, 2 * kHexBoxHeight)) return;
  graphics.qvgsZoomHex(kPageMapSurface, sx, sy, kInfoPopupPicture, item.x, item.y);
}

// Packs red into the lowest byte and blue into the third: red 255, green 128, blue 0 gives
// 0x0080FF.
uint32_t pageBgr(InfoRgb colour) {
  return static_cast<uint32_t>(colour.red) | static_cast<uint32_t>(colour.green) << 8 |
         static_cast<uint32_t>(colour.blue) << 16;
}

void drawPageCounter(const InfoItem& item) {
  // The item holds only the unit's index, so the record is looked up at drawing time. An index
  // that names no unit draws nothing.
  UnitRecord* unit = recordAt(gameDatabase().units, item.a);
  if (unit == nullptr) return;
  switch (item.b) {
    case kPageUnidentifiedCounter:
      // The counter hides what the unit is only while it is drawn.
      unit->genericCounter = 1;
      drawUnitCounter(*unit, kInfoPopupPicture, item.x, item.y, kPageNoCounterNumber, false);
      // The record belongs to the game database and not to the page, so the mark must be off again
      // before anything else looks at the unit.
      unit->genericCounter = 0;
      break;
    case kPageTintedCounter:
      drawUnitCounterTinted(*unit, kInfoPopupPicture, item.x, item.y, kPageCounterTintLevel, pageBgr(item.colour));
      break;
    default: drawUnitCounter(*unit, kInfoPopupPicture, item.x, item.y, kPageNoCounterNumber, false); break;
  }
}

// One record has two pictures: its step display, or the marker as it stands on the map.
void drawPageStrongPoint(const InfoItem& item, bool steps) {
  const StrongPointRecord* strongPoint = recordAt(gameDatabase().strongPoints, item.a);
  if (strongPoint == nullptr) return;
  if (steps) {
    drawStrongPointSteps(*strongPoint, kInfoPopupPicture, item.x, item.y);
  } else {
    drawStrongPointOnMap(*strongPoint, kInfoPopupPicture, item.x, item.y);
  }
}

// What a, b and c mean depends on the kind: a is a side for a flag, a unit index for a counter and
// a column for a hex, whose row is in b. A new kind needs its case here, since one without a case
// draws nothing.
void drawPageItem(GraphicsSystem& graphics, const InfoItem& item) {
  const int32_t x = item.x;
  const int32_t y = item.y;
  const int32_t surface = kInfoPopupPicture;
  // Items carry 32-bit values while the drawing routines take 16-bit numbers; the cast does not
  // check the range, so pages must store values that fit.
  const auto index = [](int32_t value) { return static_cast<int16_t>(value); };
  switch (item.kind) {
    case InfoItemKind::text: drawPageText(graphics, item); break;
    case InfoItemKind::cell: drawPageCell(graphics, item, item.keyed); break;
    // A backdrop is copied without a colour key whatever the item's keyed flag says, so it covers
    // its full rectangle.
    case InfoItemKind::backdrop: drawPageCell(graphics, item, false); break;
    case InfoItemKind::sideFlag: drawSideFlag(index(item.a), surface, x, y, false, 0); break;
    case InfoItemKind::sideFlagPlain: drawSideFlagPlain(index(item.a), surface, x, y); break;
    case InfoItemKind::nationFlag: drawNationFlag(index(item.a), surface, x, y, false, 0); break;
    case InfoItemKind::hexMarker: drawHexMarker(index(item.a), surface, x, y, 0); break;
    case InfoItemKind::arrivalMarker: drawArrivalMarker(index(item.a), surface, x, y, 0); break;
    case InfoItemKind::supplyMarker:
      // The marker routine tells by its result whether the marker was shown; the hidden cell is
      // the answer to false, at the same place.
      if (!drawSupplySourceMarker(index(item.a), surface, x, y))
        drawPageTerrainCell(graphics, kPageHiddenSupplyCell, x, y);
      break;
    case InfoItemKind::terrainHexCell: drawPageTerrainCell(graphics, item.a, x, y); break;
    case InfoItemKind::hexGround: drawHex(index(item.a), index(item.b), x, y, surface); break;
    case InfoItemKind::hexCloseUp:
      // Any c other than 0 chooses the attack view of the close-up.
      drawHexCloseUp(index(item.a), index(item.b), surface, x, y,
                     item.c != 0 ? CloseUpView::kAttack : CloseUpView::kPlain, nullptr);
      break;
    case InfoItemKind::zoomHex: drawPageZoomedHex(graphics, item); break;
    case InfoItemKind::unitCounter: drawPageCounter(item); break;
    case InfoItemKind::unitReport: drawUnitReport(index(item.a), surface, x, y, kInfoPopupBackdropPicture); break;
    case InfoItemKind::unitInfoPanel: drawUnitInfoPanel(index(item.a), surface, x, y, false, false, false); break;
    case InfoItemKind::strongPointOnMap: drawPageStrongPoint(item, false); break;
    case InfoItemKind::strongPointSteps: drawPageStrongPoint(item, true); break;
    case InfoItemKind::countrySheetCell:
      // Here b and c are the cell's corner in the country's sheet and the size comes from the
      // item, while a placement button below gives only its x and takes the fixed row and size.
      drawPlacementPicture(item.b, item.c, item.width, item.height, surface, x, y, index(item.a));
      break;
    case InfoItemKind::sideSheetCell: drawSideSymbolCell(item.a, item.b, surface, x, y, 0, 0); break;
    case InfoItemKind::placementPicture:
      drawPlacementPicture(item.b, kPagePlacementCellY, kPagePlacementWidth, kPagePlacementHeight, surface, x, y,
                           index(item.a));
      break;
    case InfoItemKind::countryLabel: drawCountryLabel(surface, x, y, item.text, item.a == 1); break;
    case InfoItemKind::turnConditionLabel: drawTurnConditionLabel(surface, x, y, index(item.a)); break;
    case InfoItemKind::sideBanner:
      drawSideBanner(index(item.a), item.b != 0, surface, x, y, item.text.c_str(), false);
      break;
    case InfoItemKind::airStrikeDiagram:
      drawAirStrikeDiagram(graphics, index(item.a), index(item.b), item.c != 0, x, y);
      break;
    case InfoItemKind::oddsAdjustmentIcon: drawOddsAdjustmentIcon(graphics, x, y); break;
  }
}

}  // namespace

// Later items cover earlier ones, so a page has to add its backdrop before the text that stands on
// it. Nothing is put on the screen here; that is left to the caller.
void drawInfoPage(GraphicsSystem& graphics, const InfoPage& page) {
  for (const InfoItem& item : page.items) drawPageItem(graphics, item);
}

}  // namespace vostrel
