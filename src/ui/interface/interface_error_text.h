#pragma once

#include <cstdint>
#include <string_view>

namespace vostrel {

// What an interface manager's error code means, in plain words for a
// message; "an unknown interface error" for a code the manager never sets.
std::string_view interfaceErrorMeaning(int64_t code);

}  // namespace vostrel
