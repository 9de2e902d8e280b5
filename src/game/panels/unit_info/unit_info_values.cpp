/*
 * Works out the numbers and readiness of a unit and draws the value row that fits its type.
 * prepareUnitPanelValues first corrects the points stored in the record, then fills attack,
 * defence, lit and ready in the view; drawUnitPanelValueRow reads these and picks the support,
 * artillery, headquarters or combat row. The artillery and combat rows also store the fire number
 * in the view for the drawing that follows, so the calls have to keep that order.
 */
#include <algorithm>
#include <string>

#include "data/game_database.h"
#include "game/markers/side_markers.h"
#include "game/panels/unit_info/unit_info_sections.h"
#include "game/panels/unit_info/unit_value_cells.h"
#include "gfx/text/text_alignment.h"
#include "rules/map/hex_state/country_sides.h"
#include "rules/units/values/sub_formation_support.h"
#include "rules/units/values/unit_defence.h"
#include "rules/units/values/unit_fire_numbers.h"

namespace vostrel {

namespace {

constexpr int32_t kValueRowColumn = 238;
constexpr SheetPoint kRowValueCentre{123, 54};
constexpr SheetPoint kAttackValueRightEdge{129, 54};

// Support rows by kind, as (ready, not ready) rows.
constexpr uint8_t kAntiAirSupport = 2;
constexpr uint8_t kAntiPartisanSupport = 3;
constexpr uint8_t kPoliticalSupport = 4;
// Two sheet coordinates, rows or columns, for the two states of a cell. Support rows choose by
// `ready`, artillery and combat rows by `lit`, so the member names fit the support rows only.
struct RowPair {
  int32_t ready;
  int32_t notReady;
};
constexpr RowPair kAntiAirRows{175, 233};
constexpr RowPair kAntiPartisanRows{204, 233};
constexpr RowPair kOtherSupportRows{262, 291};
constexpr SheetPoint kSupportFlagPlace{20, 54};

constexpr RowPair kArtilleryRows{146, 233};
constexpr RowPair kRangeCellRows{146, 257};
constexpr int32_t kRangeCellColumn = 205;
constexpr int32_t kRangeCellWidth = 32;
constexpr SheetPoint kRangeCentre{21, 54};
constexpr SheetPoint kNavalMarkPlace{73, 57};
constexpr int32_t kNavalMarkRow = 515;
constexpr RowPair kNavalMarkColumns{1, 29};
constexpr int32_t kNavalMarkWidth = 27;
constexpr int32_t kNavalMarkHeight = 11;

constexpr RowPair kCombatRows{1, 59};
constexpr int32_t kEntrenchCellRow = 30;
constexpr RowPair kEntrenchCellColumns{238, 304};
constexpr int32_t kEntrenchCellNotReadyShift = 33;
constexpr int32_t kEntrenchCellWidth = 32;

// Up to six attack supply points, drawn right to left.
constexpr SheetPoint kFirstAttackDot{103, 50};

int32_t pick(const RowPair& pair, bool first) { return first ? pair.ready : pair.notReady; }

void drawValueRow(const UnitPanelView& view, int32_t row) {
  copyPanelPart(view, {kValueRowColumn, row}, kPanelRowWidth, kPanelRowHeight, kValueRowPlace.x, kValueRowPlace.y,
                false);
}

// One dot per point the unit can hold, not per point in hand; attackSupplyDotCell decides which
// look empty. With a maximum of 4 the dots stand at x 103, 95, 87 and 79, and a larger maximum
// than 6 still draws six.
void drawAttackSupplyDots(const UnitPanelView& view) {
  const UnitRecord& unit = view.unit;
  const int32_t count = std::min<int32_t>(unit.bulletsMax, kMaxValueDots);
  for (int32_t dot = 0; dot < count; ++dot) {
    copyPanelPart(view, attackSupplyDotCell(unit, dot, view.lit, false), kAttackDotWidth, kValueDotHeight,
                  kFirstAttackDot.x - kValueDotPitch * dot, kFirstAttackDot.y, true);
  }
}

void drawSupportRow(const UnitPanelView& view) {
  const uint8_t kind = view.unit.supportAction;
  const RowPair rows = kind == kAntiAirSupport        ? kAntiAirRows
                       : kind == kAntiPartisanSupport ? kAntiPartisanRows
                                                      : kOtherSupportRows;
  // The full row goes first because it is opaque and would cover the flag or the number.
  drawValueRow(view, pick(rows, view.ready));
  // A political unit shows its country's flag instead of a number.
  if (kind == kPoliticalSupport) {
    drawNationFlag(view.unit.country, kPanelWorkPicture, kSupportFlagPlace.x, kSupportFlagPlace.y, false, 0);
    return;
  }
  const CountryRecord* country = countryRecord(view.unit.country);
  // Without a country record there is no value to read, and the remaining support kinds have none
  // to show, so the bare row stands.
  if (country == nullptr || (kind != kAntiAirSupport && kind != kAntiPartisanSupport)) return;
  // Anti-air and anti-partisan units show their country's value for their kind.
  const int count = kind == kAntiAirSupport ? country->aaRadius : country->apRadius;
  drawPanelText(view, std::to_string(count), kRowValueCentre.x, kRowValueCentre.y, kUnitInfoValueFont,
                panelColour(view, 255, 255, 0), kBitmapAlignCentre);
}

void drawArtilleryRow(UnitPanelView& view) {
  const UnitRecord& unit = view.unit;
  // Kept in the view for drawUnitPanelFireNumbers, which treats 0 as no number to draw.
  view.fireNumber = unitIndirectFireNumber(view.index, 0, editorActive() != 0);
  drawValueRow(view, pick(kArtilleryRows, view.lit));
  // The range cell replaces the left 32 pixels of the row, so it must follow the row and precede
  // the range text.
  if (unit.artilleryRange != 0) {
    copyPanelPart(view, {kRangeCellColumn, pick(kRangeCellRows, view.lit)}, kRangeCellWidth, kPanelRowHeight,
                  kValueRowPlace.x, kValueRowPlace.y, false);
    drawPanelText(view, std::to_string(unit.artilleryRange), kRangeCentre.x, kRangeCentre.y, kUnitInfoValueFont,
                  panelColour(view, 255, 64, 64), kBitmapAlignCentre);
  }
  drawPanelText(view, std::to_string(view.attack), kRowValueCentre.x, kRowValueCentre.y, kUnitInfoValueFont,
                panelColour(view, 255, 255, 0), kBitmapAlignCentre);
  // The naval mark covers x 73 to 99, where attack supply dots would stand, so only one of the two
  // is drawn.
  if (unit.onNavalLane != 0) {
    copyPanelPart(view, {pick(kNavalMarkColumns, view.lit), kNavalMarkRow}, kNavalMarkWidth, kNavalMarkHeight,
                  kNavalMarkPlace.x, kNavalMarkPlace.y, false);
  } else {
    drawAttackSupplyDots(view);
  }
}

void drawCombatRow(UnitPanelView& view) {
  const UnitRecord& unit = view.unit;
  view.fireNumber = unitDirectAttackNumber(view.index, editorActive() != 0);
  drawValueRow(view, pick(kCombatRows, view.lit));
  if (unit.canDetach != 0) {
    // Lit gives column 238, unlit but still ready 304, and neither 304 + 33 = 337.
    const int32_t column = pick(kEntrenchCellColumns, view.lit) + (view.ready ? 0 : kEntrenchCellNotReadyShift);
    copyPanelPart(view, {column, kEntrenchCellRow}, kEntrenchCellWidth, kPanelRowHeight, kValueRowPlace.x,
                  kValueRowPlace.y, false);
  }
  drawAttackSupplyDots(view);
  // The question mark keeps the attack value of a unit of unknown type off the panel.
  const std::string attack = unit.unknownTypeActive != 0 ? "?" : std::to_string(view.attack);
  drawPanelText(view, attack, kAttackValueRightEdge.x, kAttackValueRightEdge.y, kUnitInfoValueFont,
                panelColour(view, 255, 255, 255), kBitmapAlignRightEdge);
}

}  // namespace

// Writes to the unit record as well as to the view, so showing a unit can change its stored
// points. The steps depend on their order: corrections, base values, headquarters support.
void prepareUnitPanelValues(UnitPanelView& view) {
  UnitRecord& unit = view.unit;
  // Asked while the record still holds its uncorrected points; the answer is used only for the
  // support added below.
  const bool groupEligible = unit.onMap != 0 && isUnitEligibleForGroupAttack(view.index, nullptr);
  // The panel is where a unit's points are first seen, so it keeps them
  // within what the unit can hold.
  if (unit.bullets > unit.bulletsMax) unit.bullets = unit.bulletsMax;
  // A unit may keep more than its maximum when it started with more. With maximum 6 and start 8, a
  // stock of 8 stays, while 9 is cut to 6.
  if (unit.carriedSupply > unit.supplyMax && unit.carriedSupply > unit.supplyStart) unit.carriedSupply = unit.supplyMax;
  // Comes after the limit on bullets, so the start value stands as given even when it exceeds the
  // maximum.
  if (view.templateView) unit.bullets = unit.bulletsStart;
  const StepValues values = unitEffectiveDefence(view.index);
  view.attack = values.attack;
  view.defence = values.defence;
  // Support comes on top of the base values, so it has to follow the two assignments above.
  if (groupEligible) addHqSupportToUnit(view.index, view.attack, view.defence);
  // A canAct of 2 makes the unit lit and ready, 1 only ready, 0 neither. The template view shows
  // both whatever the record says.
  view.lit = view.templateView || unit.canAct == 2;
  view.ready = view.templateView || unit.canAct >= 1;
}

void drawUnitPanelValueRow(UnitPanelView& view) {
  switch (view.unit.unitType) {
    case kUnitTypeSupport: drawSupportRow(view); break;
    case kUnitTypeArtillery: drawArtilleryRow(view); break;
    case kUnitTypeHeadquarters: drawHeadquartersRow(view); break;
    case kUnitTypeCombat: drawCombatRow(view); break;
    // A unit of another type gets no value row; the background stays visible there.
    default: break;
  }
}

}  // namespace vostrel
