#pragma once

#include <cstdint>

#include "screens/info_popup/info_page.h"
#include "screens/info_popup/info_popup_state.h"

namespace vostrel {

// The pages behind the turn summary's tabs, for the current country and the
// pop-up's shown turn. A value naming no record leaves its lines out.

// The shown turn: its weather, condition, special attacks and arrivals.
void composeSummaryTurnPage(const InfoPopupState& state, InfoPage& page);
// A drop zone due to land: its name and the place it comes down by.
void composeSummaryParadropPage(int16_t source, InfoPage& page);
// Units of `surprisedSide` far from the front may not move this turn.
void composeSummarySurprisePage(int16_t surprisedSide, int16_t distance, InfoPage& page);
// The held-back units of a country are freed.
void composeSummaryReleasePage(int16_t country, InfoPage& page);

}  // namespace vostrel
