/*
 * Redraws the panel area beside the boxes in the screen's work picture. The area is cleared first;
 * then, for a selected unit, the formation panel is composed in its own picture and copied over,
 * and the unit information panel is drawn below it. The unit's type decides whether the
 * headquarters or the group version fills the compose picture.
 */
#include "screens/reinforcements/panels/reinforcement_panels.h"

#include <cstddef>

#include "data/game_database.h"
#include "game/panels/formation/formation_panel_parts.h"
#include "game/panels/unit_info/unit_info_panel.h"
#include "gfx/system/ready_graphics.h"
#include "screens/reinforcements/panels/reinforcement_group_panel.h"
#include "screens/reinforcements/panels/reinforcement_hq_panel.h"
#include "ui/interface/ui_colours.h"

namespace vostrel {

namespace {

// The area covers x 799 to 1001 and y 410 to 609 before the screen offset is added.
constexpr int32_t kReinforcementPanelsX = 799;
constexpr int32_t kReinforcementPanelsY = 410;
constexpr int32_t kReinforcementPanelsWidth = 203;
constexpr int32_t kReinforcementPanelsHeight = 200;
constexpr int32_t kReinforcementFormationPanelY = 418;
constexpr int32_t kReinforcementUnitPanelY = 501;
// The formation panel's background in the panel pictures, as the main
// screen's formation panel has it.
constexpr int32_t kReinforcementPanelBackgroundX = 1;
constexpr int32_t kReinforcementPanelBackgroundY = 441;

void composeReinforcementFormationPanel(GraphicsSystem& graphics, int16_t unitIndex, const UnitRecord& unit) {
  // The background covers whatever the compose picture held for the previous unit, so it has to
  // come before any text or symbol.
  graphics.qvgsBlit(kFormationSheetPicture, kReinforcementPanelBackgroundX, kReinforcementPanelBackgroundY,
                    kFormationPanelWidth, kFormationPanelHeight, kFormationComposePicture, 0, 0);
  const FormationRecord* formation = panelFormationRecord(unit.formationIndex);
  // A unit without a formation still shows the bare background.
  if (formation == nullptr) return;
  if (unit.unitType == kUnitTypeHeadquarters) {
    drawReinforcementHeadquartersPanel(graphics, unit, *formation);
    return;
  }
  drawReinforcementGroupPanel(graphics, unitIndex, unit, *formation);
}

}  // namespace

void drawReinforcementPanels(const ReinforcementScreenState& state) {
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return;
  // Held until the function returns, since the panel functions called from here expect the caller
  // to hold the lock.
  const DisplayLock lock(graphics);
  const int32_t x = state.offsetX + kReinforcementPanelsX;
  // Filled before the unit is looked up, so that the panels of a unit just deselected disappear.
  graphics->qvgsFillRect(kScreenWorkPicture, uiColours().colourKey.packed, x, state.offsetY + kReinforcementPanelsY,
                         kReinforcementPanelsWidth, kReinforcementPanelsHeight, 0);
  const UnitRecord* unit = panelUnitRecord(state.selectedUnit);
  if (unit == nullptr) return;
  composeReinforcementFormationPanel(*graphics, state.selectedUnit, *unit);
  // Copied only after composing is finished; the compose picture has its own origin, and the
  // screen offset enters here.
  graphics->qvgsTrans(kFormationComposePicture, 0, 0, kFormationPanelWidth, kFormationPanelHeight,
                      kScreenWorkPicture, x, state.offsetY + kReinforcementFormationPanelY);
  drawUnitInfoPanel(state.selectedUnit, kScreenWorkPicture, x, state.offsetY + kReinforcementUnitPanelY, false, false,
                    false);
}

}  // namespace vostrel
