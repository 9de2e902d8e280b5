#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace vostrel::platform {

// A game's identifier: a random (version 4) UUID in the byte order the
// program's files keep it: a 32-bit, two 16-bit words little-endian, then 8
// bytes as they are.
using Guid = std::array<uint8_t, 16>;

// Sixteen random bytes made a version 4 UUID: the version in the high
// nibble of the third word, the variant (binary 10) in the top bits of the
// first of the last 8 bytes.
Guid versionFourGuid(Guid randomBytes);

// A new random UUID from the system's random source; none when that cannot
// be read (lastSystemError() tells why).
std::optional<Guid> newRandomGuid();

// The UUID's text: 36 characters, lower-case hexadecimal groups of 8, 4, 4,
// 4 and 12 digits joined by hyphens, no braces; the three words read as
// numbers.
std::string guidText(const Guid& guid);
// The UUID a text of that form names, its digits in either case; none for
// any other text.
std::optional<Guid> guidFromText(std::string_view text);

}  // namespace vostrel::platform
