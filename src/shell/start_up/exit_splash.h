#pragma once

namespace vostrel {

// One step of the picture shown while the program closes, run for every
// input event once the player chose to exit. It shows "StandardSplash.qvr"'s
// picture, darkens it from the ninth second and quits after the tenth; with
// quitNow, or without that archive, it quits at once.
void runExitSplash(bool quitNow);

}  // namespace vostrel
