/*
 * Chooses what the player sees next by asking the panels for pending work in a fixed order. The
 * first kind found sets the screen mode, and the later ones are not even collected in that call.
 * Whichever branch runs, the map window is then redrawn and the screen invalidated.
 */
#include "rules/turns/side_turn/player_phase.h"

#include "data/game_database.h"
#include "gfx/system/ready_graphics.h"
#include "rules/computer_opponent_services.h"
#include "rules/game_panel_services.h"
#include "rules/map/map_view_services.h"
#include "rules/map/fog/sighting_terms.h"
#include "rules/records/battle_record.h"
#include "rules/screen_services.h"

namespace vostrel {

namespace {

constexpr int16_t kDropZonePanelForPlay = 0;

}  // namespace

void endPlayerPhase() {
  {
    // The inner block destroys the lock before the screen is invalidated below.
    const DisplayLock lock(readyGraphicsSystem());
    GamePanelServices& panels = gamePanels();
    if (panels.collectSurrenderCaptures() != 0) {
      panels.openCapturePanel();
      panels.setGameScreenMode(kScreenModeCaptures);
    } else if (panels.collectDropZonesToPlace() != 0) {
      panels.openDropZonePanel(kDropZonePanelForPlay);
      panels.setGameScreenMode(kScreenModeDropZones);
    } else {
      takeBattleChangedFlag(1);
      panels.setGameScreenMode(kScreenModeOnMap);
      if (sideOption(gameState().sideToMove, kOptionComputerLevel) == 0) {
        panels.openMainScreen();
      } else {
        computerOpponent().startComputerTurn();
      }
    }
    mapView().redrawMapWindow(kRedrawEveryVisibleHex, true);
  }
  screenServices().invalidateScreen();
}

}  // namespace vostrel
