/*
 * Composes the panel of an ordinary unit from its formation record. The unit's group number picks
 * one entry of the formation; that entry's slots are walked in order, and each member found gets a
 * small symbol with a bar and a short label for its whereabouts. The label function works on a
 * unit record alone and returns the place together with the text, and the drawing code turns the
 * place into a colour. The formation's name and headquarters are drawn whatever the group is.
 */
#include "screens/reinforcements/panels/reinforcement_group_panel.h"

#include <cstddef>

#include "data/game_database.h"
#include "data/records/forces/formation_record.h"
#include "game/counters/sheet_drawing.h"
#include "game/counters/unit_counters.h"
#include "game/panels/formation/formation_panel_parts.h"
#include "gfx/system/graphics_system.h"
#include "screens/reinforcements/reinforcement_mini_counter.h"

namespace vostrel {

namespace {

constexpr int32_t kReinforcementGroupNameY = 20;
constexpr int32_t kReinforcementLabelX = 8;
constexpr int32_t kReinforcementLabelY = 38;

uint16_t reinforcementLabelEdge(const GraphicsSystem& graphics, ReinforcementMemberPlace place) {
  switch (place) {
    case ReinforcementMemberPlace::Withdrawn: return displayColour(graphics, 255, 0, 0);
    case ReinforcementMemberPlace::OnMap: return displayColour(graphics, 128, 128, 128);
    case ReinforcementMemberPlace::Arriving: return displayColour(graphics, 128, 128, 0);
    default: return displayColour(graphics, 255, 255, 255);
  }
}

// The selected unit's symbol has the first bar, the units in its hex the second.
int16_t reinforcementMemberBar(int16_t member, int16_t unitIndex, const UnitRecord& unit) {
  // Tested first, because the selected unit also stands in its own hex and would otherwise get bar
  // 2.
  if (member == unitIndex) return 1;
  const UnitRecord* record = panelUnitRecord(member);
  // Positions are compared only when both units are on the map, so equal columns and rows of units
  // elsewhere do not count as a shared hex.
  return record != nullptr && record->onMap != 0 && unit.onMap != 0 && record->column == unit.column &&
                 record->row == unit.row
             ? 2
             : 0;
}

}  // namespace

ReinforcementMemberLabel reinforcementMemberLabel(const UnitRecord& unit) {
  // The order of the tests decides: a withdrawn unit shows "*" even if its onMap field is still
  // set, and a unit on the map shows "M" whatever its OMA fields hold.
  if (unit.withdrawn != 0) return {ReinforcementMemberPlace::Withdrawn, "*"};
  if (unit.onMap != 0) return {ReinforcementMemberPlace::OnMap, "M"};
  // The unit's OMA index counts from 1, while the display number is asked for with an index from
  // 0: omaIndex 3 is looked up as 2. A unit with an arrival turn still set fails this test and
  // gets "-" below.
  if (unit.omaIndex >= 1 && unit.omaIndex <= kOmasPerSide && unit.arrivalTurn == 0) {
    return {ReinforcementMemberPlace::AtOma, std::to_string(omaDisplayNumber(unit.omaIndex - 1))};
  }
  if (unit.arrivalTurn != 0) return {ReinforcementMemberPlace::Arriving, "-"};
  return {};
}

void drawReinforcementGroupPanel(GraphicsSystem& graphics, int16_t unitIndex, const UnitRecord& unit,
                                 const FormationRecord& formation) {
  const uint16_t white = displayColour(graphics, 255, 255, 255);
  drawPanelText(graphics, formation.name, 2, 2, white, false);
  const int group = unit.subFormation;
  // A group number at or beyond the entry count names no entry, so the group's name and symbols
  // are left out.
  if (group < kFormationEntryCount) {
    const auto entry = static_cast<size_t>(group);
    drawPanelText(graphics, formation.entryNames[entry], 2, kReinforcementGroupNameY, white, false);
    for (int place = 0; place < kEntrySlotCount; ++place) {
      const int16_t member = formation.entrySlots[entry][static_cast<size_t>(place)];
      const UnitRecord* record = panelUnitRecord(member);
      // An empty slot leaves a gap; later members keep the position of their own slot.
      if (record == nullptr) continue;
      const int32_t x = kMemberLeft + kMemberPitch * place;
      drawReinforcementMiniCounter(graphics, *record, kFormationComposePicture, x, kMemberSymbolTop,
                                   reinforcementMemberBar(member, unitIndex, unit));
      const ReinforcementMemberLabel label = reinforcementMemberLabel(*record);
      if (label.text.empty()) continue;
      // The label uses the same pitch as the symbols, so both move together from slot to slot.
      drawPanelText(graphics, label.text, kReinforcementLabelX + kMemberPitch * place, kReinforcementLabelY,
                    reinforcementLabelEdge(graphics, label.place), true);
    }
  }
  if (const UnitRecord* hq = panelUnitRecord(formation.hqUnit)) {
    drawUnitCounter(*hq, kFormationComposePicture, kCounterLeft, kUpperCounterTop, -1, false);
  }
}

}  // namespace vostrel
