#pragma once

#include <cstdint>

#include "rules/installed_service.h"

namespace vostrel {

struct StackMoveRecord;

// The area slot selected on the formation panel.
struct PanelAreaSlot {
  int16_t hqUnit = -1;    // the headquarters the panel shows, -1 none
  uint8_t slot = 100;     // area slot 0..5, 100 none
  bool isCurrent = true;  // it is the formation's current slot, or none is selected
};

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
  // Fills the box that shows the units losing contact with its plain colour.
  virtual void fillContactMarkBox() = 0;
  // The headquarters and area slot chosen on the formation panel.
  virtual PanelAreaSlot getPanelAreaSlot() const = 0;
  // Sets the formation panel's formation, headquarters and unit to none and its area slots to 100.
  virtual void resetPanelFormationSelection() = 0;
  // The stack record the side panels show; null shows the empty record.
  virtual void setPanelStackMove(const StackMoveRecord* record) = 0;
  // After a stack of another country is picked: the side display follows it.
  virtual void refreshSideButtons() = 0;
  // Selects an area slot of the formation panel's headquarters (100 none).
  virtual void setPanelAreaSlot(uint8_t slot) = 0;
  // The refit button's state is worked out again on its next query.
  virtual void markRefitButtonStale() = 0;
  // The unit finder lists again after units moved, when it is open on the main screen.
  virtual void refreshOpenUnitFinder() = 0;
  // The main buttons count the side's transport and assets again on their next query.
  virtual void requestMainButtonsRecount() = 0;
  virtual void markAssetButtonStale() = 0;
};

// No panels: nothing is shown and no area slot is chosen.
class HeadlessGamePanels : public GamePanelServices {
public:
  void showActionIndicator(int16_t, bool) override {}
  void clearBattlePanelBox() override {}
  void clearStripAboveBattlePanel() override {}
  void fillContactMarkBox() override {}
  PanelAreaSlot getPanelAreaSlot() const override { return {}; }
  void resetPanelFormationSelection() override {}
  void setPanelStackMove(const StackMoveRecord*) override {}
  void refreshSideButtons() override {}
  void setPanelAreaSlot(uint8_t) override {}
  void markRefitButtonStale() override {}
  void refreshOpenUnitFinder() override {}
  void requestMainButtonsRecount() override {}
  void markAssetButtonStale() override {}
};

inline GamePanelServices& gamePanels() { return installedService<GamePanelServices, HeadlessGamePanels>().get(); }
// Null puts the headless one back.
inline void installGamePanels(GamePanelServices* services) { installedService<GamePanelServices, HeadlessGamePanels>().install(services); }

}  // namespace vostrel
