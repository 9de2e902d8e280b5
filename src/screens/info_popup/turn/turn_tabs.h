#pragma once

#include "screens/info_popup/info_page.h"
#include "screens/info_popup/info_popup_state.h"

namespace vostrel {

// The eight turn tabs along the bottom, from the current turn (tab 5) to
// seven turns ahead; tabs past the scenario's last turn stay inactive.
void addTurnPageTabs(InfoPopupState& state, InfoPage& page);

}  // namespace vostrel
