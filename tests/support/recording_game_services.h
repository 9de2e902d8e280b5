/*
 * Replaces the services through which the rules reach screen, panels, computer opponent, sound and
 * session with objects a test can read and steer. Each constructor registers its object and each
 * destructor registers null, so a test creates the object before running the rules and keeps at
 * most one of a kind alive. Requests typically end up in counters or in lists that keep their
 * order; questions are answered from public fields that the test sets beforehand.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "rules/computer_opponent_services.h"
#include "rules/records/bombard_record.h"
#include "rules/game_panel_services.h"
#include "rules/screen_services.h"
#include "rules/session_services.h"
#include "rules/sound_services.h"

namespace vostrel::test {

// A screen that counts what the rules ask of it. Installed for its lifetime.
class RecordingScreen : public ScreenServices {
public:
  RecordingScreen() { installScreenServices(this); }
  // Null goes in rather than whatever was installed before, so a second object of the same kind,
  // once destroyed, would leave the first one uninstalled.
  ~RecordingScreen() override { installScreenServices(nullptr); }
  RecordingScreen(const RecordingScreen&) = delete;
  RecordingScreen& operator=(const RecordingScreen&) = delete;

  void invalidateScreen() override { ++screenInvalidations; }
  void qvgsSetCursorPos(int32_t x, int32_t y) override { cursorPositions.push_back({x, y}); }
  void requestScreen(int32_t screen) override { requestedScreens.push_back(screen); }
  void closeScreen() override { ++screenCloses; }
  void fillWorkPictureWithBackground(int32_t picture) override { filledWorkPictures.push_back(picture); }
  void drawLoadProgressBar(int32_t percent) override { progressBar.push_back(percent); }
  // The second argument is dropped; a test sees just the mode.
  void setPointerMode(int32_t mode, int32_t) override { pointerModes.push_back(mode); }

  struct Position {
    int32_t x;
    int32_t y;
    // Lets a test compare the whole cursorPositions list with an expected one, x and y both
    // counting.
    bool operator==(const Position&) const = default;
  };

  int screenInvalidations = 0;
  std::vector<Position> cursorPositions;
  std::vector<int32_t> requestedScreens;
  int screenCloses = 0;
  std::vector<int32_t> filledWorkPictures;
  std::vector<int32_t> progressBar;
  std::vector<int32_t> pointerModes;
};

// Panels that record what the rules ask of them. Installed for their lifetime.
class RecordingGamePanels : public GamePanelServices {
public:
  RecordingGamePanels() { installGamePanels(this); }
  ~RecordingGamePanels() override { installGamePanels(nullptr); }
  RecordingGamePanels(const RecordingGamePanels&) = delete;
  RecordingGamePanels& operator=(const RecordingGamePanels&) = delete;

  // Keeps the action alone; the flag that comes with it is not recorded.
  void showActionIndicator(int16_t action, bool) override { actionsShown.push_back(action); }
  void clearBattlePanelBox() override { ++battlePanelBoxClears; }
  void clearStripAboveBattlePanel() override { ++stripClears; }
  void fillContactMarkBox() override { ++contactBoxFills; }
  PanelAreaSlot getPanelAreaSlot() const override { return panelAreaSlot; }
  void resetPanelFormationSelection() override { ++formationSelectionResets; }
  // Keeps just whether a record came, not the pointer, so the list stays usable after the record
  // is gone. A null record adds false.
  void setPanelStackMove(const StackMoveRecord* record) override { panelStackMoves.push_back(record != nullptr); }
  void refreshSideButtons() override { ++sideButtonRefreshes; }
  // Changes state as well as recording: getPanelAreaSlot returns the new slot, marked current,
  // from here on, while areaSlotsSet keeps each call. Setting 2 and then 5 leaves slot 5 and the
  // list 2, 5.
  void setPanelAreaSlot(uint8_t slot) override {
    panelAreaSlot.slot = slot;
    panelAreaSlot.isCurrent = true;
    areaSlotsSet.push_back(slot);
  }
  void markRefitButtonStale() override { ++refitButtonStaleMarks; }
  void refreshOpenUnitFinder() override { ++unitFinderRefreshes; }
  void requestMainButtonsRecount() override { ++mainButtonsRecounts; }
  void markAssetButtonStale() override { ++assetButtonStaleMarks; }
  void computeBattlePanelValues() override { ++battlePanelValueRecomputes; }
  int16_t activeUseOption() const override { return useOption; }
  // Answers the same number on every call until the test changes the field; collecting uses
  // nothing up.
  int16_t collectSurrenderCaptures() override { return surrenderCapturesPending; }
  void openCapturePanel() override { screenSteps.push_back("capture panel"); }
  int16_t collectDropZonesToPlace() override { return dropZonesPending; }
  // The result is whatever the test put in dropZoneLandingResult, whichever unit lands.
  // dropZonesPending does not go down with a landing, so a test that needs it to must lower it
  // itself.
  int16_t landUnitAtDropZone(int16_t unit) override {
    dropZoneLandings.push_back(unit);
    return dropZoneLandingResult;
  }
  // Shares screenSteps with the capture panel, screen mode and main screen calls, so that their
  // order among each other can be checked. A flag of 1 adds "drop-zone panel 1", and a test has to
  // match that wording exactly.
  void openDropZonePanel(int16_t flag) override { screenSteps.push_back("drop-zone panel " + std::to_string(flag)); }
  bool isDropZonePanelOpen() const override { return dropZonePanelOpen; }
  int16_t gamePanelMode() const override { return panelMode; }
  int16_t gamePanelChoice() const override { return panelChoice; }
  void setGameScreenMode(int16_t mode) override { screenSteps.push_back("screen mode " + std::to_string(mode)); }
  void openMainScreen() override { screenSteps.push_back("main screen"); }
  void markBattleResolved() override { ++battleResolvedMarks; }
  // The list holds a copy, so later changes to the caller's record do not reach it.
  void showDieRollPopup(const BombardRecord& record) override { dieRollPopups.push_back(record); }
  void drawFireDisplay(const BombardRecord& record) override { fireDisplays.push_back(record); }
  void refreshBattleCommitButton() override { ++battleCommitButtonRefreshes; }
  void drawBattlePanel() override { ++battlePanelDraws; }
  void openBattlePanel() override { ++battlePanelOpenings; }
  // Ignores the position: the test names the unit in unitUnderPointer instead of working out panel
  // coordinates. moving becomes 1 even when the answer is -1.
  int16_t stackPanelUnitAt(int32_t, int32_t, int16_t& moving) const override {
    moving = 1;
    return unitUnderPointer;
  }
  // Answers from a field of its own, so a test can have the two layouts show different units. slot
  // is 0 for every position.
  int16_t battleStackPanelUnitAt(int32_t, int32_t, int16_t& moving, int16_t& slot) const override {
    moving = 1;
    slot = 0;
    return battleUnitUnderPointer;
  }

  std::vector<int16_t> actionsShown;
  int battlePanelBoxClears = 0;
  int stripClears = 0;
  int contactBoxFills = 0;
  // Doubles as input and result: a test may preset it to choose the slot the rules find, and
  // setPanelAreaSlot overwrites it.
  PanelAreaSlot panelAreaSlot;
  int formationSelectionResets = 0;
  std::vector<bool> panelStackMoves;  // whether a record was given
  int sideButtonRefreshes = 0;
  std::vector<uint8_t> areaSlotsSet;
  int refitButtonStaleMarks = 0;
  int unitFinderRefreshes = 0;
  int mainButtonsRecounts = 0;
  int assetButtonStaleMarks = 0;
  int battlePanelValueRecomputes = 0;
  int16_t useOption = -1;
  int16_t surrenderCapturesPending = 0;
  int16_t dropZonesPending = 0;
  std::vector<int16_t> dropZoneLandings;
  int16_t dropZoneLandingResult = 0;
  bool dropZonePanelOpen = false;
  int16_t panelMode = 0;    // 6 replacement panel, 7 transport panel
  int16_t panelChoice = 0;  // the open panel's chosen button
  std::vector<std::string> screenSteps;  // panels opened and screen modes set, in order
  int battleResolvedMarks = 0;
  std::vector<BombardRecord> dieRollPopups;
  std::vector<BombardRecord> fireDisplays;
  int battleCommitButtonRefreshes = 0;
  int battlePanelDraws = 0;
  int battlePanelOpenings = 0;
  // What the stack panel and its battle layout show under the pointer.
  int16_t unitUnderPointer = -1;
  int16_t battleUnitUnderPointer = -1;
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
  // Counts the start and nothing more; moving and turnOpen stay as the test set them.
  void startComputerTurn() override { ++computerTurnStarts; }
  int16_t aiRunMode() const override { return runMode; }
  // Feeds aiRunMode, so the rules read back what they set. Only the last mode survives, unlike the
  // delays, which are all kept.
  void setAiRunMode(int16_t mode) override { runMode = mode; }
  void setAiDelay(int16_t ticks) override { delays.push_back(ticks); }
  // Answers 1 or 0 from enemyHeldObjectives, and a non-zero negate turns the answer round. With
  // only objective 3 in the list, (3, 0) gives 1, (3, 1) gives 0 and (5, 1) gives 1.
  int16_t isObjectiveEnemyHeld(int16_t objective, int16_t negate) const override {
    // -1 gives 0 before negate is looked at, so it counts neither as held nor, when negated, as
    // not held.
    if (objective == -1) return 0;
    bool held = false;
    for (int16_t index : enemyHeldObjectives) held = held || index == objective;
    // Comparing two bools with != is an exclusive or; negate is turned into a bool first, so
    // values other than 1 work too.
    return static_cast<int16_t>(held != (negate != 0));
  }

  int16_t moving = 0;
  int16_t turnOpen = 0;
  int aiAttackMarkClears = 0;
  std::vector<int16_t> bridgeBlownFlags;
  std::vector<int16_t> attackEntries;
  int computerTurnStarts = 0;
  int16_t runMode = 0;
  std::vector<int16_t> delays;
  std::vector<int16_t> enemyHeldObjectives;  // the objectives the enemy of the side to move holds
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
  // Stops are counted apart from moveSounds, so where a stop fell among the starts is not kept.
  void stopMoveSound() override { ++moveSoundStops; }
  void playBombardSound(int16_t hits) override { bombardSounds.push_back(hits); }
  void playBattleSound() override { ++battleSounds; }

  std::vector<BridgeSound> bridgeSounds;
  std::vector<int16_t> moveSounds;
  int moveSoundStops = 0;
  std::vector<int16_t> bombardSounds;
  int battleSounds = 0;
};

// A session that counts the turn-state saves. Installed for its lifetime.
class RecordingSession : public SessionServices {
public:
  RecordingSession() { installSessionServices(this); }
  ~RecordingSession() override { installSessionServices(nullptr); }
  RecordingSession(const RecordingSession&) = delete;
  RecordingSession& operator=(const RecordingSession&) = delete;

  // Counts the request without writing anything, so ending a turn in a test leaves no saved state
  // behind.
  void saveTurnEndState() override { ++turnEndSaves; }

  int turnEndSaves = 0;
};

}  // namespace vostrel::test
