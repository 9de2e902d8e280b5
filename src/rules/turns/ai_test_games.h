#pragma once

#include <cstdint>
#include <string_view>

namespace vostrel {

// Test games: the computer plays both sides over and over from one start
// save, and each game's result is appended to the results file.

// The save each test game starts from, taken when the batch begins.
inline constexpr std::string_view kAiTestStartSaveName = "AITestGame (do not load)";

// Counts kept over the whole batch, for the whole run of the program.
struct AiTestRecord {
  int16_t axisWins = 0;
  int16_t alliedWins = 0;
  int16_t draws = 0;
  // Wider than a margin: a few games of large margins would overflow 16 bits.
  int32_t marginSum = 0;
  int16_t gamesScored = 0;
  int16_t testGameNumber = 1;
  // The results file gets its heading once per run.
  bool headerPending = true;
  int16_t testMode = 0;
};

AiTestRecord& aiTestRecord();

// Switches test mode on; it stays on until the program ends.
void setAiTestMode();
bool isAiTestMode();

// Deletes the results file, the autosaves and the result saves of an
// earlier batch.
void clearAiTestResults();

// Deletes every autosave of the saved-game folder.
void deleteAutosaves();

// Records the result of the game just ended: counts it, appends it to the
// results file and saves the final position under the next free number.
void writeAiTestResult();

// The number of the current test game; `average` receives the mean final
// margin of the games scored so far (0 before the first).
int16_t aiTestAverage(int16_t& average);

// Ends a test game: records its result, deletes the autosaves, reloads the
// start save and begins the next test game; false when the start save cannot
// be loaded.
bool restartAiTestGame();

}  // namespace vostrel
