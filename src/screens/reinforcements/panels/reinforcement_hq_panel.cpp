/*
 * Draws the area slots of a headquarters' formation and the details of the slot in force. The slot
 * in force steers everything: without one nothing is drawn, and with one the icons come first,
 * then the details if that slot has an area. Objective counts are taken from the objective records
 * that the area's indexes lead to, not from the length of its lists.
 */
#include "screens/reinforcements/panels/reinforcement_hq_panel.h"

#include <array>
#include <cstddef>
#include <string>

#include "data/game_database.h"
#include "game/counters/sheet_drawing.h"
#include "game/markers/side_markers.h"
#include "game/panels/formation/formation_panel.h"
#include "game/panels/formation/formation_panel_parts.h"
#include "gfx/system/graphics_system.h"
#include "rules/map/hex_state/country_sides.h"
#include "screens/reinforcements/reinforcement_cells.h"

namespace vostrel {

namespace {

constexpr int32_t kHqPanelButtonsPicture = 13;
// The slot in force has the first icon; the others follow by how the slot's
// area stands in time (in its turns, past, not begun).
constexpr int32_t kHqPanelCurrentSlotIcon = 0;
constexpr int32_t kHqPanelFirstTurnStateIcon = 1;

// Indexes for which no record is found are not counted, so partly filled lists give the right
// number.
int countSetObjectives(const std::array<int16_t, kAreaObjectiveCount>& objectives) {
  int count = 0;
  for (const int16_t objective : objectives) count += recordAt(gameDatabase().objectives, objective) != nullptr ? 1 : 0;
  return count;
}

void drawReinforcementSlotIcons(GraphicsSystem& graphics, const FormationRecord& formation) {
  const ReinforcementCell& icon = kReinforcementSlotIconCell;
  for (int slot = 0; slot < kFormationAreaSlotCount; ++slot) {
    // A slot without an area is passed over but keeps its place, since the icon's position comes
    // from the slot number.
    if (formationSlotArea(formation, slot) == nullptr) continue;
    // Picks the icon's column in a strip. The slot in force takes column 0 whatever its turns say;
    // any other slot takes 1 plus its turn state, so state 2 gives column 3, which lies three
    // pitches right of the first icon.
    const int32_t column =
        slot == formation.currentAreaSlot
            ? kHqPanelCurrentSlotIcon
            : kHqPanelFirstTurnStateIcon + formationAreaTurnState(formation.areaIndexes[static_cast<size_t>(slot)]);
    graphics.qvgsTrans(kHqPanelButtonsPicture, icon.x + kReinforcementSlotIconPitch * column, icon.y, icon.width,
                       icon.height, kFormationComposePicture, areaSlotLeft(slot), kAreaSlotTop);
  }
}

void drawReinforcementAreaDetails(GraphicsSystem& graphics, const UnitRecord& hq, const FormationAreaRecord& area) {
  const uint16_t white = displayColour(graphics, 255, 255, 255);
  drawPanelText(graphics, areaTurnWindowText(area), 72, 5, white, true);
  const int own = countSetObjectives(area.friendlyObjectives);
  const int enemy = countSetObjectives(area.enemyObjectives);
  drawSideFlag(hq.side, kFormationComposePicture, 33, 21, false, 0);
  // A count of zero reads "*" for the headquarters' own side, while the other side's count below
  // is written as a plain 0.
  drawPanelText(graphics, own != 0 ? " " + std::to_string(own) : "*", 64, 24, white, false);
  drawSideFlag(static_cast<int16_t>(opposingSide(hq.side)), kFormationComposePicture, 81, 21, false, 0);
  drawPanelText(graphics, " " + std::to_string(enemy), 112, 24, white, false);
  // The word matters only with two or more objectives: 1 own and 0 enemy shows none, 1 own and 1
  // enemy shows "All" or "Any".
  if (own + enemy > 1) drawPanelText(graphics, area.objectiveTrigger == 0 ? "All" : "Any", 127, 24, white, false);
  if (area.priority != 0) drawPanelText(graphics, "P " + std::to_string(area.priority), 14, 24, white, true);
}

}  // namespace

void drawReinforcementHeadquartersPanel(GraphicsSystem& graphics, const UnitRecord& hq,
                                        const FormationRecord& formation) {
  if (formation.currentAreaSlot == kNoAreaSlot) return;
  drawReinforcementSlotIcons(graphics, formation);
  // The slot in force may have no area; the icons of the other slots then stand without details.
  if (const FormationAreaRecord* area = formationSlotArea(formation, formation.currentAreaSlot)) {
    drawReinforcementAreaDetails(graphics, hq, *area);
  }
}

}  // namespace vostrel
