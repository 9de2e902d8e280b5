#pragma once

#include <cstdint>
#include <string_view>

namespace vostrel {

// What a graphics system's last error means, in plain words for a message.
// The archive codes it may hold after a picture load read as the archives'
// own; "an unknown graphics error" for a code nothing sets.
std::string_view graphicsErrorMeaning(uint32_t code);

}  // namespace vostrel
