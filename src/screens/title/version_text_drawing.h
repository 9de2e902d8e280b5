#pragma once

namespace vostrel {

// "Version v1.20" at the foot of the front-end screens' left column, in the
// screen's work picture.
void drawProgramVersion();

}  // namespace vostrel
