#pragma once

#include <cstdint>
#include <functional>

#include "data/records/forces/formation_record.h"
#include "editor/page_grid/record_list/record_list_paging.h"
#include "gfx/system/graphics_system.h"

namespace vostrel {

// The formation pages' list column: every formation, its index and name, in
// a colour the page chooses.

using FormationRowColour =
    std::function<uint16_t(GraphicsSystem& graphics, const FormationRecord& formation, bool current)>;

// Side 1 (76, 176, 184), the current one (0, 255, 255); side 2 (204, 188,
// 100), the current one (255, 255, 0); without a side white, the current one
// grey.
uint16_t formationSideRowColour(GraphicsSystem& graphics, const FormationRecord& formation, bool current);

// Fills the page (the one holding the current formation unless
// `offsetWanted` is not -1) and draws it.
void drawFormationList(RecordListPage& page, int16_t current, int16_t offsetWanted, const FormationRowColour& colour);

// The country button (44): the country's flag painted into each of its four
// looks, and the button drawn again.
void paintFormationCountryButton(int16_t country);

// The first country above `country` whose side is set, else the first such
// country; `country` when none is in use.
int16_t nextFormationCountry(int16_t country);

}  // namespace vostrel
