#pragma once

namespace vostrel {

// Installs the running program's answers to what the rules ask of the
// screens: screen requests, closing and clearing, repaints, the pointer's
// position and the progress bar of a side's turn start.
void installShellScreenServices();

}  // namespace vostrel
