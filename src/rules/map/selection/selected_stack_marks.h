#pragma once

namespace vostrel {

// The map marks that follow the selection.

// Highlights the strong points garrisoned by the lowest-slot moving unit
// released from a strong point; with none, clears the highlights once.
void markSelectedUnitStrongPoints();
// Rebuilds the outline overlay and command range marks of the selection:
// an HQ's command range, a combat unit's formation group range (display
// switch 18), an artillery unit's fire range (switch 10); then traces the
// route again. Nothing during a replay or a computer turn.
void markSelectedStackRanges();
// Marks the area of operations of the selection's first moving unit; with
// nothing selected, clears the area marks.
void markSelectedUnitArea();

}  // namespace vostrel
