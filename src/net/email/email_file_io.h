#pragma once

#include <cstddef>
#include <cstdint>

namespace vostrel {

// The largest compressed file (header and zlib stream) whose contents stay
// within the expanded limit: no e-mail file is read beyond this and what
// follows it.
size_t largestCompressedEmailFile();

// The error code (10 or 11, positive) of an e-mail file's output that could
// not be written whole, from the system's reason: a file that could not be
// made at all (it exists, its folder is missing or closed) is told apart
// from one that ran out of room while it was written.
int16_t emailOutputFailureCode();

}  // namespace vostrel
