#pragma once

#include <string_view>

namespace vostrel::platform {

enum class InstanceLock { acquired, heldElsewhere, failed };

// Takes the lock named `name` for the rest of the process: a lock file held
// with flock in the user's runtime folder, or where that is missing in the
// program's configuration folder. heldElsewhere while another process holds
// it.
InstanceLock acquireInstanceLock(std::string_view name);
// Lets the next process take the lock `name` this process holds, once it
// has nothing left that another copy could disturb.
void releaseInstanceLock(std::string_view name);

}  // namespace vostrel::platform
