#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace vostrel {

// The name under which an order message (header and body) is listed in the
// replay. Mode 2 also counts the order as replayed and puts it on the
// replay's status line.
std::string describeOrder(std::span<const uint8_t> message, int mode);

}  // namespace vostrel
