/*
 * Composes the unit/formation panel in a work picture and copies the result to the screen's
 * background picture. drawFormationPanel asks which unit the side panels show and takes one of
 * three paths: no unit, a headquarters with a formation, or another unit. The chosen path fills
 * the shared panel state as it draws, and drawCounters then reads that state. The pointer handling
 * uses the same state later to tell what lies under the pointer, so drawing decides what can be
 * clicked.
 */
#include "game/panels/formation/formation_panel.h"

#include "data/game_database.h"
#include "game/counters/sheet_drawing.h"
#include "game/counters/unit_counters.h"
#include "game/panels/formation/formation_area_lookup.h"
#include "game/panels/formation/formation_panel_parts.h"
#include "game/panels/stack/hex_stack_panel.h"
#include "game/screen/main_screen_places.h"
#include "game/screen/main_screen_state.h"
#include "gfx/system/ready_graphics.h"
#include "gfx/text/text_alignment.h"
#include "ui/interface/ui_colours.h"

namespace vostrel {

namespace {

constexpr SheetPoint kBackground{1, 441};
constexpr int32_t kPanelFont = 1;
// A superior headquarters off the map is drawn greyed, in the hex around
// the counter's place.
constexpr int32_t kGreyedCounterX = 164;
constexpr int32_t kGreyedCounterY = 3;
constexpr int16_t kGreyLevel = 8;
constexpr uint32_t kGrey = 0x808080;

// Covers the whole compose picture and so wipes the previous panel; it has to come before anything
// else is drawn there.
void copyBackground(GraphicsSystem& graphics) {
  graphics.qvgsBlit(kFormationSheetPicture, kBackground.x, kBackground.y, kFormationPanelWidth, kFormationPanelHeight,
                    kFormationComposePicture, 0, 0);
}

// With both words at kNoPanelAreaSlot, the next headquarters shown starts on its formation's
// current slot instead of an earlier pick.
void forgetAreaSlots(FormationPanelState& panel) {
  panel.panelAreaSlot = kNoPanelAreaSlot;
  panel.panelCurrentAreaSlot = kNoPanelAreaSlot;
}

// panelFormation must be set before drawHeadquartersFormation runs, because the area details count
// the units of the formation named there.
void composeHeadquarters(GraphicsSystem& graphics, const UnitRecord& hq, int16_t formationIndex,
                         const FormationRecord& formation) {
  FormationPanelState& panel = formationPanelState();
  copyBackground(graphics);
  panel.panelFormation = formationIndex;
  // stateWord holds the unit from which the player climbed to this headquarters. It is checked
  // because it may name no unit, and then there is no lower counter.
  panel.panelMemberUnit = panelUnitRecord(formation.stateWord) != nullptr ? formation.stateWord : int16_t{-1};
  panel.panelHqUnit = isPanelUnitOnMap(formation.hqUnit) ? formation.hqUnit : int16_t{-1};
  const FormationRecord* superior = panelFormationRecord(formation.superiorIndex);
  // Without a superior formation the word keeps the -1 that drawFormationPanel gave it, and no
  // upper counter is drawn.
  if (superior != nullptr) panel.panelUpperHq = superior->hqUnit;
  drawHeadquartersFormation(graphics, hq, formation);
}

// A unit without a formation leaves just the background, which is copied before the early return.
// The member word is not set here, so the lower counter does not appear for such units.
void composeOtherUnit(GraphicsSystem& graphics, int16_t shownUnit, const UnitRecord& unit) {
  FormationPanelState& panel = formationPanelState();
  forgetAreaSlots(panel);
  copyBackground(graphics);
  const FormationRecord* formation = panelFormationRecord(unit.formationIndex);
  if (formation == nullptr) return;
  panel.panelFormation = unit.formationIndex;
  panel.panelUpperHq = formation->hqUnit;
  drawFormationGroup(graphics, shownUnit, unit, *formation);
}

// The upper counter is drawn even when its headquarters is off the map, but greyed; the pointer
// handling accepts it only on the map. The lower counter has no such distinction.
void drawCounters() {
  const FormationPanelState& panel = formationPanelState();
  if (const UnitRecord* upper = panelUnitRecord(panel.panelUpperHq)) {
    if (isPanelUnitOnMap(panel.panelUpperHq)) {
      drawUnitCounter(*upper, kFormationComposePicture, kCounterLeft, kUpperCounterTop, -1, false);
    } else {
      drawUnitCounterTinted(*upper, kFormationComposePicture, kGreyedCounterX, kGreyedCounterY, kGreyLevel, kGrey);
    }
  }
  if (const UnitRecord* member = panelUnitRecord(panel.panelMemberUnit)) {
    drawUnitCounter(*member, kFormationComposePicture, kCounterLeft, kLowerCounterTop, -1, false);
  }
}

}  // namespace

void drawPanelText(GraphicsSystem& graphics, const std::string& text, int32_t x, int32_t y, uint16_t edge,
                   bool centred) {
  drawBlackFacedText(graphics, kFormationComposePicture, text, x, y, kPanelFont, edge, false,
                     centred ? kBitmapAlignCentre : kBitmapAlignLeft);
}

void drawFormationPanel() {
  // The turn status screen covers the panel.
  if (mainScreenState().turnStatusViewOn != 0) return;
  FormationPanelState& panel = formationPanelState();
  // These are cleared before the graphics are asked for, so a failed draw leaves no old command
  // chain behind. panelAreaSlot is not cleared here: the player's pick has to outlast a redraw.
  panel.panelMemberUnit = -1;
  panel.panelUpperHq = -1;
  panel.panelFormation = -1;
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return;
  // Held until the function returns, so it covers all the drawing below.
  const DisplayLock lock(graphics);

  int16_t slot = 0;
  const int16_t shownUnit = shownPanelUnit(slot);
  const UnitRecord* unit = panelUnitRecord(shownUnit);
  const FormationRecord* formation = unit != nullptr ? panelFormationRecord(unit->formationIndex) : nullptr;
  if (unit == nullptr) {
    copyBackground(*graphics);
    panel.panelHqUnit = -1;
    // A headquarters whose formation index names no record does not pass this test and is handled
    // as another unit, which shows an empty panel.
    forgetAreaSlots(panel);
  } else if (unit->unitType == kUnitTypeHeadquarters && formation != nullptr) {
    composeHeadquarters(*graphics, *unit, unit->formationIndex, *formation);
  } else {
    composeOtherUnit(*graphics, shownUnit, *unit);
  }

  const ScreenPlace origin = formationPanelOrigin();
  // Clears the panel's area of the work picture, where drawHover puts its frames, so an old frame
  // does not stay over the new content.
  graphics->qvgsFillRect(kScreenWorkPicture, uiColours().colourKey.packed, origin.x, origin.y, kFormationPanelWidth,
                         kFormationPanelHeight, 0);
  // This comes after the panel is composed: it reads the words set there, and copying the
  // background later would cover the counters.
  drawCounters();
  graphics->qvgsTrans(kFormationComposePicture, 0, 0, kFormationPanelWidth, kFormationPanelHeight,
                      kScreenBackgroundPicture, origin.x, origin.y);
  graphics->qvgsInvalidateRect(origin.x, origin.y, kFormationPanelWidth, kFormationPanelHeight);
}

// Stores the slot without a range test and redraws nothing. formationSlotArea gives null for a
// slot outside its range, and the caller asks for the redraws.
void setPanelAreaSlot(int16_t slot) { formationPanelState().panelAreaSlot = slot; }

PanelAreaSlot getPanelAreaSlot() {
  const FormationPanelState& panel = formationPanelState();
  PanelAreaSlot answer;
  answer.hqUnit = panel.panelHqUnit;
  answer.slot = static_cast<uint8_t>(panel.panelAreaSlot);
  // The second half makes the answer true when the panel knows no current slot, so there is
  // nothing the pick could differ from.
  answer.isCurrent =
      panel.panelCurrentAreaSlot == panel.panelAreaSlot || panel.panelCurrentAreaSlot == kNoPanelAreaSlot;
  return answer;
}

void getPanelFormationUnits(int16_t& upperHq, int16_t& memberUnit, int16_t& formation) {
  const FormationPanelState& panel = formationPanelState();
  upperHq = panel.panelUpperHq;
  memberUnit = panel.panelMemberUnit;
  formation = panel.panelFormation;
}

}  // namespace vostrel
