#include "platform/process/random_guid.h"

#include <sys/random.h>

#include <array>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstddef>
#include <cstdio>

#include "platform/system_error.h"

namespace vostrel::platform {

namespace {

constexpr size_t kGuidThirdWordHighByte = 7;
constexpr size_t kGuidVariantByte = 8;
constexpr uint8_t kGuidVersionFour = 0x40;
constexpr uint8_t kGuidVariantBits = 0x80;

// Fills the bytes from the kernel's random source, which does not block once
// it has been seeded at boot; a short read (a signal) goes on where it ended.
bool readRandomBytes(std::span<uint8_t> bytes) {
  size_t filled = 0;
  while (filled < bytes.size()) {
    const ssize_t got = ::getrandom(bytes.data() + filled, bytes.size() - filled, 0);
    if (got < 0) {
      if (errno == EINTR) continue;
      setLastSystemError(errno);
      return false;
    }
    filled += static_cast<size_t>(got);
  }
  return true;
}

unsigned guidWord(const Guid& guid, size_t at, size_t bytes) {
  unsigned value = 0;
  for (size_t index = bytes; index-- > 0;) value = value << 8 | guid[at + index];
  return value;
}

}  // namespace

Guid versionFourGuid(Guid randomBytes) {
  randomBytes[kGuidThirdWordHighByte] =
      static_cast<uint8_t>((randomBytes[kGuidThirdWordHighByte] & 0x0F) | kGuidVersionFour);
  randomBytes[kGuidVariantByte] = static_cast<uint8_t>((randomBytes[kGuidVariantByte] & 0x3F) | kGuidVariantBits);
  return randomBytes;
}

std::optional<Guid> newRandomGuid() {
  Guid bytes{};
  if (!readRandomBytes(bytes)) return std::nullopt;
  return versionFourGuid(bytes);
}

std::string guidText(const Guid& guid) {
  char text[37];
  std::snprintf(text, sizeof text, "%08x-%04x-%04x-%02x%02x-%02x%02x%02x%02x%02x%02x", guidWord(guid, 0, 4),
                guidWord(guid, 4, 2), guidWord(guid, 6, 2), guid[8], guid[9], guid[10], guid[11], guid[12], guid[13],
                guid[14], guid[15]);
  return text;
}

std::optional<Guid> guidFromText(std::string_view text) {
  // Where each byte's two digits stand in the text; the three words' bytes
  // come last first, as the text reads them as numbers.
  static constexpr std::array<size_t, 16> kDigitsAt{6, 4, 2, 0, 11, 9, 16, 14, 19, 21, 24, 26, 28, 30, 32, 34};
  static constexpr std::array<size_t, 4> kHyphensAt{8, 13, 18, 23};
  if (text.size() != 36) return std::nullopt;
  for (size_t at : kHyphensAt) {
    if (text[at] != '-') return std::nullopt;
  }
  Guid guid{};
  for (size_t index = 0; index < guid.size(); ++index) {
    const char* digits = text.data() + kDigitsAt[index];
    if (!std::isxdigit(static_cast<unsigned char>(digits[0])) || !std::isxdigit(static_cast<unsigned char>(digits[1])))
      return std::nullopt;
    std::from_chars(digits, digits + 2, guid[index], 16);
  }
  return guid;
}

}  // namespace vostrel::platform
