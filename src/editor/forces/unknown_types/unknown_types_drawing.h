#pragma once

#include <cstdint>

namespace vostrel {

// What the unknown unit types page draws into its work picture.

// The top bar's "Edit <country>" and the country's flag in each look of
// "Next Country".
void showUnknownTypesCountry();
// The current country's types beside the list buttons, at the page of the
// current type or (not -1) at `offsetWanted`.
void drawUnknownTypesList(int16_t offsetWanted);
// The statistics of the type's units as the sub-page shows them; without
// `force` nothing when the grid already shows the id.
void drawUnknownTypeStatistics(uint32_t id, bool force);
// The selected grid unit's panel and place, and every grid cell outlined.
void drawUnknownTypesGridUnit();
void drawUnknownTypesButtonLabels(bool repaint);

}  // namespace vostrel
