#pragma once

namespace vostrel {

// The move target of the selected stack.

// Sets the target of the selection and of its moving units and traces the
// route to it again; without force, a target that is already set changes nothing.
void setSelectionTarget(int column, int row, bool force);
// Forgets the move target kept in each moving unit.
void clearSelectionTargetBytes();

}  // namespace vostrel
