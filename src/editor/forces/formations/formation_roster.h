#pragma once

#include <cstdint>

#include "data/records/forces/formation_record.h"

namespace vostrel {

// The formation pages show a formation's badges and its units at places of
// their own: the headquarters in the commander box, each entry's units in a
// row of counters, each entry's badge beside its row.
struct FormationPlaces {
  int16_t commanderX;
  int16_t commanderY;
  int16_t rosterX;  // slot 0 of entry 0
  int16_t rosterY;
  int16_t entryPitch;  // between the rows of two entries
  int16_t entryPatchX;
  int16_t entryPatchY;  // entry 0's badge
  int16_t infoPanelX;   // the pressed unit's information panel
  int16_t infoPanelY;
};

inline constexpr int16_t kFormationRosterSlotPitch = 30;
inline constexpr int16_t kFormationRosterRowWidth = 356;
inline constexpr int16_t kFormationRosterRowHeight = 26;
inline constexpr int16_t kFormationCommanderBoxSize = 26;

// The superior's badge at (210, 39) and the formation's own at (405, 39),
// each place cleared first; with `withEntryBadges` each entry's badge too.
// A badge 0 leaves its place clear. Takes the display lock.
void drawFormationPatches(const FormationRecord& formation, const FormationPlaces& places, bool withEntryBadges);

// The commander box with the headquarters' counter and, with `withEntries`,
// each entry's units in their slots; the selected unit is drawn lit. The
// rows are cleared first. Takes the display lock.
void drawFormationRoster(const FormationRecord& formation, const FormationPlaces& places, int16_t selectedUnit,
                         bool withEntries);

// The unit at a point of the commander box or of an entry's row, -1 for an
// empty place or a point outside them.
int16_t formationRosterUnitAt(const FormationRecord& formation, const FormationPlaces& places, int32_t x, int32_t y);

// The unit's information panel at the places' panel corner. Takes the
// display lock.
void drawFormationRosterUnitPanel(int16_t unit, const FormationPlaces& places);

}  // namespace vostrel
