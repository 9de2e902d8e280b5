/*
 * Composes the summary of one unit in the panel work picture, then copies the finished picture to
 * the caller's surface. A UnitPanelView carries the graphics system, the record and the derived
 * values through the steps: background, counter, name, link icon, then either the hidden-body text
 * or the four body sections. The steps paint over one another in a shared work picture, so their
 * order decides what stays visible, and the opaque background has to come first. The helpers after
 * the anonymous namespace are shared with the section files, so they all draw from the same parts
 * picture into the same work picture.
 */
#include "game/panels/unit_info/unit_info_panel.h"

#include <string>

#include "data/game_database.h"
#include "game/counters/counter_sheets.h"
#include "game/counters/sheet_drawing.h"
#include "game/counters/unit_counters.h"
#include "game/panels/unit_info/unit_info_sections.h"
#include "gfx/system/ready_graphics.h"
#include "gfx/text/text_alignment.h"
#include "rules/battles/battle_participants.h"
#include "rules/battles/battle_setup.h"
#include "rules/units/values/sub_formation_support.h"
#include "rules/units/values/unit_defence.h"
#include "rules/units/orders/unit_evolution.h"

namespace vostrel {

namespace {

// Panel backgrounds by state, one 110-row band each; the first-unit frame
// stands beside each band.
constexpr int32_t kNormalBackgroundRow = 1;
constexpr int32_t kEliteBackgroundRow = 111;
constexpr int32_t kSubStandardBackgroundRow = 221;
constexpr int32_t kOutOfSupplyBackgroundRow = 331;
constexpr int32_t kFirstUnitFrameColumn = 205;
constexpr int32_t kFirstUnitFrameSide = 32;
constexpr SheetPoint kFirstUnitFramePlace{4, 12};
constexpr uint8_t kSubStandard = 1;
constexpr uint8_t kElite = 3;

// While a battle is set up the counter is tinted in a hex whose corner puts it
// where the plain counter stands.
constexpr SheetPoint kCounterPlace{7, 15};
// The counter stands 6 right of and 4 below the hex corner (7 - 1 and 15 - 11), so moving one of
// the two places means moving the other by the same amount.
constexpr SheetPoint kTintedCounterHex{1, 11};
constexpr int16_t kBattleTintLevel = 6;
constexpr uint32_t kCommittedTint = 0x00FFFF;  // yellow, 0xBBGGRR
constexpr uint32_t kUncommittedTint = 0x000000;

constexpr SheetPoint kNamePlace{7, 2};
constexpr int32_t kHeaderFont = 3;
constexpr SheetPoint kEvolveLinkIcon{624, 346};
constexpr SheetPoint kFirstMergeLinkIcon{573, 346};
constexpr SheetPoint kMergeLinkIcon{607, 346};
constexpr int32_t kLinkIconWidth = 16;
constexpr int32_t kLinkIconHeight = 13;
constexpr SheetPoint kLinkIconPlace{185, 1};
constexpr SheetPoint kLinkCountdownCentre{193, 3};

constexpr SheetPoint kHiddenBodyTextPlace{6, 55};

// With a battle set up only the top 80 rows are shown, closed by the panel's
// last three rows.
constexpr int32_t kBattleViewRows = 80;
// Rows 106 to 108 of the panel, taken as the lower border of the shortened view.
constexpr int32_t kBottomEdgeRows = 3;

// Supply outranks quality: an elite unit out of supply gets row 331, not 111. Qualities other than
// 1 and 3 fall through to the normal band.
int32_t backgroundRow(const UnitRecord& unit, bool outOfSupply) {
  if (outOfSupply) return kOutOfSupplyBackgroundRow;
  if (unit.troopQuality == kSubStandard) return kSubStandardBackgroundRow;
  return unit.troopQuality == kElite ? kEliteBackgroundRow : kNormalBackgroundRow;
}

void drawBackground(const UnitPanelView& view, bool markFirst) {
  // The template view shows start values, so the current supply state is not asked for there.
  const bool outOfSupply = !view.templateView && isUnitOutOfSupply(view.index);
  const int32_t row = backgroundRow(view.unit, outOfSupply);
  // An opaque copy of the full panel size, which wipes whatever the last unit shown left in the
  // work picture.
  copyPanelPart(view, {1, row}, kUnitPanelWidth, kUnitPanelHeight, 0, 0, false);
  // The frame comes from the same row as the band, so it matches the background state; it is keyed
  // to let the band show through.
  if (markFirst) {
    copyPanelPart(view, {kFirstUnitFrameColumn, row}, kFirstUnitFrameSide, kFirstUnitFrameSide,
                  kFirstUnitFramePlace.x, kFirstUnitFramePlace.y, true);
  }
}

void drawCounter(const UnitPanelView& view) {
  if (!view.battlePanelOpen) {
    drawUnitCounter(view.unit, kPanelWorkPicture, kCounterPlace.x, kCounterPlace.y, -1, false);
    return;
  }
  // Both tints exist only in the battle view; the plain counter above says nothing about
  // commitment.
  const uint32_t tint = isUnitCommittedToBattle(view.unit) != 0 ? kCommittedTint : kUncommittedTint;
  drawUnitCounterTinted(view.unit, kPanelWorkPicture, kTintedCounterHex.x, kTintedCounterHex.y, kBattleTintLevel,
                        tint);
}

// The letters have a black face, so the edge colour carries the information: yellow for the lead
// of a formation group, white for other units.
void drawName(const UnitPanelView& view) {
  const uint16_t edge = isUnitFormationGroupLead(view.index) ? panelColour(view, 255, 255, 0)
                                                             : panelColour(view, 255, 255, 255);
  drawPanelText(view, view.unit.name, kNamePlace.x, kNamePlace.y, kHeaderFont, edge, kBitmapAlignLeft);
}

// Shows an icon and a countdown for units that start an evolution, a partial evolution or a merge;
// other kinds leave the place empty. The countdown is the linked unit's arrival turn less the
// current turn, so an arrival on turn 12 seen on turn 9 shows 3.
void drawLink(const UnitPanelView& view) {
  SheetPoint icon{};
  const uint8_t kind = view.unit.evolveKind;
  if (kind == kEvolveStart || kind == kPartialStart) {
    icon = kEvolveLinkIcon;
  } else if (kind == kMergeStart) {
    // The first unit of a merge run shows the run's own icon.
    icon = isFirstUnitOfLinkKind3(view.index) ? kFirstMergeLinkIcon : kMergeLinkIcon;
  } else {
    return;
  }
  const UnitRecord* linked = recordAt(gameDatabase().units, nextLinkedUnit(view.index));
  // Tested before the icon is copied, so an icon does not appear without its countdown.
  if (linked == nullptr) return;
  copyCell(view.graphics, kCounterWorkPicture, icon, kLinkIconWidth, kLinkIconHeight, kPanelWorkPicture,
           kLinkIconPlace.x, kLinkIconPlace.y, true);
  drawPanelText(view, std::to_string(linked->arrivalTurn - gameState().turn), kLinkCountdownCentre.x,
                kLinkCountdownCentre.y, kHeaderFont, panelColour(view, 255, 255, 255), kBitmapAlignCentre);
}

// The enemy learns no more of a unit it has not fully seen than that it is
// there, or that it is still to come.
bool drawHiddenBody(const UnitPanelView& view, bool respectSighting) {
  // A sighting value of 0 means nothing has to be hidden. The result tells drawUnitInfoPanel
  // whether the body sections are to be skipped.
  if (!respectSighting || view.unit.sighting == 0) return false;
  const char* text = view.unit.arrivalTurn != 0 ? "Unit is not on map" : "Unit is not sighted";
  drawPanelText(view, text, kHiddenBodyTextPlace.x, kHiddenBodyTextPlace.y, kHeaderFont,
                panelColour(view, 255, 255, 255), kBitmapAlignLeft);
  return true;
}

// The battle view is assembled from two copies. The second puts work rows 106 to 108 over target
// rows 77 to 79, so 77 rows of content remain above the border, and it has to come after the first
// copy, which fills those rows too.
void copyOut(const UnitPanelView& view, int32_t surface, int32_t x, int32_t y) {
  if (!view.battlePanelOpen) {
    copyCell(view.graphics, kPanelWorkPicture, {0, 0}, kUnitPanelWidth, kUnitPanelHeight, surface, x, y, false);
    return;
  }
  copyCell(view.graphics, kPanelWorkPicture, {0, 0}, kUnitPanelWidth, kBattleViewRows, surface, x, y, false);
  copyCell(view.graphics, kPanelWorkPicture, {0, kUnitPanelHeight - kBottomEdgeRows}, kUnitPanelWidth,
           kBottomEdgeRows, surface, x, y + kBattleViewRows - kBottomEdgeRows, false);
}

}  // namespace

void drawPanelText(const UnitPanelView& view, const std::string& text, int32_t x, int32_t y, int32_t font,
                   uint16_t edge, int32_t alignment) {
  drawBlackFacedText(view.graphics, kPanelWorkPicture, text, x, y, font, edge, true, alignment);
}

void copyPanelPart(const UnitPanelView& view, SheetPoint cell, int32_t width, int32_t height, int32_t x, int32_t y,
                   bool keyed) {
  copyCell(view.graphics, kPanelPartsPicture, cell, width, height, kPanelWorkPicture, x, y, keyed);
}

uint16_t panelColour(const UnitPanelView& view, uint8_t red, uint8_t green, uint8_t blue) {
  return displayColour(view.graphics, red, green, blue);
}

// Takes the graphics system instead of a view, so it also serves things that are not units. The
// number is centred 9 right and 5 down from the icon's corner: an icon at (20, 30) gets its count
// at (29, 35). The icon goes first, or it would cover the number.
void drawCountedIcon(GraphicsSystem& graphics, SheetPoint icon, SheetPoint place, int count) {
  constexpr int32_t kIconSide = 20;
  constexpr SheetPoint kCountCentre{9, 5};
  constexpr int32_t kCountFont = 3;
  copyCell(graphics, kPanelPartsPicture, icon, kIconSide, kIconSide, kPanelWorkPicture, place.x, place.y, true);
  drawBlackFacedText(graphics, kPanelWorkPicture, std::to_string(count), place.x + kCountCentre.x,
                     place.y + kCountCentre.y, kCountFont, displayColour(graphics, 255, 255, 255), true,
                     kBitmapAlignCentre);
}

bool drawUnitInfoPanel(int16_t unit, int32_t surface, int32_t x, int32_t y, bool templateView, bool respectSighting,
                       bool markFirst) {
  GraphicsSystem* graphics = readyGraphicsSystem();
  UnitRecord* record = recordAt(gameDatabase().units, unit);
  // All refusals come before the first drawing call, so a false result leaves both the work
  // picture and the surface as they were.
  if (graphics == nullptr || record == nullptr || record->counterSymbol == 0) return false;
  // The view holds references to the graphics system and the live record, so it must not outlive
  // this call, and changes made through it reach the game data.
  UnitPanelView view{*graphics, unit, *record, templateView, isBattlePanelOpen() != 0};
  drawBackground(view, markFirst);
  drawCounter(view);
  drawName(view);
  drawLink(view);
  // A hidden unit also skips prepareUnitPanelValues, so its record is not corrected by being
  // shown.
  if (!drawHiddenBody(view, respectSighting)) {
    drawUnitPanelHeader(view);
    // Has to precede the two rows, which use the values and readiness set here. The value row in
    // turn sets the fire number before the bottom row is drawn.
    prepareUnitPanelValues(view);
    drawUnitPanelValueRow(view);
    drawUnitPanelBottom(view);
  }
  copyOut(view, surface, x, y);
  return true;
}

}  // namespace vostrel
