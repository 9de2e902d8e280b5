#pragma once

#include <cstdint>

namespace vostrel {

// 1 when a person plays `side` (its computer level is 0), else 0; a number
// that is not a side is never human. When `bothAreaChoicesSet` is given it
// receives 1 when both sides chose other than the historic areas of
// operations, else 0.
int32_t isSideHuman(int16_t side, int16_t* bothAreaChoicesSet = nullptr);

}  // namespace vostrel
