#pragma once

namespace vostrel {

// The program's version: shown by the front-end screens and written into
// every e-mail turn file it sends.
inline constexpr const char* kProgramVersion = "v1.20";

}  // namespace vostrel
