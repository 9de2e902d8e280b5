#pragma once

namespace vostrel {

// Choosing and dropping the selected stack.

// Clears the selection and picks the stack of the hex (unit -1) or of the
// unit's hex with that unit as lead.
void selectStackAt(int column, int row, int unit);
// Fills the selection from the hex; quiet skips the regrouping, the view and
// the route.
void pickStackInHex(int column, int row, int unit, bool quiet);
// Deselects; without force and with nothing selected only the panel's
// formation selection and the HQ range marks are reset. keepMarks leaves the
// route and selection overlays on the map.
void clearSelection(bool keepMarks, bool force);
// Orders the slots by stack group, highest group first, and redraws the
// selection's marks.
void regroupSelectionByGroup();
// Unmarks the range, traces the route again without the OP limit and marks it.
void retraceSelectedRoute();
// retraceSelectedRoute, then hands the record to the side panels.
void refreshSelectedRoute();
// Recomputes the move parameters, then refreshSelectedRoute.
void refreshSelectedStack();

}  // namespace vostrel
