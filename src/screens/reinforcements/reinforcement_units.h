#pragma once

#include <array>
#include <cstdint>

#include "data/records/forces/oma_record.h"
#include "screens/reinforcements/reinforcement_state.h"

namespace vostrel {

struct UnitRecord;

// The OMA (0-11) a unit is shown in by view `view`: on alert there, standing
// there ready for the next turn, or counting down to it; -1 when not shown.
int16_t reinforcementUnitOma(const UnitRecord& unit, int16_t view);

// The units each box shows (unit indexes, -1 for an empty slot) and how many
// each OMA holds in the view on all pages.
struct ReinforcementPlacement {
  std::array<std::array<int16_t, kReinforcementSlots>, kOmasPerSide> slots{};
  std::array<int16_t, kOmasPerSide> counts{};
};

// Places the units of `side`: by unit list order, the arriving view by
// rising countdown; the selected OMA shows page `page` of its units.
ReinforcementPlacement placeReinforcementUnits(int16_t side, int16_t view, int16_t page, int16_t selectedOma);

// Whether OMA record `oma` of a side names record `other` as linked to it.
bool isOmaLinkedTo(const OmaRecord& oma, int other);

// Per OMA: 0 not linked, 1 linked to the selected OMA directly, more when
// linked through others; all 0 without a selected OMA.
std::array<int16_t, kOmasPerSide> omaLinkDistances(int16_t side, int16_t selectedOma);

}  // namespace vostrel
