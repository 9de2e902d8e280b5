#pragma once

#include <cstdint>

#include "rules/installed_service.h"

namespace vostrel {

// What the rules ask of the game screen's panels.
class GamePanelServices {
public:
  virtual ~GamePanelServices() = default;

  // Shows the icon of an order kind (0 none, 1-13) on the action indicator.
  virtual void showActionIndicator(int16_t action, bool force) = 0;
  // Fills the box below the map window with the panel background.
  virtual void clearBattlePanelBox() = 0;
  // Fills the strip above the battle panel with the panel background, before
  // the computer's battle is shown there.
  virtual void clearStripAboveBattlePanel() = 0;
};

// No panels: nothing is shown.
class HeadlessGamePanels : public GamePanelServices {
public:
  void showActionIndicator(int16_t, bool) override {}
  void clearBattlePanelBox() override {}
  void clearStripAboveBattlePanel() override {}
};

inline GamePanelServices& gamePanels() { return installedService<GamePanelServices, HeadlessGamePanels>().get(); }
// Null puts the headless one back.
inline void installGamePanels(GamePanelServices* services) { installedService<GamePanelServices, HeadlessGamePanels>().install(services); }

}  // namespace vostrel
