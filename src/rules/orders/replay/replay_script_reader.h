#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace vostrel {

// One turn-script record rebuilt into the order message it was written
// from: a battle gets its full record back with the unused slots empty.
struct ScriptRecord {
  int16_t recordNumber = 0;
  int16_t code = 0;
  std::vector<uint8_t> message;  // header and body
  size_t size = 0;               // bytes the record takes in the script
};

// Reads the record at `offset`; nothing at the script's end or where the
// record is damaged (too many battle entries, a length outside 12..512, or
// fewer bytes than stated), which ends the script.
std::optional<ScriptRecord> readScriptRecord(std::span<const uint8_t> script, size_t offset);

// Whether the message's header names the record's own code. The replay
// counts and reads the record by its code while the handler executes it by
// the header, so a record whose two differ is dropped.
bool carriesItsOwnCode(const ScriptRecord& record);

// The whole replay script, "ReplayScript.dat" of the replay folder; empty
// when it cannot be read.
std::vector<uint8_t> readReplayScript();

}  // namespace vostrel
