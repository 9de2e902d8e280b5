#pragma once

#include <cstdint>

namespace vostrel {

// The base the operations page edits: its copy, the side's settings shown in
// the fields, and the texts that describe its formation.

// Makes the side's base at `index` current (-1 none; an index past the list
// or of a base without a formation selects base 0). `initial` is the
// selection of an opening, whose fields are drawn with the page.
void selectAiBase(int16_t index, bool initial);

// Writes the fields back: the side's settings and the current base.
void commitAiOperationsPage();

// "[ %d points bonus ]" for both bonuses; drawn again when they changed.
void updateBonusTexts();
bool haveBonusesChanged();

}  // namespace vostrel
