/*
 * Test doubles for the interfaces through which the rules reach the screen, the panels, the
 * computer opponent, sound, the session and the game-start display. Constructing one installs it;
 * calls from the rules then land in public counters and vectors that a test reads back, while the
 * answers come mostly from public fields that the test sets beforehand. Destruction installs null
 * rather than whatever stood there before, so two doubles of one kind must not overlap: the first
 * to go would leave the other uninstalled. Order is kept within a single vector, not between
 * vectors or counters.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "rules/computer_opponent_services.h"
#include "rules/front_end_services.h"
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
  ~RecordingScreen() override { installScreenServices(nullptr); }
  // The installed pointer is this object's address. A copy would not be the installed object, yet
  // its destructor would still uninstall the original, so copying is ruled out here and in the
  // other doubles.
  RecordingScreen(const RecordingScreen&) = delete;
  RecordingScreen& operator=(const RecordingScreen&) = delete;

  void invalidateScreen() override { ++screenInvalidations; }
  void qvgsSetCursorPos(int32_t x, int32_t y) override { cursorPositions.push_back({x, y}); }
  void requestScreen(int32_t screen) override { requestedScreens.push_back(screen); }
  // A screen is available unless it is listed: with missingScreens holding only 4, screen 4 is
  // denied and 5 is allowed, and an empty list denies nothing. requestScreen does not consult the
  // list, so a request for a missing screen is recorded all the same.
  bool isScreenAvailable(int32_t screen) const override {
    return std::find(missingScreens.begin(), missingScreens.end(), screen) == missingScreens.end();
  }
  void closeScreen() override { ++screenCloses; }
  void fillWorkPictureWithBackground(int32_t picture) override { filledWorkPictures.push_back(picture); }
  void drawLoadProgressBar(int32_t percent) override { progressBar.push_back(percent); }
  // Only the mode is kept; a test cannot see the second argument here.
  void setPointerMode(int32_t mode, int32_t) override { pointerModes.push_back(mode); }
  void setPromptKind(int32_t kind, int32_t reason) override { prompts.push_back({kind, reason}); }
  void clearScreenPicture() override { ++screenPictureClears; }
  void clearControlMarks() override { ++controlMarkClears; }
  void redrawScreenControls(bool lock) override { controlRedraws.push_back(lock); }

  // Filled by position in setPromptKind, so swapping the two fields would still compile but
  // exchange their values. The defaulted comparison lets a test compare the whole prompts vector
  // with an expected list.
  struct Prompt {
    int32_t kind;
    int32_t reason;
    bool operator==(const Prompt&) const = default;
  };

  struct Position {
    int32_t x;
    int32_t y;
    bool operator==(const Position&) const = default;
  };

  int screenInvalidations = 0;
  std::vector<Position> cursorPositions;
  std::vector<int32_t> requestedScreens;
  std::vector<int32_t> missingScreens;  // screens isScreenAvailable denies
  int screenCloses = 0;
  std::vector<int32_t> filledWorkPictures;
  std::vector<int32_t> progressBar;
  std::vector<int32_t> pointerModes;
  std::vector<Prompt> prompts;
  int screenPictureClears = 0;
  int controlMarkClears = 0;
  std::vector<bool> controlRedraws;  // the lock argument of each redraw of the controls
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
  // Notes only whether the pointer was null. The record is neither read nor kept, so it may go
  // away as soon as the call returns.
  void setPanelStackMove(const StackMoveRecord* record) override { panelStackMoves.push_back(record != nullptr); }
  void refreshSideButtons() override { ++sideButtonRefreshes; }
  // Updates the state that getPanelAreaSlot answers and also logs the call. After slots 2 and then
  // 5 the current slot is 5 and areaSlotsSet holds 2, 5. No method here turns isCurrent off again;
  // a test has to do that itself.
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
  // The pending number is not used up by asking: each call gives the same answer until the test
  // changes the field. collectDropZonesToPlace works the same way.
  int16_t collectSurrenderCaptures() override { return surrenderCapturesPending; }
  void openCapturePanel() override { screenSteps.push_back("capture panel"); }
  int16_t collectDropZonesToPlace() override { return dropZonesPending; }
  // Logs the unit and gives the preset result, whichever unit it is. dropZonesPending stays as it
  // was, so a test that needs the number to fall after a landing must lower it.
  int16_t landUnitAtDropZone(int16_t unit) override {
    dropZoneLandings.push_back(unit);
    return dropZoneLandingResult;
  }
  // The flag becomes part of the step's text, so a flag of 1 is logged as "drop-zone panel 1", and
  // tests that compare steps depend on this exact wording. Opening the panel does not set
  // dropZonePanelOpen.
  void openDropZonePanel(int16_t flag) override { screenSteps.push_back("drop-zone panel " + std::to_string(flag)); }
  bool isDropZonePanelOpen() const override { return dropZonePanelOpen; }
  int16_t gamePanelMode() const override { return panelMode; }
  int16_t gamePanelChoice() const override { return panelChoice; }
  // Logged as text, for example "screen mode 3" for mode 3. panelMode is a separate field and
  // keeps its value.
  void setGameScreenMode(int16_t mode) override { screenSteps.push_back("screen mode " + std::to_string(mode)); }
  void openMainScreen() override { screenSteps.push_back("main screen"); }
  void markBattleResolved() override { ++battleResolvedMarks; }
  // The vector stores a copy, so later changes to the caller's record do not alter what was
  // logged.
  void showDieRollPopup(const BombardRecord& record) override { dieRollPopups.push_back(record); }
  void drawFireDisplay(const BombardRecord& record) override { fireDisplays.push_back(record); }
  void refreshBattleCommitButton() override { ++battleCommitButtonRefreshes; }
  void drawBattlePanel() override { ++battlePanelDraws; }
  void openBattlePanel() override { ++battlePanelOpenings; }
  // The coordinates are ignored: the unit is whatever the test put in unitUnderPointer. moving is
  // set to 1 even when that unit is -1, so a caller has to judge by the returned unit.
  int16_t stackPanelUnitAt(int32_t, int32_t, int16_t& moving) const override {
    moving = 1;
    return unitUnderPointer;
  }
  // Answers from its own field, so a test can give the battle layout a different unit from the
  // ordinary stack panel. The slot reported is 0 in every case.
  int16_t battleStackPanelUnitAt(int32_t, int32_t, int16_t& moving, int16_t& slot) const override {
    moving = 1;
    slot = 0;
    return battleUnitUnderPointer;
  }
  void closeUnitFinder() override { ++unitFinderCloses; }
  void openReplayPanel() override { screenSteps.push_back("replay panel"); }
  void openComputerTurnPanel() override { screenSteps.push_back("computer-turn panel"); }
  void handOffTurn() override { screenSteps.push_back("hand off"); }
  void eraseDieRollPopup() override { ++dieRollPopupErasures; }
  void drawReplayStatusBox() override { ++replayStatusDraws; }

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
  int battlePanelValueRecomputes = 0;
  int16_t useOption = -1;
  int16_t surrenderCapturesPending = 0;
  int16_t dropZonesPending = 0;
  std::vector<int16_t> dropZoneLandings;
  int16_t dropZoneLandingResult = 0;
  bool dropZonePanelOpen = false;
  int16_t panelMode = 0;    // 6 replacement panel, 7 transport panel
  int16_t panelChoice = 0;  // the open panel's chosen button
  // Several methods share this list so that a test can check their order relative to one another.
  // openBattlePanel is not among them: it only raises battlePanelOpenings, which leaves its place
  // in the sequence unseen.
  std::vector<std::string> screenSteps;  // panels opened, screen modes set and turns handed off, in order
  int battleResolvedMarks = 0;
  std::vector<BombardRecord> dieRollPopups;
  std::vector<BombardRecord> fireDisplays;
  int battleCommitButtonRefreshes = 0;
  int battlePanelDraws = 0;
  int battlePanelOpenings = 0;
  // What the stack panel and its battle layout show under the pointer.
  int16_t unitUnderPointer = -1;
  int16_t battleUnitUnderPointer = -1;
  int unitFinderCloses = 0;
  int dieRollPopupErasures = 0;
  int replayStatusDraws = 0;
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
  bool offersTargetViews() const override { return true; }
  // Reports 1 without building anything: fireMatrix holds only what the test puts there, before or
  // after this call.
  int16_t buildFireMatrix(int16_t wholeSide) override {
    fireMatrixBuilds.push_back(wholeSide);
    return 1;
  }
  // Keeps the first two arguments and drops the last two. As with the fire matrix, the answer is 1
  // and the attackMatrix map is left alone.
  int16_t buildAttackMatrix(int16_t wholeSide, int16_t onlyCountry, uint8_t, uint8_t) override {
    attackMatrixBuilds.push_back({wholeSide, onlyCountry});
    return 1;
  }
  // Selection is not checked against attackMatrix, so it answers 1 even for a hex that
  // findAttackMatrixEntry would not find.
  int16_t selectAttackMatrixTarget(int16_t column, int16_t row) override {
    attackMatrixTargets.push_back({column, row});
    return 1;
  }
  int16_t selectFireMatrixTarget(int16_t column, int16_t row) override {
    fireMatrixTargets.push_back({column, row});
    return 1;
  }
  // Looks up the exact pair, column first: an entry stored under {3, 7} is not found by asking for
  // column 7, row 3. The caller gets a copy, or nullopt when there is no entry. find is used
  // because operator[] would insert a default entry and cannot be called on a const map.
  std::optional<AttackTargetView> findAttackMatrixEntry(int16_t column, int16_t row) const override {
    const auto entry = attackMatrix.find({column, row});
    if (entry == attackMatrix.end()) return std::nullopt;
    return entry->second;
  }
  std::optional<FireTargetView> findFireMatrixEntry(int16_t column, int16_t row) const override {
    const auto entry = fireMatrix.find({column, row});
    if (entry == fireMatrix.end()) return std::nullopt;
    return entry->second;
  }
  void setBridgeBlownFlag(int16_t value) override { bridgeBlownFlags.push_back(value); }
  void executeAttackMatrixEntry(int16_t start) override { attackEntries.push_back(start); }
  void startComputerTurn() override { ++computerTurnStarts; }
  void endComputerTurn(int16_t flag, int16_t value) override { computerTurnEnds.push_back({flag, value}); }
  int16_t aiRunMode() const override { return runMode; }
  // Writes the field that aiRunMode reads, so the rules see their own change at once. The latest
  // mode replaces the one the test set, and no history is kept, unlike the delays.
  void setAiRunMode(int16_t mode) override { runMode = mode; }
  void setAiDelay(int16_t ticks) override { delays.push_back(ticks); }
  int16_t isAiRunning() const override { return running; }
  // The hook lets a test change state in the middle of a tick, for instance set running to 0 so
  // that a loop polling isAiRunning can end. The check is needed because calling an empty
  // std::function throws.
  void aiTick() override {
    if (duringAiTick) duringAiTick();
  }
  int16_t isObjectiveEnemyHeld(int16_t objective, int16_t negate) const override {
    // Must come before the negation: -1 gives 0 whatever negate says. Without this line, -1 with
    // negate set would count as "not held" and give 1.
    if (objective == -1) return 0;
    bool held = false;
    for (int16_t index : enemyHeldObjectives) held = held || index == objective;
    // The inequality flips the answer when negate is nonzero. With objectives 2 and 5 held, (2, 0)
    // gives 1, (2, 1) gives 0, (3, 0) gives 0 and (3, 1) gives 1.
    return static_cast<int16_t>(held != (negate != 0));
  }

  int16_t moving = 0;
  // Set by the test alone: startComputerTurn and endComputerTurn are logged but do not change this
  // field, nor moving or running.
  int16_t turnOpen = 0;
  int aiAttackMarkClears = 0;
  std::vector<int16_t> fireMatrixBuilds;                        // wholeSide of each build
  std::vector<std::pair<int16_t, int16_t>> attackMatrixBuilds;  // wholeSide, onlyCountry
  std::vector<std::pair<int16_t, int16_t>> attackMatrixTargets;  // column, row
  std::vector<std::pair<int16_t, int16_t>> fireMatrixTargets;    // column, row
  std::map<std::pair<int16_t, int16_t>, AttackTargetView> attackMatrix;  // by the target's column, row
  std::map<std::pair<int16_t, int16_t>, FireTargetView> fireMatrix;
  std::vector<int16_t> bridgeBlownFlags;
  std::vector<int16_t> attackEntries;
  int computerTurnStarts = 0;
  std::vector<std::pair<int16_t, int16_t>> computerTurnEnds;
  int16_t runMode = 0;
  std::vector<int16_t> delays;
  int16_t running = 0;
  std::function<void()> duringAiTick;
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
  void stopMoveSound() override { ++moveSoundStops; }
  void playBombardSound(int16_t hits) override { bombardSounds.push_back(hits); }
  void playBattleSound() override { ++battleSounds; }
  void playDisembarkSound() override { ++disembarkSounds; }

  // Bridge, move and bombard sounds go to separate lists, so a test can check the order within one
  // kind but not whether a bridge sound came before a move sound.
  std::vector<BridgeSound> bridgeSounds;
  std::vector<int16_t> moveSounds;
  int moveSoundStops = 0;
  std::vector<int16_t> bombardSounds;
  int battleSounds = 0;
  int disembarkSounds = 0;
};

// A session that counts what the rules ask of it; the secure-game check
// answers `secureGameProblem`. Installed for its lifetime.
class RecordingSession : public SessionServices {
public:
  RecordingSession() { installSessionServices(this); }
  ~RecordingSession() override { installSessionServices(nullptr); }
  RecordingSession(const RecordingSession&) = delete;
  RecordingSession& operator=(const RecordingSession&) = delete;

  void saveTurnEndState() override { ++turnEndSaves; }
  // The check is counted before the preset answer is given, and the answer stays the same on
  // repeated calls until the test changes it.
  int16_t checkSecureGame() override {
    ++secureGameChecks;
    return secureGameProblem;
  }
  void refuseReceivedFile() override { ++receivedFileRefusals; }
  void deleteSecureGameFiles() override { ++secureFileDeletions; }
  void setTournamentFileName(const std::string& name) override { tournamentFileNames.push_back(name); }
  // Hands out a reference to the member, so edits a test makes to tournament show through at once,
  // and the reference must not outlive this session.
  const TournamentBlock& tournamentBlock() const override { return tournament; }

  int turnEndSaves = 0;
  int secureGameChecks = 0;
  int16_t secureGameProblem = 0;
  int receivedFileRefusals = 0;
  int secureFileDeletions = 0;
  std::vector<std::string> tournamentFileNames;
  TournamentBlock tournament;
};

// A game-start screen that keeps what the rules hand it. Installed for its lifetime.
class RecordingFrontEnd : public HeadlessFrontEnd {
public:
  // Whatever is not overridden here keeps the behaviour of HeadlessFrontEnd. The three overrides
  // below only record and do not call the base.
  RecordingFrontEnd() { installFrontEnd(this); }
  ~RecordingFrontEnd() override { installFrontEnd(nullptr); }
  RecordingFrontEnd(const RecordingFrontEnd&) = delete;
  RecordingFrontEnd& operator=(const RecordingFrontEnd&) = delete;

  void setScenarioCheckMessage(int16_t kind, const std::string& name, int16_t checkValue) override {
    scenarioChecks.push_back({kind, name, checkValue});
  }
  void setStartScreenPromptPending(int16_t flag) override { promptPendingFlags.push_back(flag); }
  // The second argument is dropped, so two switches to one mode that differ only in it look the
  // same in displayModes.
  void switchDisplayMode(int32_t mode, bool) override { displayModes.push_back(mode); }

  struct ScenarioCheck {
    int16_t kind = 0;
    std::string name;
    int16_t checkValue = 0;
    bool operator==(const ScenarioCheck&) const = default;
  };

  std::vector<ScenarioCheck> scenarioChecks;
  std::vector<int16_t> promptPendingFlags;
  std::vector<int32_t> displayModes;
};

}  // namespace vostrel::test
