/*
 * Draws the value section of the unit report, choosing the layout by unit type. Support, artillery
 * and headquarters units each draw their own left part and then share one tail for the defence
 * half, while combat units hand over to drawCombatReportRows. Everything is painted in layers onto
 * the same surface, so backgrounds must come before the numbers and marks that stand on them. The
 * returned slot tells the caller which step row counts as the first full one.
 */
#include <string>

#include "data/game_database.h"
#include "game/markers/side_markers.h"
#include "game/panels/unit_report/unit_report_parts.h"
#include "game/panels/unit_info/unit_value_cells.h"
#include "gfx/text/text_alignment.h"
#include "rules/map/hex_state/country_sides.h"
#include "rules/map/movement/stack_entrenchment.h"
#include "rules/map/hex_state/unit_states.h"
#include "rules/units/values/unit_fire_numbers.h"

namespace vostrel {

namespace {

constexpr int32_t kSectionWidth = 160;
constexpr int32_t kSectionHeight = 28;
constexpr SheetPoint kSectionPlace{57, 190};
constexpr SheetPoint kSectionValueCentre{173, 196};

constexpr uint8_t kReportPoliticalSupport = 4;
constexpr int32_t kSupportColumn = 309;
constexpr int32_t kAntiAirRow = 631;
constexpr int32_t kAntiPartisanRow = 660;
constexpr int32_t kOtherSupportRow = 718;
constexpr SheetPoint kReportSupportFlagPlace{70, 196};

constexpr SheetPoint kArtilleryBackground{1, 776};
constexpr SheetPoint kRangeCell{205, 146};
constexpr int32_t kReportRangeCellWidth = 32;
constexpr SheetPoint kReportRangeCentre{71, 196};
constexpr SheetPoint kNavalCell{1, 515};
constexpr int32_t kNavalCellWidth = 27;
constexpr int32_t kNavalCellHeight = 11;
constexpr SheetPoint kNavalCellPlace{123, 199};
constexpr SheetPoint kReportFirstAttackDot{153, 192};
constexpr SheetPoint kReportFireNumberPlace{84, 191};
constexpr SheetPoint kReportArtilleryMarkPlace{65, 193};

// The common tail's defence half, beside the section; whether the unit can
// entrench shows in its face.
constexpr SheetPoint kReportDefenceRightEdge{364, 194};
constexpr SheetPoint kReportDefensiveFirePlace{264, 191};

// Sections share one place and size, so only the source cell differs; a later call would paint
// over whatever the section already holds.
void drawSectionBackground(const UnitReportView& view, SheetPoint cell, bool keyed) {
  drawReportCell(view, cell, kSectionWidth, kSectionHeight, kSectionPlace.x, kSectionPlace.y, keyed);
}

void drawSectionValue(const UnitReportView& view, int value, SheetPoint centre, uint16_t edge) {
  drawReportText(view, std::to_string(value), centre.x, centre.y, kReportValueFont, edge, kBitmapAlignCentre);
}

// Shared by the support, artillery and headquarters sections; artillery
// shows its defence only when it has one.
void drawCommonTail(const UnitReportView& view, bool defenceOnlyWhenNonZero) {
  // These units have no row per step, so the values of step 0 stand for the whole unit.
  const UnitRecord& unit = view.unit;
  const bool mayEntrench = entrenchRestriction(view.index) != kEntrenchNever;
  // The face goes down first because the defence number, the defensive fire cell and the quality
  // icon all stand on it.
  drawReportDefenceHalf(view, kSectionPlace.y,
                        mayEntrench ? ReportDefenceFace::kEntrenching : ReportDefenceFace::kPlain);
  const int defence = unit.stepDefence[0];
  if (!defenceOnlyWhenNonZero || defence != 0) {
    // The question mark replaces the number only once the test above has passed: artillery with a
    // defence of 0 shows nothing, even while unknownTypeActive is set.
    const std::string text = unit.unknownTypeActive != 0 ? "?" : std::to_string(defence);
    drawReportText(view, text, kReportDefenceRightEdge.x, kReportDefenceRightEdge.y, kReportValueFont,
                   reportColour(view, 255, 255, 255), kBitmapAlignRightEdge);
  }
  const bool firesDefensively = unit.unitType == kUnitTypeSupport || unit.unitType == kUnitTypeArtillery;
  // Both ends matter: 0 means no cell is drawn, 1 is the lowest number shown, and kNeverHits
  // itself is already left out.
  if (firesDefensively && unit.dfDefense >= 1 && unit.dfDefense < kNeverHits) {
    drawReportCell(view, defensiveFireCell(unit.dfDefense), kNumberCellWidth, kNumberCellHeight,
                   kReportDefensiveFirePlace.x, kReportDefensiveFirePlace.y, true);
  }
  // With -1 the quality is taken for the unit as a whole, matching the single row drawn here.
  drawReportDefenceQuality(view, kSectionPlace.y, -1);
}

void drawSupportSection(const UnitReportView& view) {
  const UnitRecord& unit = view.unit;
  const uint8_t kind = unit.supportAction;
  // Kinds other than the two named ones, political support included, fall through to the last row,
  // so a new kind gets that background unless it is added here.
  const int32_t row = kind == kSupportActionAntiAir        ? kAntiAirRow
                      : kind == kSupportActionAntiPartisan ? kAntiPartisanRow
                                                           : kOtherSupportRow;
  drawSectionBackground(view, {kSupportColumn, row}, false);
  const CountryRecord* country = countryRecord(unit.country);
  // The flag needs only the country number, so it is drawn even when no country record is found;
  // the value below needs the record and is left out without it.
  if (kind == kReportPoliticalSupport) {
    drawNationFlag(unit.country, view.surface, view.origin.x + kReportSupportFlagPlace.x,
                   view.origin.y + kReportSupportFlagPlace.y, false, 0);
  } else if (country != nullptr && (kind == kSupportActionAntiAir || kind == kSupportActionAntiPartisan)) {
    // Anti-air and anti-partisan units show their country's value for their kind.
    drawSectionValue(view, kind == kSupportActionAntiAir ? country->aaRadius : country->apRadius, kSectionValueCentre,
                     reportColour(view, 255, 255, 0));
  }
  drawCommonTail(view, false);
}

void drawArtillerySection(const UnitReportView& view) {
  const UnitRecord& unit = view.unit;
  // Asked for step 0, as the attack value below is; the last argument is true while the editor is
  // active.
  const int fireNumber = unitIndirectFireNumber(view.index, 0, editorActive() != 0);
  drawSectionBackground(view, kArtilleryBackground, false);
  // The range cell covers the left 32 of the section's 160 pixels, so it must follow the
  // background and precede its number. A range of 0 leaves the plain background there.
  if (unit.artilleryRange != 0) {
    drawReportCell(view, kRangeCell, kReportRangeCellWidth, kSectionHeight, kSectionPlace.x, kSectionPlace.y, false);
    drawSectionValue(view, unit.artilleryRange, kReportRangeCentre, reportColour(view, 255, 64, 64));
  }
  drawSectionValue(view, unit.stepAttack[0], kSectionValueCentre, reportColour(view, 255, 255, 0));
  // On a naval lane the naval cell takes the place of the attack supply dots, so the two never
  // appear together.
  if (unit.onNavalLane != 0) {
    drawReportCell(view, kNavalCell, kNavalCellWidth, kNavalCellHeight, kNavalCellPlace.x, kNavalCellPlace.y, false);
  } else {
    drawReportAttackSupplyDots(view, kReportFirstAttackDot.x, kReportFirstAttackDot.y);
  }
  // A result that is not a die number draws neither the fire number nor the heavy artillery mark,
  // since the mark is tested inside this branch.
  if (isDieNumber(fireNumber)) {
    drawReportCell(view, fireNumberCell(fireNumber, true), kNumberCellWidth, kNumberCellHeight,
                   kReportFireNumberPlace.x, kReportFireNumberPlace.y, true);
    if (unit.artilleryType == kHeavyArtillery) {
      drawReportCell(view, kArtilleryMark, kArtilleryMarkWidth, kArtilleryMarkHeight, kReportArtilleryMarkPlace.x,
                     kReportArtilleryMarkPlace.y, true);
    }
  }
  drawCommonTail(view, true);
}

}  // namespace

int drawUnitReportValues(const UnitReportView& view) {
  switch (view.unit.unitType) {
    case kUnitTypeSupport: drawSupportSection(view); break;
    case kUnitTypeArtillery: drawArtillerySection(view); break;
    case kUnitTypeHeadquarters:
      drawHeadquartersReport(view);
      // Headquarters use the same tail with false, so a defence of 0 is printed as a number; the
      // defensive fire cell is skipped for them by its type test.
      drawCommonTail(view, false);
      break;
    case kUnitTypeCombat: return drawCombatReportRows(view);
    default: break;
  }
  // Types without step rows, and unknown types, report slot 0, whose row reportStepRow also gives
  // to units other than combat units.
  return 0;
}

}  // namespace vostrel
