#pragma once

namespace vostrel {

// Puts the map view in place of the headless one, for the rules and the
// screens: called once at start-up.
void installGameViews();

}  // namespace vostrel
