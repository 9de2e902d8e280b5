#pragma once

#include <cstdint>

#include "rules/installed_service.h"
#include "rules/turns/turn_sequence.h"

namespace vostrel {

struct StackMoveRecord;
struct BombardRecord;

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
  // Works out the battle panel's own values of the current battle record.
  virtual void computeBattlePanelValues() = 0;
  // The transport chosen on the placement panel's "Use" row: 3 ships, 2
  // trains, 1 trucks; -1 none.
  virtual int16_t activeUseOption() const = 0;
  // 1 when captures by the side to move make a country surrender and a
  // player must confirm them; then openCapturePanel lists them.
  virtual int16_t collectSurrenderCaptures() = 0;
  virtual void openCapturePanel() = 0;
  // 1 when a drop zone or reinforcement entry of the side to move is still to
  // be placed by a player; then openDropZonePanel shows them.
  virtual int16_t collectDropZonesToPlace() = 0;
  virtual void openDropZonePanel(int16_t flag) = 0;
  // Whether the drop-zone panel is open: it keeps the target-hex mark for itself.
  virtual bool isDropZonePanelOpen() const = 0;
  // The in-game panel mode (6 the replacement panel, 7 the transport panel,
  // other values another panel or none) and that panel's chosen button (0-2).
  virtual int16_t gamePanelMode() const = 0;
  virtual int16_t gamePanelChoice() const = 0;
  // 1 when the unit stands on a placed drop zone of its formation and lands
  // there (move state, operation points, hex ownership, stacks and sighting
  // set); 0 otherwise, and always for a unit in transit.
  virtual int16_t landUnitAtDropZone(int16_t unit) = 0;
  // The game screen mode the panels switch on (kScreenMode*).
  virtual void setGameScreenMode(int16_t mode) = 0;
  // Sets up and opens the in-game main screen for a person's turn.
  virtual void openMainScreen() = 0;
  // The combat display shows its battle as resolved.
  virtual void markBattleResolved() = 0;
  // Keeps a copy of the fire, scrolls its target hex into view and shows its
  // dice in the die-roll popup for a while.
  virtual void showDieRollPopup(const BombardRecord& record) = 0;
  // Draws a shown fire beside the battle panel: the hexes around its first
  // target, what was hit, the dice and the to-hit numbers.
  virtual void drawFireDisplay(const BombardRecord& record) = 0;
  // Enables the battle panel's commit-all button when an eligible attacker is not committed.
  virtual void refreshBattleCommitButton() = 0;
  // Draws the battle panel from the current battle record.
  virtual void drawBattlePanel() = 0;
  // Opens the battle set-up panel with its attacker-slot buttons reset.
  virtual void openBattlePanel() = 0;
  // The unit under the pointer in the stack panel, -1 none; `moving` tells
  // whether it moves with the selection.
  virtual int16_t stackPanelUnitAt(int32_t x, int32_t y, int16_t& moving) const = 0;
  // The same in the stack panel's battle layout; `slot` is its panel slot.
  virtual int16_t battleStackPanelUnitAt(int32_t x, int32_t y, int16_t& moving, int16_t& slot) const = 0;
  // Closes the unit finder when it is open.
  virtual void closeUnitFinder() = 0;
  // Opens the replay panel with its five buttons.
  virtual void openReplayPanel() = 0;
  // Opens the panel of run buttons that stands in for the main screen's
  // controls while the computer plays its turn.
  virtual void openComputerTurnPanel() = 0;
  // Ends the side's turn: the hand-over save, the units ordered off the map
  // leave, and the turn passes on.
  virtual void handOffTurn() = 0;
  // Takes the die-roll popup off the map.
  virtual void eraseDieRollPopup() = 0;
  // Draws the replay's status box from the replay state: its status line
  // and the losses counted so far.
  virtual void drawReplayStatusBox() = 0;
};

// Game screen modes: nothing served (no game on the screen), play on the map
// with the main panels, the drop-zone panel, the capture panel, a replay
// running, a computer turn, the scenario editor.
inline constexpr int16_t kScreenModeIdle = 1;
inline constexpr int16_t kScreenModeOnMap = 2;
inline constexpr int16_t kScreenModeDropZones = 3;
inline constexpr int16_t kScreenModeCaptures = 4;
inline constexpr int16_t kScreenModeReplay = 5;
inline constexpr int16_t kScreenModeComputerTurn = 6;
inline constexpr int16_t kScreenModeEditor = 7;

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
  void computeBattlePanelValues() override {}
  int16_t activeUseOption() const override { return -1; }
  int16_t collectSurrenderCaptures() override { return 0; }
  void openCapturePanel() override {}
  int16_t collectDropZonesToPlace() override { return 0; }
  void openDropZonePanel(int16_t) override {}
  bool isDropZonePanelOpen() const override { return false; }
  int16_t gamePanelMode() const override { return 0; }
  int16_t gamePanelChoice() const override { return 0; }
  // Drop zones are chosen on screen: without one no zone is placed.
  int16_t landUnitAtDropZone(int16_t) override { return 0; }
  void setGameScreenMode(int16_t) override {}
  void openMainScreen() override {}
  void markBattleResolved() override {}
  void showDieRollPopup(const BombardRecord&) override {}
  void drawFireDisplay(const BombardRecord&) override {}
  void refreshBattleCommitButton() override {}
  void drawBattlePanel() override {}
  void openBattlePanel() override {}
  int16_t stackPanelUnitAt(int32_t, int32_t, int16_t&) const override { return -1; }
  int16_t battleStackPanelUnitAt(int32_t, int32_t, int16_t&, int16_t&) const override { return -1; }
  void closeUnitFinder() override {}
  void openReplayPanel() override {}
  void openComputerTurnPanel() override {}
  // Without the screens the turn passes on at once.
  void handOffTurn() override { endPlayerTurn(); }
  void eraseDieRollPopup() override {}
  void drawReplayStatusBox() override {}
};

inline GamePanelServices& gamePanels() { return installedService<GamePanelServices, HeadlessGamePanels>().get(); }
// Null puts the headless one back.
inline void installGamePanels(GamePanelServices* services) { installedService<GamePanelServices, HeadlessGamePanels>().install(services); }

}  // namespace vostrel
