#include <string>

#include "data/game_database.h"
#include "game/counters/counter_sheets.h"
#include "game/counters/sheet_drawing.h"
#include "game/panels/placement/placement_buttons.h"
#include "game/panels/placement/placement_panel_pointer.h"
#include "game/panels/placement/placement_panel_view.h"
#include "game/panels/placement/placement_pictures.h"
#include "game/panels/unit_finder/unit_finder_state.h"
#include "gfx/system/ready_graphics.h"
#include "gfx/text/bitmap_font_layout.h"
#include "gfx/text/text_alignment.h"
#include "rules/map/hex_state/country_sides.h"

namespace vostrel {

namespace {

constexpr int32_t kPlacementPanelWidth = 440;
constexpr int32_t kPlacementPanelHeight = 142;
// The button area leaves out the corner of the main screen's own two
// buttons; the caption strip runs under it.
constexpr int32_t kButtonAreaHeight = 115;
constexpr int32_t kAssetAreaWidth = 313;
constexpr int32_t kCornerWidth = 127;
constexpr int32_t kCornerHeight = 84;
constexpr int32_t kPlacementCaptionStripHeight = 26;
// While the unit finder is open it covers the panel left of x 186.
constexpr int32_t kFinderEdge = 186;

constexpr int32_t kCountFont = 5;
constexpr int32_t kCountGap = 10;  // the count is centred this far right of its button
constexpr int32_t kCountDrop = 3;
constexpr int32_t kLeftAligned = 0;

constexpr int32_t kPlacementCaptionFont = 0;
constexpr int32_t kCaptionX = 15;
constexpr int32_t kCaptionY = 123;
constexpr int32_t kCaptionWidth = 410;
constexpr int32_t kCaptionHeight = 14;
// The top-left strip of the work picture goes with every caption.
constexpr int32_t kTopStripWidth = 500;
constexpr int32_t kTopStripHeight = 40;

// The strike badges: one per rating on the panel parts, 27 pixels apart.
constexpr int32_t kBadgeCellX = 435;
constexpr int32_t kBadgeCellY = 441;
constexpr int32_t kBadgeStep = 27;
constexpr int32_t kBadgeWidth = 23;
constexpr int32_t kBadgeHeight = 26;
constexpr int32_t kBadgeY = 86;
constexpr int32_t kSecondBadgeY = 59;

struct PanelCorner {
  int32_t x = 0;
  int32_t y = 0;
};

PanelCorner panelCorner() {
  PanelCorner corner;
  placementPanelOrigin(corner.x, corner.y);
  return corner;
}


void clearPanel(GraphicsSystem& graphics, PanelCorner corner, bool finderOpen) {
  if (finderOpen) {
    clearWorkToColourKey(graphics, corner.x + kFinderEdge, corner.y, kAssetAreaWidth - kFinderEdge, kButtonAreaHeight);
  } else {
    clearWorkToColourKey(graphics, corner.x, corner.y, kAssetAreaWidth, kButtonAreaHeight);
  }
  clearWorkToColourKey(graphics, corner.x + kAssetAreaWidth, corner.y, kCornerWidth, kCornerHeight);
  clearWorkToColourKey(graphics, corner.x, corner.y + kButtonAreaHeight, kPlacementPanelWidth,
                       kPlacementCaptionStripHeight);
}

// The number a replacement or transport button stands for; a dash on a
// grey edge when there is none. The grey is light enough to outline the
// black dash on the panel's olive (a dark grey left it at 2.5 : 1), and still
// tells it from a count's white edge.
constexpr uint8_t kNoCountEdgeGrey = 160;

void drawOptionCount(GraphicsSystem& graphics, const PlacementButtonRow& row, int32_t slotY, int16_t count,
                     PanelCorner corner) {
  const bool none = count == 0;
  const std::string text = none ? "-" : std::to_string(count);
  const uint16_t edge = none ? displayColour(graphics, kNoCountEdgeGrey, kNoCountEdgeGrey, kNoCountEdgeGrey)
                             : displayColour(graphics, 255, 255, 255);
  drawBlackFacedText(graphics, kScreenWorkPicture, text, corner.x + row.x + row.width + kCountGap,
                     corner.y + slotY + kCountDrop, kCountFont, edge, false, kBitmapAlignCentre);
}

void drawRowButtons(GraphicsSystem& graphics, int row, PanelCorner corner) {
  const PlacementPanelState& model = placementPanel();
  const PlacementButtonRow& buttons = placementButtons()[static_cast<size_t>(row)];
  const bool optionRow = row >= kReplacementRow;
  const int16_t country = gameState().currentCountry;
  for (size_t slot = 0; slot < kAssetSlots; ++slot) {
    const int16_t look = model.slotLook[static_cast<size_t>(row)][slot];
    const int16_t count = model.slotShown[static_cast<size_t>(row)][slot];
    const int32_t slotY = buttons.slotY[slot];
    if (look == kLookNone || slotY < 0 || (!optionRow && count == 0)) continue;
    drawPlacementPicture(buttons.cellX[slot], buttons.baseY + look * (buttons.height + 1), buttons.width,
                         buttons.height, kScreenWorkPicture, corner.x + buttons.x, corner.y + slotY, country);
    if (optionRow) drawOptionCount(graphics, buttons, slotY, count, corner);
  }
}

struct StrikeRules {
  uint8_t goodRating = 0;
  uint8_t badRating = 0;
  uint8_t doubleBadge = 0;
  size_t turnEntry = 0;
  int32_t badgeX = 0;
};

StrikeRules strikeRules(const CountryRecord& country, int16_t kind) {
  if (kind == kAssetAirStrike1) {
    return {country.airStrike1RatingGood, country.airStrike1RatingBad, country.airStrike1DoubleDie,
            kTurnEntryAirStrike1, 222};
  }
  return {country.airStrike2RatingGood, country.airStrike2RatingBad, country.airStrike2DoubleDie,
          kTurnEntryAirStrike2, 282};
}

bool isStrikeAvailableThisTurn(const CountryRecord& country, size_t turnEntry) {
  const int turn = gameState().turn;
  return turn >= 0 && turn < kTurnTableEntries && country.turnTable[static_cast<size_t>(turn)][turnEntry] != 0;
}

// The strike's rating in the turn's weather as a badge, twice when its
// rules double it.
void drawStrikeBadges(GraphicsSystem& graphics, int16_t kind, PanelCorner corner) {
  const CountryRecord* country = countryRecord(gameState().currentCountry);
  if (country == nullptr) return;
  const StrikeRules strike = strikeRules(*country, kind);
  const int rating = airCondition(gameState()) == kConditionGood ? strike.goodRating : strike.badRating;
  if (rating == 0 || !isStrikeAvailableThisTurn(*country, strike.turnEntry)) return;
  const SheetPoint cell{kBadgeCellX, kBadgeCellY + kBadgeStep * (rating - 1)};
  copyCell(graphics, kPanelPartsPicture, cell, kBadgeWidth, kBadgeHeight, kScreenWorkPicture,
           corner.x + strike.badgeX, corner.y + kBadgeY, true);
  if (strike.doubleBadge != 0) {
    copyCell(graphics, kPanelPartsPicture, cell, kBadgeWidth, kBadgeHeight, kScreenWorkPicture,
             corner.x + strike.badgeX, corner.y + kSecondBadgeY, true);
  }
}

}  // namespace

void drawPlacementPanelFrame(int16_t overdraw) {
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return;
  const DisplayLock lock(graphics);
  const PanelCorner corner = panelCorner();
  const bool finderOpen = isUnitFinderOpen() != 0;
  if (overdraw == 0) clearPanel(*graphics, corner, finderOpen);
  for (int row = 0; row < kPanelRows; ++row) {
    if (isCoveredByUnitFinder(row, finderOpen)) continue;
    drawRowButtons(*graphics, row, corner);
    const int16_t kind = placementButtons()[static_cast<size_t>(row)].kind;
    if (kind == kAssetAirStrike1 || kind == kAssetAirStrike2) drawStrikeBadges(*graphics, kind, corner);
  }
  // Every caller wants what it drew on the screen.
  graphics->qvgsAddDirtyRect(corner.x, corner.y, kPlacementPanelWidth, kPlacementPanelHeight);
}

void drawPlacementCaption(const std::string& text) {
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return;
  const DisplayLock lock(graphics);
  const PanelCorner corner = panelCorner();
  const int32_t x = corner.x + kCaptionX;
  const int32_t y = corner.y + kCaptionY;
  clearWorkToColourKey(*graphics, 0, 0, kTopStripWidth, kTopStripHeight);
  clearWorkToColourKey(*graphics, x, y, kCaptionWidth, kCaptionHeight);
  drawBlackFacedText(*graphics, kScreenWorkPicture, text, x, y, kPlacementCaptionFont,
                     displayColour(*graphics, 255, 255, 255), false, kLeftAligned);
  graphics->qvgsAddDirtyRect(x, y, kCaptionWidth, kCaptionHeight);
}

void refreshPlacementPanel() {
  computePlacementAssets();
  drawPlacementPanelFrame(0);
}

}  // namespace vostrel
