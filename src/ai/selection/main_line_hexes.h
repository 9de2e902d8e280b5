#pragma once

#include "data/records/ai/ai_operation_record.h"

namespace vostrel {

// How many of the operation's main-line-of-resistance hexes are out of the
// side's hands: held by the other side, by nobody, or taken this turn. An area
// hex off the map counts as none.
int countMainLineHexesNotHeld(const AiOperationRecord& operation, int side);

}  // namespace vostrel
