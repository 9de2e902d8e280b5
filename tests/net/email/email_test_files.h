#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "net/email/email_files.h"

namespace vostrel::test {

using EmailBytes = std::vector<uint8_t>;

inline EmailBytes emailBytes(std::string_view text) { return EmailBytes(text.begin(), text.end()); }
inline std::string emailText(const EmailBytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

// Contents that compress: a saved game is mostly repeated records.
inline EmailBytes repetitiveContents(size_t size) {
  EmailBytes bytes(size);
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>("turn 12 Axis to move "[i % 21] + i / 500);
  return bytes;
}

inline EmailBytes compressedFileOf(const EmailBytes& contents) {
  EmailBytes file;
  compressContents(contents, file);
  return file;
}

// A received e-mail file as the sender writes it, with no block held.
inline EmailBytes stampedFileOf(const EmailBytes& contents) {
  heldTournamentBlock() = {};
  EmailBytes file = compressedFileOf(contents);
  appendEmailFileTrailer(file);
  return file;
}

}  // namespace vostrel::test
