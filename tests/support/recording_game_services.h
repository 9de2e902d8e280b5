#pragma once

#include <cstdint>
#include <vector>

#include "rules/computer_opponent_services.h"
#include "rules/game_panel_services.h"
#include "rules/screen_services.h"
#include "rules/session_services.h"
#include "rules/sound_services.h"

namespace vostrel::test {

// A screen that counts what the rules ask of it. Installed for its lifetime.
class RecordingScreen : public ScreenServices {
public:
  RecordingScreen() { installScreenServices(this); }
  ~RecordingScreen() override { installScreenServices(nullptr); }
  RecordingScreen(const RecordingScreen&) = delete;
  RecordingScreen& operator=(const RecordingScreen&) = delete;

  void invalidateScreen() override { ++screenInvalidations; }
  void qvgsSetCursorPos(int32_t x, int32_t y) override { cursorPositions.push_back({x, y}); }

  struct Position {
    int32_t x;
    int32_t y;
    bool operator==(const Position&) const = default;
  };

  int screenInvalidations = 0;
  std::vector<Position> cursorPositions;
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
  void resetPanelFormationSelection() override { ++formationSelectionResets; }
  void setPanelStackMove(const StackMoveRecord* record) override { panelStackMoves.push_back(record != nullptr); }
  void refreshSideButtons() override { ++sideButtonRefreshes; }
  void setPanelAreaSlot(uint8_t slot) override {
    panelAreaSlot.slot = slot;
    panelAreaSlot.isCurrent = true;
    areaSlotsSet.push_back(slot);
  }
  void markRefitButtonStale() override { ++refitButtonStaleMarks; }
  void refreshOpenUnitFinder() override { ++unitFinderRefreshes; }
  void requestMainButtonsRecount() override { ++mainButtonsRecounts; }
  void markAssetButtonStale() override { ++assetButtonStaleMarks; }

  std::vector<int16_t> actionsShown;
  int battlePanelBoxClears = 0;
  int stripClears = 0;
  int contactBoxFills = 0;
  PanelAreaSlot panelAreaSlot;
  int formationSelectionResets = 0;
  std::vector<bool> panelStackMoves;  // whether a record was given
  int sideButtonRefreshes = 0;
  std::vector<uint8_t> areaSlotsSet;
  int refitButtonStaleMarks = 0;
  int unitFinderRefreshes = 0;
  int mainButtonsRecounts = 0;
  int assetButtonStaleMarks = 0;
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
  void clearAiAttackMarks() override { ++aiAttackMarkClears; }
  void setBridgeBlownFlag(int16_t value) override { bridgeBlownFlags.push_back(value); }
  void executeAttackMatrixEntry(int16_t start) override { attackEntries.push_back(start); }

  int16_t moving = 0;
  int16_t turnOpen = 0;
  int aiAttackMarkClears = 0;
  std::vector<int16_t> bridgeBlownFlags;
  std::vector<int16_t> attackEntries;
};

// Sound effects recorded in the order asked. Installed for its lifetime.
class RecordingSound : public SoundServices {
public:
  struct BridgeSound {
    bool build = false;
    bool bridgeBlown = false;
    bool operator==(const BridgeSound&) const = default;
  };

  RecordingSound() { installSoundServices(this); }
  ~RecordingSound() override { installSoundServices(nullptr); }
  RecordingSound(const RecordingSound&) = delete;
  RecordingSound& operator=(const RecordingSound&) = delete;

  void playBridgeSound(bool build, bool bridgeBlown) override { bridgeSounds.push_back({build, bridgeBlown}); }
  void startMoveSound(int16_t sound) override { moveSounds.push_back(sound); }
  void stopMoveSound() override { ++moveSoundStops; }

  std::vector<BridgeSound> bridgeSounds;
  std::vector<int16_t> moveSounds;
  int moveSoundStops = 0;
};

// A session that counts the turn-state saves. Installed for its lifetime.
class RecordingSession : public SessionServices {
public:
  RecordingSession() { installSessionServices(this); }
  ~RecordingSession() override { installSessionServices(nullptr); }
  RecordingSession(const RecordingSession&) = delete;
  RecordingSession& operator=(const RecordingSession&) = delete;

  void saveTurnEndState() override { ++turnEndSaves; }

  int turnEndSaves = 0;
};

}  // namespace vostrel::test
