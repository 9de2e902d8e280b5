#pragma once

#include <cstdint>

#include "screens/info_popup/info_page.h"

namespace vostrel {

// How the pop-up's window redraws picture 22: each page is composed first
// and then drawn inside the display lock, the pop-up's rectangle marked for
// repaint.

// The composed page drawn into picture 22, cleared to the colour key first
// unless `over` keeps what is there.
void presentInfoPage(const InfoPage& page, bool over = false);
// The hex pop-up's tabs and the page of `tab`.
void redrawHexPopup(int16_t tab);
// The turn information page of the pop-up's subject for the turn its current
// tab shows; false, nothing drawn, when the subject's control is gone.
bool redrawTurnPopup();
// The combat odds page of `tab`; false, nothing drawn, when the tab has no page.
bool redrawCombatOddsPopup(int16_t tab);

// The screen's size, for keeping the pop-up inside it.
struct InfoPopupScreen {
  int32_t width = 0;
  int32_t height = 0;
};
InfoPopupScreen infoPopupScreen();

}  // namespace vostrel
