#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace vostrel {

// The recording of the orders a side executes during its turn, for the
// opponent to replay.
struct TurnScriptState {
  int16_t recording = 0;
  int16_t recordCount = 0;       // records appended since the recording began
  int32_t lastRecordOffset = 0;  // where the last appended record begins
  int16_t lastRecordedCode = 0;
  int16_t lastOfferNotRecorded = 0;  // 1 when the last order offered was not appended
};

TurnScriptState& turnScriptState();

int16_t isTurnRecording();

// The files of the replay folder: the script being recorded and the save it
// starts from, and the pair of the turn to be replayed.
inline constexpr std::string_view kBuildScriptFile = "BuildScript.dat";
inline constexpr std::string_view kBuildSaveFile = "BuildSave.sav";
inline constexpr std::string_view kReplayScriptFile = "ReplayScript.dat";
inline constexpr std::string_view kReplaySaveFile = "ReplaySave.sav";
// The same saves by the name they are saved and loaded under, and the save
// a replay returns to.
inline constexpr std::string_view kBuildSaveName = "BuildSave";
inline constexpr std::string_view kReplaySaveName = "ReplaySave";
inline constexpr std::string_view kReplayReturnSaveName = "ReplayTemp";

// A turn holds a few hundred orders of at most 512 bytes each: a script
// file larger than this is not read.
inline constexpr size_t kMaxScriptBytes = 16u << 20;

// The program folder's "ReplayGame", home of the script and replay pairs.
// While a symbolic link stands in its place these give the empty path, which
// names no file: every call of the platform's file layer refuses it.
std::string replayFolderPath();
// A file of the replay folder.
std::string replayFilePath(std::string_view name);
// Makes the replay folder when it is missing; false when it cannot be used.
bool createReplayFolder();

// The script being recorded: "BuildScript.dat" in the replay folder.
std::string buildScriptPath();

// Offers one executed order (header and body) to the script. Orders that
// never reach the opponent's replay (opening a battle, loading transport,
// refits, a move whose route stays hidden, actions of a hidden unit) are
// skipped. An order the script cannot take (the script cannot be read back,
// it would grow past kMaxScriptBytes, or the file cannot be written) leaves
// the script on disk and the counts as they were and returns false, with
// lastOfferNotRecorded set and lastSystemError() telling why.
bool appendTurnScript(std::span<const uint8_t> message, size_t bodyLength);

// Starts recording a turn: saves the game as "BuildSave" (kind 4) beside an
// emptied script. Nothing while a recording runs.
void beginTurnRecording();

// Stops recording and deletes the secure game's copies.
void endTurnRecording();

// Takes the undone order's record off the end of the script, but only when
// the snapshot's own order was recorded, its record is still the last and it
// matches the undo kind.
void removeUndoneOrderFromScript(int16_t undoKind);

}  // namespace vostrel
