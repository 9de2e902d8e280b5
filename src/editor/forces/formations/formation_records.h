#pragma once

#include <cstdint>

namespace vostrel {

// The formation data page's edit copy and the texts it shows.

// Makes formation `index` current (an index past the list, or -1: none, the
// edit copy a new formation), fills the captions, counts and names, and
// draws it. Unless `wholePage` (the page is drawn afresh anyway) the fields
// of the current sub-page are marked for drawing.
void loadFormation(int16_t index, bool wholePage);
// Writes the edit copy, the typed texts included, into the current formation.
void commitFormationEdit();
// The list column at the page of the current formation, or at `offsetWanted`.
void drawFormationDataList(int16_t offsetWanted);
// The badges and the roster as the current view and sub-page show them.
void drawFormationDataRoster();
void drawFormationDataPatches();
// Sets the edit copy's country: the badges' sheet and the country button's flag.
void setFormationDataCountry(int16_t country);
// The sub-page shown, as the control pages are counted: 1 the assets and
// sub-formations, 2 the AI data.
int16_t formationSubPageNumber();

}  // namespace vostrel
