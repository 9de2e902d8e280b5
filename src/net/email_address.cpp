/*
 * Decides by its characters and its single '@' whether a text passes as a plain e-mail address,
 * and words the refusal.
 */
#include "net/email_address.h"

#include <algorithm>

namespace vostrel {

namespace {

constexpr std::string_view kAddressForbiddenCharacters = "?&%<>\"'`:,;\\/";
constexpr unsigned char kAddressDeleteCharacter = 0x7F;

bool isAddressForbiddenCharacter(char c) {
  const auto code = static_cast<unsigned char>(c);
  // Without the unsigned cast, bytes from 0x80 up could turn negative and be refused as control
  // characters.
  if (code <= ' ' || code == kAddressDeleteCharacter) return true;
  return kAddressForbiddenCharacters.find(c) != std::string_view::npos;
}

}  // namespace

bool isPlainEmailAddress(std::string_view address) {
  // A leading '-' could be taken for an option on a command line.
  if (address.empty() || address.front() == '-') return false;
  if (std::any_of(address.begin(), address.end(), isAddressForbiddenCharacter)) return false;
  const size_t at = address.find('@');
  if (at == std::string_view::npos || address.find('@', at + 1) != std::string_view::npos) return false;
  // Both sides of the '@' need a character: "a@b" gives 2 < 3 and passes, "a@" gives 2 < 2 and
  // fails.
  return at > 0 && at + 1 < address.size();
}

bool isPlainOrNoEmailAddress(std::string_view address) { return address.empty() || isPlainEmailAddress(address); }

std::string plainEmailAddressRefusal(std::string_view address) {
  return "\"" + std::string(address) + "\": not a plain e-mail address such as name@example.org";
}

}  // namespace vostrel
