/*
 * Starts as the 1024 x 768 layout until another is set.
 */
#include "gfx/system/display_layout.h"

namespace vostrel {

int32_t displayLayout = kDisplayLayout1024x768;

}  // namespace vostrel
