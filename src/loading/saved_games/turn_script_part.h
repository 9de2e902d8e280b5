#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "data/serializers/data_stream.h"

namespace vostrel {

// The recorded turn an e-mail turn file carries: the turn script and the save
// it starts from, each a 32-bit length and that many bytes; a length of 0 ends
// the part.

// Stores "BuildScript.dat" and "BuildSave.sav" of the replay folder. A file
// that is missing or empty is stored as a lone 0.
void writeTurnScriptPart(DataStream& out);

// The script and start save a turn file carries, as read; none where the
// file stores a lone 0.
struct CarriedReplayPair {
  std::optional<std::vector<uint8_t>> script;
  std::optional<std::vector<uint8_t>> startSave;
};

// Reads the stored script and start save; nothing reaches the disk, so that
// a file refused further on leaves the replay folder as it was. False, with
// the stream failed, when a length is negative or runs past the end of the
// stream.
bool readTurnScriptPart(DataStream& in, CarriedReplayPair& carried);

// Replaces the replay folder's scratch files with the pair, once the whole
// file was read: "ReplayScript.dat", then "ReplaySave.sav". A start save that
// cannot be written takes the script with it.
void layDownReplayPair(const CarriedReplayPair& carried);

}  // namespace vostrel
