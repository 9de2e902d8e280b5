/*
 * Writes the anchor hex's text where the combat odds page puts its target hex.
 */
#include "screens/info_popup/hex/hex_page_heading.h"

#include "rules/map/geometry/battle_hex_numbers.h"

namespace vostrel {

void addHexCoordinatesHeading(const InfoPopupState& state, InfoPage& page) {
  addInfoText(page, 10, 18, battleHexText(state.anchorColumn, state.anchorRow));
}

}  // namespace vostrel
