#include "rules/computer_opponent_services.h"

#include "gfx/system/ready_graphics.h"
#include "rules/game_panel_services.h"
#include "rules/map/display_switches.h"
#include "rules/map/map_view_services.h"
#include "rules/map/fog/sighting_terms.h"
#include "rules/victory/enemy_held_objectives.h"

namespace vostrel {

namespace {

// The fast-animation settings under which two computer sides play without pauses.
constexpr int16_t kFastAnimationAlways = 1;
constexpr int16_t kFastAnimationForComputer = 3;
// The top bar and the side panels are shown afresh for the computer's turn.
constexpr int32_t kComputerTurnPanels[] = {6, 2, 3, 4};

}  // namespace

bool computerPausesSkipped() {
  const int16_t fast = getDisplayOption(SWITCH_FAST_ANIMATION);
  return areBothSidesComputerPlayed() && (fast == kFastAnimationAlways || fast == kFastAnimationForComputer);
}

void showComputerTurnPanel() {
  GamePanelServices& panels = gamePanels();
  panels.setGameScreenMode(kScreenModeComputerTurn);
  panels.openComputerTurnPanel();
  for (const int32_t panel : kComputerTurnPanels) mapView().requestPanelRedraw(panel, 1);
  if (GraphicsSystem* graphics = readyGraphicsSystem()) graphics->qvgsInvalidateScreen(0);
}

void AbsentComputerOpponent::startComputerTurn() {
  turnOpen_ = 1;
  runMode_ = kRunModeWait;
  pauseCounter_ = 0;
  showComputerTurnPanel();
}

void AbsentComputerOpponent::setAiDelay(int16_t ticks) {
  if (!computerPausesSkipped()) pauseCounter_ = ticks;
}

void AbsentComputerOpponent::aiTick() {
  if (turnOpen_ == 0) return;
  if (pauseCounter_ > 0) {
    --pauseCounter_;
    return;
  }
  // With a person watching, the turn waits for one of the panel's run buttons.
  if (runMode_ == kRunModeWait && !areBothSidesComputerPlayed()) return;
  // Closed first: handing the turn off may open the other side's computer turn.
  turnOpen_ = 0;
  gamePanels().handOffTurn();
}

int16_t AbsentComputerOpponent::isObjectiveEnemyHeld(int16_t objective, int16_t negate) const {
  return vostrel::isObjectiveEnemyHeld(objective, negate);
}

}  // namespace vostrel
