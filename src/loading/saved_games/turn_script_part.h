#pragma once

#include "data/serializers/data_stream.h"

namespace vostrel {

// The recorded turn an e-mail turn file carries: the turn script and the save
// it starts from, each a 32-bit length and that many bytes; a length of 0 ends
// the part.

// Stores "BuildScript.dat" and "BuildSave.sav" of the replay folder. A file
// that is missing or empty is stored as a lone 0.
void writeTurnScriptPart(DataStream& out);

// Lays the stored script and start save down as "ReplayScript.dat" and
// "ReplaySave.sav" of the replay folder, after deleting the old scratch files.
// A file that cannot be written is passed over by its length. False, with the
// stream failed, when a length is negative or runs past the end of the stream.
bool readTurnScriptPart(DataStream& in);

}  // namespace vostrel
