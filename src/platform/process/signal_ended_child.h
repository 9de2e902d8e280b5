#pragma once

#include <functional>

namespace vostrel::platform {

// Runs `work` in a child process, copied from this one, and waits for it:
// the child's answer is `work`'s. While it waits, a request to end (SIGTERM,
// SIGINT, SIGHUP) ends the child, with whatever it started, and then this
// process as the request would have without the wait. For a blocking call
// that cannot be interrupted, such as a message box whose library waits for
// a process of its own. The child keeps no descriptor but the standard
// streams (so `work` opens what it needs itself), and ends, with what it
// started, when this process ends, even by SIGKILL. Only for a process
// without other threads: the child carries on with only this one, and
// whatever another held stays held. False when no child could be made.
bool runInSignalEndedChild(const std::function<bool()>& work);

}  // namespace vostrel::platform
