/*
 * Builds the text the tool shows. Both reportFailure forms end in the one that writes the line,
 * and quoted adds quotes to what printable gives, so escaping and line layout are each decided in
 * one place.
 */
#include "archive_tool/tool_messages.h"

#include <array>
#include <ostream>

#include "gfx/archives/archive_error_text.h"
#include "platform/system_error.h"

namespace vostrel::archive_tool {

namespace {

constexpr std::string_view kProgram = "vostrel-archive: ";

bool isControl(unsigned char c) { return c < 0x20 || c == 0x7F; }

}  // namespace

ArchiveFailure fileFailure(int32_t code) {
  const int reason = platform::lastSystemError();
  // Reason 0 leaves the text empty, and reportFailure then drops the last colon as well.
  return {.code = code, .reason = reason == 0 ? std::string() : platform::systemErrorText(reason)};
}

std::string printable(std::string_view name) {
  static constexpr std::array<char, 16> kDigits = {'0', '1', '2', '3', '4', '5', '6', '7',
                                                   '8', '9', 'A', 'B', 'C', 'D', 'E', 'F'};
  std::string shown;
  shown.reserve(name.size());
  for (const char c : name) {
    // Where char is signed, a byte from 0x80 up would be negative and pass for a control
    // character; as unsigned, UTF-8 names stay as they are.
    const auto byte = static_cast<unsigned char>(c);
    if (!isControl(byte)) {
      shown += c;
      continue;
    }
    shown += "\\x";
    // High half first: byte 0x1B gives digits 1 and B, shown as \x1B.
    shown += kDigits[byte >> 4];
    shown += kDigits[byte & 0xF];
  }
  return shown;
}

std::string quoted(std::string_view name) { return "'" + printable(name) + "'"; }

void reportFailure(std::ostream& errors, std::string_view what, int32_t code, std::string_view reason) {
  errors << kProgram << what << ": " << describeArchiveError(code);
  if (!reason.empty()) errors << ": " << reason;
  errors << '\n';
}

void reportFailure(std::ostream& errors, std::string_view what, const ArchiveFailure& failure) {
  reportFailure(errors, what, failure.code, failure.reason);
}

void reportProblem(std::ostream& errors, std::string_view text) { errors << kProgram << text << '\n'; }

}  // namespace vostrel::archive_tool
