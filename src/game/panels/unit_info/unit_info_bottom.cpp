/*
 * Draws the lower part of the unit panel into the work picture: the row background, operations,
 * supply, defence, the formation's badge and attack shift, and movement. The fire numbers and
 * quality figures are drawn in between from the same view. The background has to come first, since
 * the figures are laid over it. For a template view the record's readiness is overwritten just
 * before the movement figure is asked for.
 */
#include <algorithm>
#include <string>

#include "data/game_database.h"
#include "game/counters/unit_counters.h"
#include "game/panels/unit_info/unit_info_sections.h"
#include "game/panels/unit_info/unit_value_cells.h"
#include "gfx/text/text_alignment.h"
#include "rules/map/hex_state/unit_states.h"
#include "rules/units/values/unit_movement_points.h"

namespace vostrel {

namespace {

constexpr int32_t kBottomRowColumn = 432;
constexpr int32_t kReadyBottomRow = 1;
constexpr int32_t kSpentBottomRow = 59;
// Two independent choices pick the entrenchment cell: the column tells digging in from a hedgehog,
// the row tells ready from spent.
constexpr int32_t kDigInCellColumn = 432;
constexpr int32_t kHedgehogCellColumn = 463;
constexpr int32_t kReadyEntrenchRow = 204;
constexpr int32_t kSpentEntrenchRow = 233;
constexpr int32_t kBottomEntrenchCellWidth = 30;

constexpr SheetPoint kOperationsIconPlace{8, 84};
// The edge constants fix the right end of a text, so longer figures grow leftwards and the last
// character stays in place.
constexpr SheetPoint kOperationsRightEdge{96, 83};

// Supply points, right to left.
constexpr SheetPoint kFirstSupplyDot{103, 79};
constexpr SheetPoint kBottomDefenceRightEdge{129, 83};

constexpr SheetPoint kBadgePlace{178, 55};
// The attack shift; a detached unit gets the faded one.
constexpr SheetPoint kShiftPlace{142, 50};

constexpr SheetPoint kAtSeaIcon{581, 528};
constexpr SheetPoint kNoMobilePowerIcon{581, 557};
constexpr SheetPoint kMoveIconPlace{175, 77};
constexpr int32_t kMoveIconWidth = 25;
constexpr int32_t kMoveIconHeight = 28;
constexpr SheetPoint kMovementRightEdge{170, 83};

uint16_t white(const UnitPanelView& view) { return panelColour(view, 255, 255, 255); }

void drawBottomRow(const UnitPanelView& view) {
  // A template never looks spent, whatever its canAct holds; that field is filled in only later,
  // by setTemplateReadiness.
  const bool spent = !view.templateView && view.unit.canAct == 0;
  copyPanelPart(view, {kBottomRowColumn, spent ? kSpentBottomRow : kReadyBottomRow}, kPanelRowWidth, kPanelRowHeight,
                kBottomRowPlace.x, kBottomRowPlace.y, false);
  if (view.unit.entrenchRule == kNeverEntrenches) return;
  const int32_t column = view.unit.canHedgehog != 0 ? kHedgehogCellColumn : kDigInCellColumn;
  // Lies over the left 30 pixels of the row just copied, so it must follow it.
  copyPanelPart(view, {column, spent ? kSpentEntrenchRow : kReadyEntrenchRow}, kBottomEntrenchCellWidth,
                kPanelRowHeight, kBottomRowPlace.x, kBottomRowPlace.y, false);
}

void drawOperations(const UnitPanelView& view) {
  const UnitRecord& unit = view.unit;
  if (unit.unitType != kUnitTypeHeadquarters || unit.burstOps == 0) return;
  drawMovementClassIcon(unit, unit.burstMoveType, kPanelWorkPicture, kOperationsIconPlace.x, kOperationsIconPlace.y,
                        -1);
  // One operation reads "1 Op", three read "3 Ops".
  const std::string text = std::to_string(unit.burstOps) + (unit.burstOps == 1 ? " Op" : " Ops");
  // White-edged as the row's other figures: a dark edge sinks into the row's olive ground.
  drawPanelText(view, text, kOperationsRightEdge.x, kOperationsRightEdge.y, kUnitInfoValueFont, white(view),
                kBitmapAlignRightEdge);
}

void drawSupply(const UnitPanelView& view) {
  const UnitRecord& unit = view.unit;
  if (unit.onNavalLane != 0 || unit.unitType == kUnitTypeHeadquarters) return;
  // A template shows the supply it starts with, a unit in play what it carries now. The number of
  // dots comes from supplyMax in both cases; the points only affect which cell each dot gets.
  const int32_t points = view.templateView ? unit.supplyStart : unit.carriedSupply;
  const int32_t dots = std::min<int32_t>(unit.supplyMax, kMaxValueDots);
  for (int32_t dot = 0; dot < dots; ++dot) {
    copyPanelPart(view, supplyDotCell(dot, points), kSupplyDotWidth, kValueDotHeight,
                  kFirstSupplyDot.x - kValueDotPitch * dot, kFirstSupplyDot.y, true);
  }
}

void drawDefence(const UnitPanelView& view) {
  std::string text;
  // The question mark takes precedence over the figure and appears even when the defence is 0; a
  // known unit with 0 shows nothing.
  if (view.unit.unknownTypeActive != 0) {
    text = "?";
  } else if (view.defence != 0) {
    text = std::to_string(view.defence);
  } else {
    return;
  }
  drawPanelText(view, text, kBottomDefenceRightEdge.x, kBottomDefenceRightEdge.y, kUnitInfoValueFont, white(view),
                kBitmapAlignRightEdge);
}

void drawFormationHeadquarters(const UnitPanelView& view) {
  const UnitRecord& unit = view.unit;
  const FormationRecord* formation = recordAt(gameDatabase().formations, unit.formationIndex);
  // The badge and the shift belong to the formation's headquarters, not to the unit itself.
  // Without a formation or a headquarters record neither is drawn.
  const UnitRecord* headquarters = formation != nullptr ? recordAt(gameDatabase().units, formation->hqUnit) : nullptr;
  if (headquarters == nullptr) return;
  const bool attached = unit.attachedToHq == kAttachedInRange;
  if (headquarters->formationKey != 0) {
    drawUnitFormationBadgeByIndex(formation->hqUnit, kPanelWorkPicture, kBadgePlace.x, kBadgePlace.y, false, false,
                                  !attached);
  }
  const int shift = headquarters->attackBonus;
  // Only combat units show the shift, and attackShiftCell is asked only for values from 1 to
  // kMaxAttackShift. The badge above does not depend on either condition.
  if (unit.unitType != kUnitTypeCombat || shift < 1 || shift > kMaxAttackShift) return;
  copyPanelPart(view, attackShiftCell(shift, !attached), kAttackShiftWidth, kAttackShiftHeight, kShiftPlace.x,
                kShiftPlace.y, true);
}

// A template unit starts its turn with full movement and readiness.
void setTemplateReadiness(const UnitPanelView& view) {
  // The view is const but refers to a record that is not, so these writes change the unit's own
  // record and remain after the panel is drawn.
  UnitRecord& unit = view.unit;
  unit.operationPoints = unit.unitOps;
  unit.extraOperationPoints = unit.hqExtraOps;
  const bool fires = unit.unitType == kUnitTypeCombat || unit.unitType == kUnitTypeArtillery;
  unit.canAct = fires ? 2 : 1;
}

void drawMovement(const UnitPanelView& view) {
  const UnitRecord& unit = view.unit;
  // The sea icon is tested first and both icons share one place, so a headquarters at sea without
  // mobile power shows only the sea icon. A unit on a naval lane does not count as at sea here.
  if (unit.atSea != 0 && unit.onNavalLane == 0) {
    copyPanelPart(view, kAtSeaIcon, kMoveIconWidth, kMoveIconHeight, kMoveIconPlace.x, kMoveIconPlace.y, true);
  } else if (unit.unitType == kUnitTypeHeadquarters && unit.hqMobilePower == 0) {
    copyPanelPart(view, kNoMobilePowerIcon, kMoveIconWidth, kMoveIconHeight, kMoveIconPlace.x, kMoveIconPlace.y, true);
  }
  drawPanelText(view, std::to_string(unitMovementPoints(view.index)), kMovementRightEdge.x, kMovementRightEdge.y,
                kUnitInfoValueFont, white(view), kBitmapAlignRightEdge);
}

}  // namespace

void drawUnitPanelBottom(const UnitPanelView& view) {
  drawBottomRow(view);
  drawOperations(view);
  drawUnitPanelFireNumbers(view);
  drawUnitPanelQuality(view);
  drawSupply(view);
  drawDefence(view);
  drawFormationHeadquarters(view);
  // Has to stay ahead of drawMovement, which asks for the movement points by the unit's index and
  // should find the template's full operation points in place.
  if (view.templateView) setTemplateReadiness(view);
  drawMovement(view);
}

}  // namespace vostrel
