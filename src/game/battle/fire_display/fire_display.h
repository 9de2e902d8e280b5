#pragma once

namespace vostrel {

struct BombardRecord;

// After a fire the player watches (the computer's, or one replayed): the
// right column under the overview and the bottom strip give way to a framed
// close-up of the map round the first fired-at hex, and the targets with
// their steps, each with its dice and the number they needed. Drawn under the
// display lock; the whole screen is repainted.
void drawFireDisplay(const BombardRecord& record);

}  // namespace vostrel
