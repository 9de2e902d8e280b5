#pragma once

#include <cstdint>

namespace vostrel {

// Commits the battle in preparation: marks it resolved, logs it in the
// history and sends the whole record as the battle order. Unless noPanel,
// the battle panel's commit button and the panel are refreshed.
void resolveBattle(int16_t noPanel);

}  // namespace vostrel
