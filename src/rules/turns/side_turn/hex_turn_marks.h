#pragma once

namespace vostrel {

// At the start of a side's turn: clears the per-turn battle marks of every
// hex, lets residue and congestion on the side's hexes fade one stage, and
// wears down the side's delay detachments and its minefields on enemy ground.
void resetHexTurnMarks();

}  // namespace vostrel
