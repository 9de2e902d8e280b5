#pragma once

#include <cstdint>

namespace vostrel::platform {

// A source of milliseconds on a clock that never goes back; the value wraps
// around after about 49 days, like every 32-bit millisecond count.
using MillisecondSource = uint32_t (*)();

uint32_t currentMilliseconds();

// Tests put a clock of their own in place; nullptr brings the monotonic clock back.
void setMillisecondSource(MillisecondSource source);

}  // namespace vostrel::platform
