/*
 * Draws the top of the page and the linked unit's block lower down: flag and names, formation and
 * group, what the unit turns into or when it leaves, and its counter with the replacement count.
 * The edge colour is worked out once from the troop quality and shared by the names and the
 * formation lines, so they match. Formation data is reached through the unit's formationIndex, and
 * the parts that need it are dropped when that gives no record. Flags, counters, strips and badges
 * are placed in surface coordinates, so their calls add the page origin themselves.
 */
#include <string>

#include "data/game_database.h"
#include "game/counters/unit_counters.h"
#include "game/markers/side_markers.h"
#include "game/panels/unit_report/unit_report_parts.h"
#include "game/panels/unit_info/unit_value_cells.h"
#include "gfx/text/text_alignment.h"
#include "rules/map/hex_state/unit_states.h"
#include "rules/units/steps/unit_steps.h"
#include "rules/units/orders/unit_evolution.h"

namespace vostrel {

namespace {

constexpr SheetPoint kReportHeaderFlagPlace{57, 10};
constexpr SheetPoint kReportNamePlace{90, 8};
constexpr SheetPoint kSecondNamePlace{90, 20};
// A right edge, not a start: the formation and group names end at x 600 and grow leftwards with
// their length.
constexpr SheetPoint kFormationNameRightEdge{600, 8};
constexpr SheetPoint kGroupNameRightEdge{600, 20};
constexpr SheetPoint kGroupBadgePlace{450, 35};
constexpr SheetPoint kGroupSupportPlace{470, 37};
constexpr SheetPoint kGroupRangeIcon{274, 747};
constexpr int32_t kGroupRangeIconWidth = 17;
constexpr int32_t kGroupRangeIconHeight = 15;
constexpr SheetPoint kGroupRangeIconPlace{530, 35};
constexpr SheetPoint kGroupRangePlace{550, 37};

// The alert lines are centred to the left of this block, so moving it further left could make the
// two overlap.
constexpr SheetPoint kLinkedCounterPlace{316, 256};
constexpr SheetPoint kLinkedStripPlace{362, 256};
constexpr SheetPoint kLinkTextPlace{322, 284};
constexpr SheetPoint kWithdrawalTextPlace{322, 264};

constexpr SheetPoint kReportCounterPlace{57, 52};
constexpr SheetPoint kReportStripPlace{182, 52};
constexpr SheetPoint kReportReplacementIcon{361, 491};
constexpr SheetPoint kReportFormationReplacementIcon{382, 491};
constexpr int32_t kReplacementIconSide = 20;
constexpr SheetPoint kReportReplacementIconPlace{161, 55};
constexpr SheetPoint kReplacementCountCentre{170, 60};

// Red marks sub-standard troops, yellow elite ones and white the rest.
uint16_t nameEdge(const UnitReportView& view) {
  if (view.unit.troopQuality == kTroopSubStandard) return reportColour(view, 255, 64, 64);
  if (view.unit.troopQuality == kTroopElite) return reportColour(view, 255, 255, 0);
  return reportColour(view, 255, 255, 255);
}

void drawNames(const UnitReportView& view, uint16_t edge) {
  drawNationFlag(view.unit.country, view.surface, view.origin.x + kReportHeaderFlagPlace.x,
                 view.origin.y + kReportHeaderFlagPlace.y, false, 0);
  drawReportText(view, view.unit.name, kReportNamePlace.x, kReportNamePlace.y, kReportTextFont, edge, kBitmapAlignLeft);
  // A unit without equipment text keeps just the first line; the name does not move down to fill
  // the gap.
  if (!view.unit.equipment.empty()) {
    drawReportText(view, view.unit.equipment, kSecondNamePlace.x, kSecondNamePlace.y, kReportTextFont, edge,
                   kBitmapAlignLeft);
  }
}

void drawFormation(const UnitReportView& view, uint16_t edge) {
  const UnitRecord& unit = view.unit;
  const FormationRecord* formation = recordAt(gameDatabase().formations, unit.formationIndex);
  if (formation == nullptr) return;
  drawReportText(view, formation->name, kFormationNameRightEdge.x, kFormationNameRightEdge.y, kReportTextFont, edge,
                 kBitmapAlignRightEdge);
  // A sub-group byte beyond the formation's groups names none.
  if (unit.subFormation >= kFormationEntryCount) return;
  // A headquarters leaves out the group's name but goes on to the group's support and range below.
  if (unit.unitType != kUnitTypeHeadquarters) {
    drawReportText(view, formation->entryNames[unit.subFormation], kGroupNameRightEdge.x, kGroupNameRightEdge.y,
                   kReportTextFont, edge, kBitmapAlignRightEdge);
  }
  // Zero means there is nothing to show, so badge and text are both left out; 25 shows the badge
  // followed by "25%".
  if (const int support = formation->entrySupport[unit.subFormation]; support != 0) {
    drawUnitFormationBadge(unit, view.surface, view.origin.x + kGroupBadgePlace.x,
                           view.origin.y + kGroupBadgePlace.y, false, false, false);
    drawReportText(view, std::to_string(support) + "%", kGroupSupportPlace.x, kGroupSupportPlace.y, kReportTextFont,
                   edge, kBitmapAlignLeft);
  }
  // Tested apart from the support, so a group may show either, both or neither. The test also
  // keeps "+0 Hexes" off the page.
  if (const int range = formation->entryRange[unit.subFormation]; range != 0) {
    drawReportCell(view, kGroupRangeIcon, kGroupRangeIconWidth, kGroupRangeIconHeight, kGroupRangeIconPlace.x,
                   kGroupRangeIconPlace.y, true);
    drawReportText(view, extraHexesText(range), kGroupRangePlace.x, kGroupRangePlace.y, kReportTextFont, edge,
                   kBitmapAlignLeft);
  }
}

// The unit this one evolves or merges into, or else the turn it leaves.
void drawLinkOrWithdrawal(const UnitReportView& view) {
  const uint16_t edge = reportOlive(view);
  // recordAt turns an index that names no unit into null, which is how a unit without a successor
  // reaches the withdrawal branch.
  const UnitRecord* linked = recordAt(gameDatabase().units, nextLinkedUnit(view.index));
  if (linked != nullptr) {
    drawUnitCounter(*linked, view.surface, view.origin.x + kLinkedCounterPlace.x,
                    view.origin.y + kLinkedCounterPlace.y, -1, false);
    drawUnitStrip(view.graphics, *linked, view.surface, view.origin.x + kLinkedStripPlace.x,
                  view.origin.y + kLinkedStripPlace.y);
    // The turn printed is the linked unit's arrival turn, not a value of the unit on the page: a
    // successor arriving on turn 12 gives "Evolves on Turn 12".
    const char* change = view.unit.evolveKind == kMergeStart ? "Merges" : "Evolves";
    drawReportText(view, std::string{change} + " on Turn " + std::to_string(linked->arrivalTurn), kLinkTextPlace.x,
                   kLinkTextPlace.y, kReportTextFont, edge, kBitmapAlignLeft);
  } else if (view.unit.withdrawalTurn != 0) {
    drawReportText(view, "Withdrawn on Turn " + std::to_string(view.unit.withdrawalTurn), kWithdrawalTextPlace.x,
                   kWithdrawalTextPlace.y, kReportTextFont, edge, kBitmapAlignLeft);
  }
}

// The counter goes down first, then the replacement icon and its count on top of the icon, so the
// digits stay visible.
void drawCounterWithSteps(const UnitReportView& view) {
  const UnitRecord& unit = view.unit;
  drawUnitWithSteps(unit, view.surface, view.origin.x + kReportCounterPlace.x, view.origin.y + kReportCounterPlace.y);
  const uint8_t count = unit.autoPool;
  // Two values mean there is no count to show: 0 and the marker kNoRecoverableLossLeft, which must
  // not be printed as a number.
  if (count != 0 && count != kNoRecoverableLossLeft) {
    const FormationRecord* formation = recordAt(gameDatabase().formations, unit.formationIndex);
    // The icon tells the source apart: formations with timedReplacements set use their own cell,
    // while units without a formation record fall back to the plain one.
    const bool formationIcon = formation != nullptr && formation->timedReplacements != 0;
    drawReportCell(view, formationIcon ? kReportFormationReplacementIcon : kReportReplacementIcon, kReplacementIconSide,
                   kReplacementIconSide, kReportReplacementIconPlace.x, kReportReplacementIconPlace.y, true);
    drawReportText(view, std::to_string(count), kReplacementCountCentre.x, kReplacementCountCentre.y,
                   kReportTextFont, reportColour(view, 255, 255, 255), kBitmapAlignCentre);
  }
  drawUnitStrip(view.graphics, unit, view.surface, view.origin.x + kReportStripPlace.x,
                view.origin.y + kReportStripPlace.y);
}

}  // namespace

void drawUnitReportHeader(const UnitReportView& view) {
  // Computed before the parts so that names and formation lines share it; the link text uses olive
  // and the replacement count white instead.
  const uint16_t edge = nameEdge(view);
  drawNames(view, edge);
  drawFormation(view, edge);
  drawLinkOrWithdrawal(view);
  drawCounterWithSteps(view);
}

}  // namespace vostrel
