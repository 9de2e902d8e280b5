#pragma once

#include <cstdint>

namespace vostrel {

// Creates the kind's folder, and for e-mail turn files its "Play" and "Send",
// below the program folder; existing folders are kept. False when one could
// not be made.
bool createSaveKindFolder(int16_t kind);

}  // namespace vostrel
