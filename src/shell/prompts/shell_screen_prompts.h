#pragma once

namespace vostrel {

// Lets the screen framework open the shell's prompts and hand them their
// events.
void installShellScreenPrompts();

}  // namespace vostrel
