#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace vostrel::autoplay {

// The end-of-game screen; the game is over once the rules ask for it.
inline constexpr int32_t kEndOfGameScreen = 123;

// What one side turn of the played game did, with the score after it.
struct SideTurnReport {
  int16_t turn = 0;
  int16_t side = 0;
  int moves = 0;
  int battles = 0;
  uint16_t axisTotal = 0;
  uint16_t alliedTotal = 0;
};

// How the game ended.
struct GameOutcome {
  bool loaded = true;     // false when the save to resume from does not load
  bool finished = false;  // the end-of-game screen was asked for
  int sideTurns = 0;
  int16_t finalTurn = 0;  // the turn of the last side turn played
  int32_t actualMargin = 0;
  std::string resultText;  // the final score sentence of that margin
};

// Where a caller looks in on each side turn, given its turn and side.
struct SideTurnHooks {
  // The side's phase has opened; its first order comes next.
  std::function<void(int16_t turn, int16_t side)> beforeOrders = nullptr;
  // The side's orders are done and the selection cleared; the hand-over comes next.
  std::function<void(int16_t turn, int16_t side)> beforeHandOver = nullptr;
  // The turn has been handed over.
  std::function<void(const SideTurnReport&)> afterSideTurn = nullptr;
};

// Loads a scenario written by the kit's demo battle into the data set: the
// battle folder <gameFolder>/Scenarios/<demo battle> and, when
// `scenarioFolder` is not empty, its scenario sub-folder of that name.
// False with the loader's message in `failure` when it does not load.
bool loadDemoScenario(const std::string& gameFolder, const std::string& scenarioFolder, std::string& failure);

// Plays the loaded scenario to its end with both sides driven by code. The
// dice take their seed from `seed` with the turn and side at each turn's
// start and hand-over, so that the same seed plays the same game.
// The hooks are called on each side turn. Stops after `sideTurnLimit` side
// turns when the game has not ended by then.
// Each hand-over first saves the game as "TempSave" (kind 3), after the
// beforeHandOver hook; the saved-game files are installed while it plays.
GameOutcome playWholeGame(uint32_t seed, const SideTurnHooks& hooks, int sideTurnLimit = 200);

// The name and kind of the save taken at every hand-over.
inline constexpr const char* kHandOverSaveName = "TempSave";
inline constexpr int16_t kHandOverSaveKind = 3;

// Continues a game of `seed` from a save taken at a hand-over (a save of
// `saveName` and `kind` over the loaded scenario): the hand-over is made as
// the uninterrupted game made it and the game is played on to its end.
// `sideTurnLimit` counts the side turns played from the save; the resumed
// side turn counts as one. loaded and finished are false when the save does
// not load. The dice need not have been seeded before: a fresh process
// resumes as the process that played on.
GameOutcome resumeWholeGame(uint32_t seed, const std::string& saveName, int16_t kind, const SideTurnHooks& hooks,
                            int sideTurnLimit = 200);

}  // namespace vostrel::autoplay
