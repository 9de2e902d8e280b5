#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "data/records/ladder_logon.h"

namespace vostrel {

// The ladder logon file of the program folder.
inline constexpr const char* kLogonFileName = "logon.log";
inline constexpr int16_t kLogonFileVersion = 11;
// Files of this version and older hold no words and the password in the clear.
inline constexpr int16_t kLastClearPasswordVersion = 10;

// Fills ladderLogon() from the file. A missing, short or corrupt file leaves
// the logon empty and the file as it was. A file in the old layout has its
// clear password turned into the digest and is rewritten in the current
// layout at once, so the password does not stay on the disk; a file others
// may read (or a link in its place) is rewritten readable by its owner only.
void readLogonFile();
// Writes ladderLogon() as the whole file, readable by its owner only;
// nothing when the user name or the digest is empty. Texts longer than the
// file can hold are written as their first 254 characters.
void writeLogonFile();

// The file's bytes for a logon, in the current layout.
std::vector<uint8_t> encodeLogonFile(LadderLogon logon);

struct DecodedLogonFile {
  LadderLogon logon;
  bool oldLayout = false;
};
// The logon that a file's bytes hold, with an old layout's clear password
// already replaced by its digest; none when the bytes end early or hold a
// text length the layout cannot have.
std::optional<DecodedLogonFile> decodeLogonFile(std::span<const uint8_t> bytes);

}  // namespace vostrel
