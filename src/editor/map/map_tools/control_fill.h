#pragma once

namespace vostrel {

// Before the map pages open: every hex of the play area whose terrain can be
// held and that no side holds yet takes the side holding most of its
// neighbours (the Axis on a tie or with none), so that painting starts from a
// map where every hex belongs to someone. Hexes without terrain, or of a
// terrain that no side holds, lose their side. One pass, column by column,
// so a hex filled earlier counts for the hexes after it.
void fillHexControlFromNeighbours();

}  // namespace vostrel
