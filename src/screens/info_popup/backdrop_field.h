#pragma once

#include "screens/info_popup/info_page.h"

namespace vostrel {

// The pages' backdrop (the prompt's picture) has its light field from y 12 to
// 207, above the lines the terrain page and the combat table page draw lowest.
// This lays the field's lower part, its bottom edge and all, again from y 198
// down to 285, between the backdrop's rivets, so that the field holds them.
void addBackdropFieldFoot(InfoPage& page);

}  // namespace vostrel
