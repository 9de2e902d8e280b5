#pragma once

namespace vostrel {

// Installs the running program's answers to what the rules ask of the
// screens: screen requests, repaints and the pointer's position.
void installShellScreenServices();

}  // namespace vostrel
