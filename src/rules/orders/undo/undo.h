#pragma once

namespace vostrel {

// Takes back the last order while its snapshot is held: the units, hexes and
// counts it changed return to what they were and its record leaves the turn
// script. A snapshot taken in another side turn is only dropped. Whether or
// not anything was held, the undo marks of units and controls are cleared
// afterwards and the snapshot's kind returns to none.
void undoLastOrder();

}  // namespace vostrel
