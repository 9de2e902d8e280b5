#pragma once

namespace vostrel {

// Rebuilds every derived word of the map from the records after a load, an
// undo or a change of side: stacks, supply sources, OMA positions, arrivals,
// strong points, bridges and pontoons, place marks. includeAll also stacks
// units still to arrive or held back, and marks drop zones not yet activated.
void refreshMapState(bool includeAll, bool clearOnly);

}  // namespace vostrel
