#pragma once

#include <optional>
#include <string>

#include "rules/records/stack_move_record.h"

namespace vostrel {

// Why a stack whose route to its target has been traced can take no step of
// it, as "unit: reason" with the stack's lead unit; none when it can go at
// least one hex. A route beyond the stack's points is still traced and drawn,
// so the player sees where it leads.
std::optional<std::string> stuckMoveReason(const StackMoveRecord& stack);

}  // namespace vostrel
