#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/records/record_constants.h"

namespace vostrel::autoplay {

// The end-of-game screen; the game is over once the rules ask for it.
inline constexpr int32_t kEndOfGameScreen = 123;

// Who gives a side's orders.
enum class SideControl : uint8_t {
  script,    // the plain play of side_turn_actions.h
  computer,  // the computer opponent, tick by tick
  passive,   // no orders at all: the side hands over at once
};

// "script", "computer" or "passive".
const char* sideControlName(SideControl control);

// Who plays the game: the rules see a computer-played side by its computer
// level; a scripted or passive side is a person's to them.
struct GameSetup {
  SideControl axis = SideControl::script;
  SideControl allied = SideControl::script;
  int16_t computerLevel = 1;  // of the computer-played sides, 1 to 4
  // With the computer on both sides: this many of its test games, one after
  // another from one start save, each result written to the results file.
  int testGames = 0;

  SideControl controlOf(int16_t side) const { return side == kSideAllied ? allied : axis; }
};

// A formation of a computer side and the operation it was given for its turn.
struct FormationOperation {
  std::string formation;
  std::string operation;
};

// What a computer side's turn spent: its placements by kind, the units that
// gained a step and the delay detachments it laid.
struct ComputerAssetsSpent {
  int airStrikes = 0;
  int interdictions = 0;
  int minefields = 0;
  int strongPoints = 0;
  int replacements = 0;
  int detachments = 0;
};

// What one side turn of the played game did, with the score after it.
struct SideTurnReport {
  int16_t turn = 0;
  int16_t side = 0;
  SideControl control = SideControl::script;
  // The stacks the script moved; of a computer side, its units that stand
  // on another hex at the end of its turn.
  int moves = 0;
  // The battles resolved; of a computer side, those of its battle orders
  // that the rules carried out while its turn was open, and its fires
  // (bombardment orders) with them.
  int battles = 0;
  int fires = 0;
  // A computer side's turn: the ticks it took to hand over, and each of its
  // formations with an operation, in formation order.
  int ticks = 0;
  std::vector<FormationOperation> operations;
  // A computer side's turn: the objectives it took, by name, in list order,
  // and the assets it spent.
  std::vector<std::string> objectivesTaken;
  ComputerAssetsSpent assets;
  // A computer side's turn: the cards it played, in order, each its name and
  // its type in brackets.
  std::vector<std::string> cards;
  bool handedOver = true;  // false: the computer's turn never handed over
  uint16_t axisTotal = 0;
  uint16_t alliedTotal = 0;
};

// The most ticks one computer turn may take: one that takes more is a fault
// of the computer, and the game stops there.
inline constexpr int kMaxComputerTurnTicks = 200000;

// What the test games ended with.
struct TestGameTally {
  int games = 0;  // the games played to their end
  int axisWins = 0;
  int alliedWins = 0;
  int draws = 0;
  int32_t averageMargin = 0;
};

// How the game ended.
struct GameOutcome {
  bool loaded = true;     // false when the save to resume from does not load
  bool finished = false;  // the end-of-game screen was asked for
  int sideTurns = 0;
  int16_t finalTurn = 0;  // the turn of the last side turn played
  int32_t actualMargin = 0;
  std::string resultText;  // the final score sentence of that margin
  // A computer turn did not hand over within kMaxComputerTurnTicks ticks, or
  // its turn was not opened or was closed without a hand-over.
  bool computerTurnHung = false;
  TestGameTally testGames;  // with test games: finished once they all ended
};

// Where a caller looks in on each side turn, given its turn and side.
struct SideTurnHooks {
  // The side's phase has opened; its first order comes next.
  std::function<void(int16_t turn, int16_t side)> beforeOrders = nullptr;
  // The side's orders are done and the selection cleared; the hand-over comes next.
  std::function<void(int16_t turn, int16_t side)> beforeHandOver = nullptr;
  // The turn has been handed over.
  std::function<void(const SideTurnReport&)> afterSideTurn = nullptr;
  // A computer side's tick has run its step, which took `seconds`.
  std::function<void(double seconds)> computerTickTimed = nullptr;
};

// Loads a scenario written by the kit's demo battle into the data set: the
// battle folder <gameFolder>/Scenarios/<demo battle> and, when
// `scenarioFolder` is not empty, its scenario sub-folder of that name.
// False with the loader's message in `failure` when it does not load.
bool loadDemoScenario(const std::string& gameFolder, const std::string& scenarioFolder, std::string& failure);

// Plays the loaded scenario to its end with both sides driven by code, as
// `setup` has them played. The dice take their seed from `seed` with the
// turn and side at each turn's start and hand-over (and the test game's
// number in test games), so that the same seed plays the same game.
// The hooks are called on each side turn. Stops after `sideTurnLimit` side
// turns (of all test games together) when the game has not ended by then.
// Each hand-over first saves the game as "TempSave" (kind 3), after the
// beforeHandOver hook; the saved-game files and the panels' hand-over are
// installed while it plays. A computer side's turn is played by whatever
// computerOpponent() is installed: the caller installs the computer player.
GameOutcome playWholeGame(uint32_t seed, const SideTurnHooks& hooks, int sideTurnLimit = 200,
                          const GameSetup& setup = {});

// The name and kind of the save taken at every hand-over.
inline constexpr const char* kHandOverSaveName = "TempSave";
inline constexpr int16_t kHandOverSaveKind = 3;

// Continues a game of `seed` from a save taken at a hand-over (a save of
// `saveName` and `kind` over the loaded scenario): the hand-over is made as
// the uninterrupted game made it and the game is played on to its end.
// `sideTurnLimit` counts the side turns played from the save; the resumed
// side turn counts as one. loaded and finished are false when the save does
// not load. The dice need not have been seeded before: a fresh process
// resumes as the process that played on. `setup` is the one the game was
// played with (without test games); a computer side's turn that the save
// was taken in is closed after the hand-over as the computer closed it.
GameOutcome resumeWholeGame(uint32_t seed, const std::string& saveName, int16_t kind, const SideTurnHooks& hooks,
                            int sideTurnLimit = 200, const GameSetup& setup = {});

}  // namespace vostrel::autoplay
