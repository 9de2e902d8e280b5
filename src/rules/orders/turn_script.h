#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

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

// The script being recorded: "BuildScript.dat" in the replay folder.
std::string buildScriptPath();

// Offers one executed order (header and body) to the script. Orders that
// never reach the opponent's replay (opening a battle, loading transport,
// refits, a move whose route stays hidden, actions of a hidden unit) are
// skipped; a script that cannot be written skips the order too.
void appendTurnScript(std::span<const uint8_t> message, size_t bodyLength);

}  // namespace vostrel
