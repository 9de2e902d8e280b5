#pragma once

#include <cstdint>

#include "data/records/forces/formation_record.h"

namespace vostrel {

// What the operations page draws itself: the grid's captions, the list of
// the side's bases and the roster of the current base's formation.

void drawAiOperationsButtonLabels();

// Whether a base of the side shows in the list: one of a formation the
// scenario has, the cards' base left out.
bool isListedAiBase(size_t index);

// The list column from `newStart` (a multiple of 16; -1 keeps the page's),
// each row the base's number and its formation's name, its button the
// base's hex.
void drawBaseList(int16_t newStart);

// The formation's headquarters and its eight groups of units, each group
// under its name; none clears the roster.
void drawAiFormationRoster(const FormationRecord* formation);
// The unit whose counter lies under the point, -1 for none.
int16_t aiRosterUnitAt(const FormationRecord& formation, int32_t x, int32_t y);
// Frames the pressed unit in place of the one framed before and shows its card.
void frameAiRosterUnit(const FormationRecord& formation, int16_t previousUnit, int16_t unit);

}  // namespace vostrel
