/*
 * Draws a headquarters' view of its formation: a row of faces for the area slots and, below the
 * turn text, the details of the picked area. The panel state carries two slots, the formation's
 * current one and the one the player picked, and both must be settled before the faces are chosen.
 * The text functions stand apart from the drawing and depend on nothing but their arguments.
 */
#include <array>
#include <string>

#include "data/game_database.h"
#include "game/counters/sheet_drawing.h"
#include "game/markers/side_markers.h"
#include "game/panels/formation/formation_area_lookup.h"
#include "game/panels/formation/formation_panel.h"
#include "game/panels/formation/formation_panel_parts.h"
#include "gfx/system/graphics_system.h"

namespace vostrel {

namespace {

// The slot faces stand in one column of the sheet, by how the slot's area
// stands in time; the selected slot's faces are 100 pixels lower.
constexpr int32_t kSlotFaceX = 496;
constexpr int32_t kCurrentSlotFaceY = 231;
// The order follows the results 0, 1 and 2 of formationAreaTurnState, which is used directly as
// the index.
constexpr std::array<int32_t, 3> kSlotFaceYByTurnState{206, 256, 281};  // active, over, not begun
// The selected faces thus lie at 306, 331, 356 and 381, clear of the plain ones at 206 to 281.
constexpr int32_t kSelectedFaceOffset = 100;

// drawAreaDetails fills this by position, so the order of the two fields matters.
struct ObjectiveCounts {
  int own = 0;    // objectives the formation holds
  int enemy = 0;  // objectives it is to take
};

// Entries that name no objective are not counted, so an unused place in the array does no harm.
int countObjectives(const std::array<int16_t, kAreaObjectiveCount>& objectives) {
  int count = 0;
  for (const int16_t objective : objectives) {
    if (recordAt(gameDatabase().objectives, objective) != nullptr) ++count;
  }
  return count;
}

int16_t otherSide(int16_t side) { return side == 1 ? 2 : 1; }

// Being current outranks the area's state in time, and selection only shifts the face. A slot 2
// that is both current and picked takes the face at 231 + 100 = 331 and stands at x = 5 + 27 * 2 =
// 59. Empty slots get no face and leave the background visible.
void drawSlotFaces(GraphicsSystem& graphics, const FormationRecord& formation) {
  const FormationPanelState& panel = formationPanelState();
  for (int slot = 0; slot < kFormationAreaSlotCount; ++slot) {
    if (formationSlotArea(formation, slot) == nullptr) continue;
    const int16_t area = formation.areaIndexes[static_cast<size_t>(slot)];
    int32_t faceY = slot == panel.panelCurrentAreaSlot
                        ? kCurrentSlotFaceY
                        : kSlotFaceYByTurnState[static_cast<size_t>(formationAreaTurnState(area))];
    if (slot == panel.panelAreaSlot) faceY += kSelectedFaceOffset;
    graphics.qvgsBlit(kFormationSheetPicture, kSlotFaceX, faceY, kAreaSlotWidth, kAreaSlotHeight,
                      kFormationComposePicture, areaSlotLeft(slot), kAreaSlotTop);
  }
}

// The picked area: its turns and the formation's units on the map, the
// flags with the counts of objectives to hold and to take, whether all or
// any of them count, and the area's points.
void drawAreaDetails(GraphicsSystem& graphics, const UnitRecord& hq, const FormationAreaRecord& area) {
  const FormationPanelState& panel = formationPanelState();
  const uint16_t white = displayColour(graphics, 255, 255, 255);
  // A suppressed area differs from others only in the red edge of its turn text.
  const uint16_t turnEdge = area.suppressed != 0 ? displayColour(graphics, 255, 0, 0) : white;
  drawPanelText(graphics, areaTurnText(area, countFormationUnitsOnMap(panel.panelFormation)), 84, 5, turnEdge, true);

  const ObjectiveCounts counts{countObjectives(area.friendlyObjectives), countObjectives(area.enemyObjectives)};
  drawSideFlag(hq.side, kFormationComposePicture, 33, 21, false, 0);
  // The two sides treat zero differently: nothing to hold is written as "*", while nothing to take
  // leaves the other flag without a number.
  drawPanelText(graphics, counts.own != 0 ? " " + std::to_string(counts.own) : "*", 64, 24, white, false);
  drawSideFlag(otherSide(hq.side), kFormationComposePicture, 81, 21, false, 0);
  if (counts.enemy != 0) drawPanelText(graphics, " " + std::to_string(counts.enemy), 112, 24, white, false);
  // All or any makes a difference only from two objectives up, counted over both lists: 1 to hold
  // and 1 to take shows the word, a single one does not.
  if (counts.own + counts.enemy > 1) {
    drawPanelText(graphics, area.objectiveTrigger == 0 ? "All" : "Any", 127, 24, white, false);
  }
  if (area.priority != 0) drawPanelText(graphics, "P " + std::to_string(area.priority), 14, 24, white, true);
}

}  // namespace

// A turn of 0 means that end is open, as in formationAreaTurnState. Start 5 and stop 8 give "Turns
// 5 to 8", start 5 alone "From Turn 5", and neither "-".
std::string areaTurnWindowText(const FormationAreaRecord& area) {
  if (area.startTurn != 0 && area.stopTurn != 0) {
    return "Turns " + std::to_string(area.startTurn) + " to " + std::to_string(area.stopTurn);
  }
  if (area.startTurn != 0) return "From Turn " + std::to_string(area.startTurn);
  if (area.stopTurn != 0) return "Till Turn " + std::to_string(area.stopTurn);
  return "-";
}

// Three units give "Turns 5 to 8 (3 on map)"; zero is put into words instead of a number.
std::string areaTurnText(const FormationAreaRecord& area, int16_t unitsOnMap) {
  return areaTurnWindowText(area) +
         (unitsOnMap != 0 ? " (" + std::to_string(unitsOnMap) + " on map)" : " (none on map)");
}

void drawHeadquartersFormation(GraphicsSystem& graphics, const UnitRecord& hq, const FormationRecord& formation) {
  // With no current area slot neither faces nor details are drawn, and the panel's slot words are
  // left alone.
  if (formation.currentAreaSlot == kNoAreaSlot) return;
  FormationPanelState& panel = formationPanelState();
  panel.panelCurrentAreaSlot = formation.currentAreaSlot;
  // The player's pick is kept across redraws; only when there is none does the current slot become
  // the picked one. drawSlotFaces reads both words, so this must come first.
  if (panel.panelAreaSlot == kNoPanelAreaSlot) panel.panelAreaSlot = panel.panelCurrentAreaSlot;
  drawSlotFaces(graphics, formation);
  // A picked slot that is empty in this formation still gets the row of faces, but no details.
  if (const FormationAreaRecord* area = formationSlotArea(formation, panel.panelAreaSlot)) {
    drawAreaDetails(graphics, hq, *area);
  }
}

}  // namespace vostrel
