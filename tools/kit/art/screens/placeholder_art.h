#pragma once

#include <cstdint>

#include "kit/picture_files.h"

namespace vostrel::kit::art {

// A small stand-in for a picture slot whose art the game folder does not
// have yet: a framed tile that reads "PIC" and the slot's number.
inline constexpr int32_t kPlaceholderWidth = 64;
inline constexpr int32_t kPlaceholderHeight = 40;
BmpImage drawPlaceholder(int32_t slot);

}  // namespace vostrel::kit::art
