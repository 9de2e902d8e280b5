#pragma once

#include <cstdint>
#include <vector>

#include "rules/computer_opponent_services.h"
#include "rules/game_panel_services.h"
#include "rules/screen_services.h"

namespace vostrel::test {

// A screen that counts what the rules ask of it. Installed for its lifetime.
class RecordingScreen : public ScreenServices {
public:
  RecordingScreen() { installScreenServices(this); }
  ~RecordingScreen() override { installScreenServices(nullptr); }
  RecordingScreen(const RecordingScreen&) = delete;
  RecordingScreen& operator=(const RecordingScreen&) = delete;

  void invalidateScreen() override { ++screenInvalidations; }

  int screenInvalidations = 0;
};

// Panels that record what the rules ask of them. Installed for their lifetime.
class RecordingGamePanels : public GamePanelServices {
public:
  RecordingGamePanels() { installGamePanels(this); }
  ~RecordingGamePanels() override { installGamePanels(nullptr); }
  RecordingGamePanels(const RecordingGamePanels&) = delete;
  RecordingGamePanels& operator=(const RecordingGamePanels&) = delete;

  void showActionIndicator(int16_t action, bool) override { actionsShown.push_back(action); }
  void clearBattlePanelBox() override { ++battlePanelBoxClears; }
  void clearStripAboveBattlePanel() override { ++stripClears; }
  void fillContactMarkBox() override { ++contactBoxFills; }
  PanelAreaSlot getPanelAreaSlot() const override { return panelAreaSlot; }

  std::vector<int16_t> actionsShown;
  int battlePanelBoxClears = 0;
  int stripClears = 0;
  int contactBoxFills = 0;
  PanelAreaSlot panelAreaSlot;
};

// A computer opponent whose state a test sets. Installed for its lifetime.
class ScriptedComputerOpponent : public ComputerOpponentServices {
public:
  ScriptedComputerOpponent() { installComputerOpponent(this); }
  ~ScriptedComputerOpponent() override { installComputerOpponent(nullptr); }
  ScriptedComputerOpponent(const ScriptedComputerOpponent&) = delete;
  ScriptedComputerOpponent& operator=(const ScriptedComputerOpponent&) = delete;

  int16_t isComputerMoving() const override { return moving; }
  int16_t isComputerTurnOpen() const override { return turnOpen; }

  int16_t moving = 0;
  int16_t turnOpen = 0;
};

}  // namespace vostrel::test
