/*
 * Draws one row per step of a unit, attack half on the left and defence half on the right, working
 * from the highest slot down to slot 0. The first full step met on the way also carries the
 * figures that belong to the unit as a whole, and its slot is returned to the caller. A running
 * count of the rows already drawn goes to the quality rules, so the rows must be handled in this
 * order. What counts as full or lost comes from the view's step states, not straight from the
 * unit's record.
 */
#include <string>

#include "data/game_database.h"
#include "game/counters/unit_counters.h"
#include "game/panels/unit_report/unit_report_parts.h"
#include "game/panels/unit_info/unit_value_cells.h"
#include "gfx/text/text_alignment.h"
#include "rules/map/movement/stack_entrenchment.h"
#include "rules/units/values/unit_fire_numbers.h"
#include "rules/units/values/unit_quality.h"

namespace vostrel {

namespace {

// Other nonzero states are drawn as lost.
constexpr uint8_t kFullStep = 1;

// A row is the attack half (160 x 28) and the defence half (146 x 27).
constexpr int32_t kAttackHalfX = 57;
constexpr int32_t kAttackHalfWidth = 160;
constexpr int32_t kAttackHalfHeight = 28;
constexpr SheetPoint kFullAttackHalf{1, 631};
constexpr SheetPoint kLostAttackHalf{1, 689};

constexpr SheetPoint kEntrenchCell{238, 30};
constexpr int32_t kReportEntrenchCellWidth = 32;
constexpr int32_t kFirstAttackDotX = 153;
constexpr int32_t kFireNumberX = 84;
constexpr int32_t kDefensiveFireX = 264;
constexpr int32_t kBadgeX = 183;
constexpr int32_t kShiftX = 192;

constexpr int32_t kAttackIconX = 118;
constexpr int32_t kAttackDigitX = 145;
constexpr int32_t kAttackRightEdge = 180;
constexpr int32_t kCombatRowsDefenceRightEdge = 364;
constexpr int32_t kValueDrop = 5;

// How one row is to look. The last two flags are read only when full is set, so they have no
// effect on a lost row.
struct RowStyle {
  bool full;
  bool firstFull;
  bool entrenchingFace;  // the defence half shows the unit can dig in here
};

// The fire numbers, the attack supply and the formation headquarters' shift
// belong to the unit, not a step: the first full row shows them.
void drawUnitFigures(const UnitReportView& view, int32_t row) {
  const UnitRecord& unit = view.unit;
  // This cell covers x 57 to 89 and the fire number starts at 84, so it has to be drawn before the
  // number to leave that readable.
  if (unit.canDetach != 0) {
    drawReportCell(view, kEntrenchCell, kReportEntrenchCellWidth, kAttackHalfHeight, kAttackHalfX, row, false);
  }
  drawReportAttackSupplyDots(view, kFirstAttackDotX, row + 2);
  const int fireNumber = unitDirectAttackNumber(view.index, editorActive() != 0);
  if (isDieNumber(fireNumber)) {
    drawReportCell(view, fireNumberCell(fireNumber, true), kNumberCellWidth, kNumberCellHeight, kFireNumberX, row + 1,
                   true);
  }
  // While unknownTypeActive is set, kNeverHits stands in for dfDefense, so the real number is not
  // used.
  const int defensive = unit.unknownTypeActive != 0 ? kNeverHits : unit.dfDefense;
  if (isDieNumber(defensive)) {
    drawReportCell(view, defensiveFireCell(defensive), kNumberCellWidth, kNumberCellHeight, kDefensiveFireX, row + 1,
                   true);
  }
  // The headquarters is found through the unit's formation, and either lookup can give null.
  // Nothing may follow this block that every unit needs, since the test below returns early.
  const FormationRecord* formation = recordAt(gameDatabase().formations, unit.formationIndex);
  const UnitRecord* headquarters = formation != nullptr ? recordAt(gameDatabase().units, formation->hqUnit) : nullptr;
  if (headquarters == nullptr || headquarters->formationKey == 0 || headquarters->attackBonus == 0) return;
  drawUnitFormationBadgeByIndex(formation->hqUnit, view.surface, view.origin.x + kBadgeX, view.origin.y + row + 1,
                                false, false, false);
  const int shift = headquarters->attackBonus;
  // For an enemy unit the badge is drawn but the size of the shift is withheld. A shift above
  // kMaxAttackShift also shows the badge alone.
  if (!view.enemy && shift <= kMaxAttackShift) {
    drawReportCell(view, attackShiftCell(shift, false), kAttackShiftWidth, kAttackShiftHeight, kShiftX, row + 2, true);
  }
}

void drawStepQuality(const UnitReportView& view, int32_t row, int drawnSteps) {
  const UnitRecord& unit = view.unit;
  SheetPoint icon{};
  // The attack quality comes first; if it is 0, the step's modifier takes the same place with its
  // own icon. If both are 0 the attack half shows neither icon nor digit, while the defence
  // quality is still drawn on its own terms.
  int attack = unitAttackQuality(view.index, true, drawnSteps);
  if (attack != 0) {
    icon = attackQualityIcon(unit);
  } else {
    attack = unitStepQualityModifier(view.index, drawnSteps);
    icon = kStepModifierIcon;
  }
  if (attack != 0) {
    drawQualityIcon(view.graphics, unit, icon, view.surface, view.origin.x + kAttackIconX,
                    view.origin.y + row + kReportIconDrop);
    drawReportCell(view, qualityDigitCell(true, attack), kQualityDigitWidth, kQualityDigitHeight, kAttackDigitX,
                   row + kReportDigitDrop, true);
  }
  drawReportDefenceQuality(view, row, drawnSteps);
}

// The slot indexes the step arrays unchecked, so callers must pass 0 to kUnitStepCount - 1, as the
// loop in drawCombatReportRows does.
void drawStepValues(const UnitReportView& view, int slot, int32_t row, uint16_t edge) {
  const UnitRecord& unit = view.unit;
  const bool unknown = unit.unknownTypeActive != 0;
  // Both halves use this, so an unknown unit reads "?" for attack and defence alike.
  const auto shown = [unknown](int value) { return unknown ? std::string{"?"} : std::to_string(value); };
  drawReportText(view, shown(unit.stepAttack[static_cast<size_t>(slot)]), kAttackRightEdge, row + kValueDrop,
                 kReportValueFont, edge, kBitmapAlignRightEdge);
  drawReportText(view, shown(unit.stepDefence[static_cast<size_t>(slot)]), kCombatRowsDefenceRightEdge,
                 row + kValueDrop, kReportValueFont, edge, kBitmapAlignRightEdge);
}

void drawStepRow(const UnitReportView& view, int slot, const RowStyle& style, int drawnSteps) {
  const int32_t row = reportStepRow(slot);
  uint16_t edge = 0;
  if (style.full) {
    drawReportCell(view, kFullAttackHalf, kAttackHalfWidth, kAttackHalfHeight, kAttackHalfX, row, true);
    const ReportDefenceFace face = style.entrenchingFace ? ReportDefenceFace::kEntrenching : ReportDefenceFace::kPlain;
    drawReportDefenceHalf(view, row, face);
    // The unit's figures lie on top of both halves, so this must come after the two halves are
    // drawn.
    if (style.firstFull) drawUnitFigures(view, row);
    edge = reportColour(view, 255, 255, 255);
  } else {
    drawReportCell(view, kLostAttackHalf, kAttackHalfWidth, kAttackHalfHeight, kAttackHalfX, row, true);
    drawReportDefenceHalf(view, row, ReportDefenceFace::kLost);
    edge = reportColour(view, 128, 128, 128);
  }
  drawStepQuality(view, row, drawnSteps);
  drawStepValues(view, slot, row, edge);
}

}  // namespace

// With states {1, 1, 3, 0} slot 3 is skipped, slot 2 is drawn lost with a count of 0, slot 1 is
// the first full row with a count of 1, slot 0 follows with 2, and the result is 1.
int drawCombatReportRows(const UnitReportView& view) {
  const bool neverEntrenches = entrenchRestriction(view.index) == kEntrenchNever;
  int firstFullSlot = -1;
  int drawnSteps = 0;
  for (int slot = kUnitStepCount - 1; slot >= 0; --slot) {
    const uint8_t state = view.steps[static_cast<size_t>(slot)];
    // A slot without a step leaves its row empty and does not add to the count.
    if (state == 0) continue;
    const bool full = state == kFullStep;
    const bool firstFull = full && firstFullSlot < 0;
    // Only the top full step shows whether the unit can dig in.
    drawStepRow(view, slot, {full, firstFull, firstFull && !neverEntrenches}, drawnSteps);
    // Set after the row is drawn; from then on firstFull is false for the remaining slots.
    if (firstFull) firstFullSlot = slot;
    ++drawnSteps;
  }
  // With no full step the result is 0, which a caller cannot tell from slot 0 being the first full
  // one.
  return firstFullSlot < 0 ? 0 : firstFullSlot;
}

}  // namespace vostrel
