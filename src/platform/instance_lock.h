#pragma once

#include <string_view>

namespace vostrel::platform {

enum class InstanceLock { acquired, heldElsewhere, failed };

// Takes the lock named `name` for the rest of the process: a lock file held
// with flock in the user's runtime folder. heldElsewhere while another
// process holds it.
InstanceLock acquireInstanceLock(std::string_view name);

}  // namespace vostrel::platform
