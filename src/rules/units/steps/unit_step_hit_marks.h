#pragma once

namespace vostrel {

// Forgets which steps every unit lost in the battle just applied.
void clearUnitStepHitMarks();

}  // namespace vostrel
