#pragma once

#include <cstdint>
#include <optional>

#include "rules/installed_service.h"

namespace vostrel {

// What the map's attack-matrix overlay reads of the computer's entry aimed at
// a hex.
struct AttackTargetView {
  int16_t resultColumn = 0;  // the combat table whose odds names the odds column is read in
  uint8_t odds = 0;          // the odds column the planned attack reaches
  uint16_t word1 = 0;        // bits 3-5 and 6-8: the two die faces 1-6 shown; bit 9: shown in bright green
};

// What the map's fire-matrix overlay reads of the computer's indirect-fire
// entry for a hex.
struct FireTargetView {
  int16_t value = 0;  // the symbol 1-6 shown, 0 none
  int16_t count = 0;
  int16_t cost = 0;
};

// The run mode that waits for the panel (see aiRunMode).
inline constexpr int16_t kRunModeWait = 0;

// Two computer sides under fast animation play without the pauses meant for
// a watching player.
bool computerPausesSkipped();
// The computer-turn panel in place of the main screen's controls, with the
// top bar and the side panels shown afresh.
void showComputerTurnPanel();

// What the rules ask of the computer opponent.
class ComputerOpponentServices {
public:
  virtual ~ComputerOpponentServices() = default;

  // 1 from the start of the computer's turn until its end.
  virtual int16_t isComputerMoving() const = 0;
  // 1 while a computer turn is open.
  virtual int16_t isComputerTurnOpen() const = 0;
  // Clears the marks of the units the computer wants in its next attack.
  virtual void clearAiAttackMarks() = 0;
  // Whether the computer can work out its targets for the map's fire and
  // attack views at all; their buttons and keys wait for it.
  virtual bool offersTargetViews() const = 0;
  // Work out the computer's indirect-fire and attack targets of the side to
  // move, for the map's overlays; 1 when a matrix was built.
  virtual int16_t buildFireMatrix(int16_t wholeSide) = 0;
  virtual int16_t buildAttackMatrix(int16_t wholeSide, int16_t onlyCountry, uint8_t probeSearch,
                                    uint8_t softTargets) = 0;
  // A click on the map while one of those overlays is shown makes the hex
  // its shown target; 1 when the hex has an entry in the matrix.
  virtual int16_t selectAttackMatrixTarget(int16_t column, int16_t row) = 0;
  virtual int16_t selectFireMatrixTarget(int16_t column, int16_t row) = 0;
  // The matrices' entries aimed at the hex, for the map's overlays.
  virtual std::optional<AttackTargetView> findAttackMatrixEntry(int16_t column, int16_t row) const = 0;
  virtual std::optional<FireTargetView> findFireMatrixEntry(int16_t column, int16_t row) const = 0;
  // Tells the computer that a bridge was blown in reaction to the current move.
  virtual void setBridgeBlownFlag(int16_t value) = 0;
  // Continues the computer's attack sequence at `start` once a move it armed has ended.
  virtual void executeAttackMatrixEntry(int16_t start) = 0;
  // Opens the computer's turn for the side to move; it plays on the following
  // ticks and hands the turn off at its end.
  virtual void startComputerTurn() = 0;
  // Closes an open computer turn before its end (the player leaves it).
  virtual void endComputerTurn(int16_t flag, int16_t value) = 0;
  // The run mode: 0 wait for the panel, 1 run, 2 single step, 3 run to the
  // next fire or battle, 4 run to the next battle.
  virtual int16_t aiRunMode() const = 0;
  virtual void setAiRunMode(int16_t mode) = 0;
  // Pauses the computer's turn for `ticks` ticks before it acts again.
  virtual void setAiDelay(int16_t ticks) = 0;
  // 1 while a run mode is set and the computer's turn has not reached its end.
  virtual int16_t isAiRunning() const = 0;
  // One step of the computer's open turn, on the tick.
  virtual void aiTick() = 0;
  // 1 when the objective's hex is held by the enemy of the side to move (with
  // negate: when it is not); 0 for an objective of -1 or one naming nothing.
  virtual int16_t isObjectiveEnemyHeld(int16_t objective, int16_t negate) const = 0;
};

// The stand-in until the computer opponent is written: it makes no moves,
// but a computer-played side still gets its turn, with the computer-turn
// panel, and passes it on once a run button is pressed (at once when both
// sides are computer-played), so that a game against the computer goes on.
class AbsentComputerOpponent : public ComputerOpponentServices {
public:
  int16_t isComputerMoving() const override { return turnOpen_; }
  int16_t isComputerTurnOpen() const override { return turnOpen_; }
  void clearAiAttackMarks() override {}
  // Without a computer opponent there are no targets to show.
  bool offersTargetViews() const override { return false; }
  int16_t buildFireMatrix(int16_t) override { return 0; }
  int16_t buildAttackMatrix(int16_t, int16_t, uint8_t, uint8_t) override { return 0; }
  int16_t selectAttackMatrixTarget(int16_t, int16_t) override { return 0; }
  int16_t selectFireMatrixTarget(int16_t, int16_t) override { return 0; }
  std::optional<AttackTargetView> findAttackMatrixEntry(int16_t, int16_t) const override { return std::nullopt; }
  std::optional<FireTargetView> findFireMatrixEntry(int16_t, int16_t) const override { return std::nullopt; }
  void setBridgeBlownFlag(int16_t) override {}
  void executeAttackMatrixEntry(int16_t) override {}
  void startComputerTurn() override;
  void endComputerTurn(int16_t, int16_t) override { turnOpen_ = 0; }
  int16_t aiRunMode() const override { return runMode_; }
  void setAiRunMode(int16_t mode) override { runMode_ = mode; }
  void setAiDelay(int16_t ticks) override;
  // A closed turn is the stand-in's final state.
  int16_t isAiRunning() const override { return static_cast<int16_t>(runMode_ != 0 && turnOpen_ != 0); }
  void aiTick() override;
  int16_t isObjectiveEnemyHeld(int16_t objective, int16_t negate) const override;

private:
  int16_t turnOpen_ = 0;
  int16_t runMode_ = 0;
  int16_t pauseCounter_ = 0;  // ticks left before the turn may be passed on
};

inline ComputerOpponentServices& computerOpponent() { return installedService<ComputerOpponentServices, AbsentComputerOpponent>().get(); }
// Null puts the headless one back.
inline void installComputerOpponent(ComputerOpponentServices* services) { installedService<ComputerOpponentServices, AbsentComputerOpponent>().install(services); }

}  // namespace vostrel
