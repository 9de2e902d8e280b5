#pragma once

namespace vostrel {

// Before a save: every major road hexside between two controlled hexes with
// terrain also becomes a minor road, on the hex that carries it, so the
// saved scenario's minor-road rules see it. Each hex is marked from its own
// hexside words only; no redraw is asked for.
void markHexsideCrossings();

}  // namespace vostrel
