#pragma once

#include <string>
#include <string_view>

namespace vostrel {

// The MD5 digest (RFC 1321) of the text's bytes, without a terminator, as 32
// lower-case hexadecimal digits, two per byte in digest order.
std::string md5HexOfString(std::string_view text);

}  // namespace vostrel
