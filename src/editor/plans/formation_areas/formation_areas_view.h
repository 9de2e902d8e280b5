#pragma once

#include <cstdint>

namespace vostrel {

// The formation areas page's current formation and the area of its selected
// slot under the page's variant: loaded into the page's values, written
// back, and drawn.

// Makes formation `index` current (-1 or past the list: none) and shows the
// selected slot's area.
void loadAreaFormation(int16_t index);
// Writes the page's values into the selected slot's area and the shown copy
// (its country) into the formation.
void commitAreaFormation();
// Every formation's slot links for the page's variant; unless `quietly`
// the captions, the formation and the list are drawn again.
void relinkAreaFormations(bool quietly);

// The grid's captions with the slots' areas, the selected slot lit.
void drawFormationAreasCaptions();
// Which variants the current formation has areas in.
void drawAreaVariantSummary();
// The list column at the page of the current formation, or at `offsetWanted`.
void drawFormationAreasList(int16_t offsetWanted);
// The badges and the roster, in the record view.
void drawFormationAreasRoster();
void setAreaFormationCountry(int16_t country);

}  // namespace vostrel
