#pragma once

#include <string>

namespace vostrel {

// Opens a web or file address in the desktop's web browser. When the
// browser's opener cannot be started the prompt says so at once; how an
// opener that did start ended is learnt on a later tick. False when it could
// not be started.
bool openWebPage(const std::string& address);

// On every tick: collects, without waiting, the openers that have ended, and
// tells in the prompt of each that failed (one at a time, once no other
// prompt is open).
void reportFailedWebPages();

// Forgets the failures not yet told; for tests.
void resetWebPageReports();

}  // namespace vostrel
