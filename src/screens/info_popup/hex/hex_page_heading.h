#pragma once

#include "screens/info_popup/info_page.h"
#include "screens/info_popup/info_popup_state.h"

namespace vostrel {

// The anchor hex's coordinates "(column, row)" at the top left, with which
// every page of a hex but its reinforcement entry page begins.
void addHexCoordinatesHeading(const InfoPopupState& state, InfoPage& page);

}  // namespace vostrel
