#pragma once

#include "kit/picture_files.h"

namespace vostrel::kit::art {

// The pictures of the program's question box and of its way out.

// 619 x 298: a framed plate with a light sunken field for the question's
// black lines (y 12 to 208) and plain ground below it, where the two buttons
// stand at (86, 220) and (366, 220).
BmpImage drawPromptBackground();

// 1024 x 768, shown while the program closes: the landscape at dusk with the
// name and a farewell across a dark band.
BmpImage drawExitPicture();

}  // namespace vostrel::kit::art
