#pragma once

#include <cstdint>
#include <string>

namespace vostrel {

// The replay of the opponent's last turn from "ReplaySave.sav" and
// "ReplayScript.dat" of the replay folder, driven by the replay panel.

// Saves the game as "ReplayTemp" to come back to, then loads the replay start
// paused. Nothing when the script holds nothing to show or the return save
// cannot be written; when the start save does not load, the replay ends at
// once and the game comes back from the return save.
void startReplay();
// Back to the replay start with the loss counters cleared; ends the replay
// when the start save no longer loads.
void restartReplay();
// Returns to the game saved when the replay started.
void endReplay();
// 0 paused, 1 run, 2 single step, 3 to the next fire or battle, 4 to the next battle.
void setReplayMode(int16_t mode);
// One step of the replay, called once per tick while a replay plays. Moves
// that are not drawn are followed at once by the next record, but a tick
// replays at most 16 records: a longer run goes on at the next ticks.
void replayTick();
// Replays the next record of the script read by the count: 1 done, 2 end
// of script, 0 a record dropped or a stack move that will not be animated.
int16_t replayNextOrder();
// Loads "ReplaySave" and resets the replay to its first record. False, with
// the game and the replay as they were, when the save does not load.
bool loadReplayStart();
// Reads "ReplayScript.dat" for the replay and counts its records, fires
// and battles.
void countReplayScript();
// 1 while a move animation runs, else the replay mode.
int16_t replayModeUnlessBusy();

// The replay panel's buttons.
inline constexpr int16_t kReplayRunButton = 0;
inline constexpr int16_t kReplayRestartButton = 1;
inline constexpr int16_t kReplayStepButton = 2;
inline constexpr int16_t kReplayNextFireButton = 3;
inline constexpr int16_t kReplayNextBattleButton = 4;
inline constexpr int16_t kReplayEndButton = 5;
// 0 normal, 1 disabled.
int16_t replayControlEnabled(int16_t controlId);

// Keeps `text` as the replay status line (" " when blank, the old line when
// empty) and draws the status box while a replay plays.
void drawReplayStatus(const std::string& text, bool blank);

}  // namespace vostrel
