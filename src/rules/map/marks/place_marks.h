#pragma once

namespace vostrel {

// Marks every objective's hex with its town marker and name priority. With
// toggle, a call while the marks are shown only removes them, so successive
// toggles switch the marks off and on.
void markPlaceHexes(bool toggle);

}  // namespace vostrel
