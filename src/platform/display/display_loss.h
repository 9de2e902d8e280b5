#pragma once

namespace vostrel::platform {

// Once SDL talks to an X server: when the connection to it breaks (the
// server ended, a remote display went away), the process says so on standard
// error and ends at once with status 1. Xlib's own answer is to call exit(),
// whose teardown then speaks to the dead connection again and never ends.
// Nothing is torn down: every file the program writes is written beside its
// place and renamed, so a file is never left half-written. Idempotent.
void endProcessOnDisplayLoss();

}  // namespace vostrel::platform
