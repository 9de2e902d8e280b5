#include "screens/info_popup/hex/hex_page_heading.h"

namespace vostrel {

void addHexCoordinatesHeading(const InfoPopupState& state, InfoPage& page) {
  addInfoText(page, 10, 18, infoFormat("(%d, %d)", state.anchorColumn, state.anchorRow));
}

}  // namespace vostrel
