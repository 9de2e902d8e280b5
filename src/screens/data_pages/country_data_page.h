#pragma once

#include <cstdint>

#include "screens/data_pages/data_pages_state.h"

namespace vostrel {

// The incidental data page: one country's special rules under the tabs of
// the countries that take part, and the scenario's paradrops below.

// The countries that belong to a side, in country order (at most seven).
void listCountryTabs(DataPagesState& state);
// The listed country whose 60 x 36 tab holds the layout point; -1 none.
int16_t countryTabAt(const DataPagesState& state, int32_t x, int32_t y);

// Rebuilds the tabs and the drop list and draws the whole page under the
// display lock.
void drawCountryDataPage();
// Shows the country of the tab under the point unless it is shown already.
void hoverCountryDataTab(int32_t x, int32_t y);

// The bevelled frame both halves of the page stand in.
void drawCountryPageFrame(int32_t x, int32_t y);

}  // namespace vostrel
