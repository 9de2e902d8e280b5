/*
 * Asks for a turn tab in each bottom-row slot, with value 1 in the first and 2 in the next.
 */
#include "screens/info_popup/turn/turn_tabs.h"

#include "screens/info_popup/info_pages.h"

namespace vostrel {

void addTurnPageTabs(InfoPopupState& state, InfoPage& page) {
  for (int tab = kFirstBottomTab; tab < kInfoPopupTabs; ++tab)
    addInfoPopupTab(state, page, tab, kTurnTab, static_cast<int16_t>(tab - kFirstBottomTab + 1));
}

}  // namespace vostrel
