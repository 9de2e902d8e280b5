#include "data/game_database.h"
#include "screens/info_popup/info_pages.h"

namespace vostrel {

namespace {

// The tab frames of the icon sheet, one above the other: the current tab,
// any other, and a turn kept from the player.
constexpr int32_t kPopupTabFramePicture = 17;
constexpr int32_t kPopupTabFrameX = 490;
constexpr int32_t kPopupCurrentTabFrameY = 0;
constexpr int32_t kPopupOtherTabFrameY = 39;
constexpr int32_t kPopupGreyedTabFrameY = 78;

constexpr int32_t kPopupTabTextCentreX = 22;
constexpr int32_t kPopupTabWordY = 7;
constexpr int32_t kPopupTabTurnY = 23;

// Tab 5 the current turn, each tab right of it a turn later.
int32_t popupTabTurn(int tab) { return gameState().turn + tab - kFirstBottomTab; }

}  // namespace

void addInfoPopupTab(InfoPopupState& state, InfoPage& page, int tab, int16_t kind, int16_t value) {
  if (tab < 0 || tab >= kInfoPopupTabs) return;
  // In a turn pop-up each bottom tab is a turn.
  const bool turnPopup = state.kind == kInfoPopupTurn && tab >= kFirstBottomTab;
  const int32_t turn = popupTabTurn(tab);
  if (turnPopup && turn > gameState().lastTurn) {
    state.tabs[static_cast<size_t>(tab)] = {};
    return;
  }
  const bool current = tab == state.currentTab;
  int32_t frameY = current ? kPopupCurrentTabFrameY : kPopupOtherTabFrameY;
  if (turnPopup && isTurnUndisclosed(static_cast<int16_t>(turn))) frameY = kPopupGreyedTabFrameY;
  const int32_t x = infoTabX(tab);
  const int32_t y = infoTabY(tab);
  addInfoCell(page, kPopupTabFramePicture, kPopupTabFrameX, frameY, kInfoTabWidth, kInfoTabHeight, x, y);
  state.tabs[static_cast<size_t>(tab)] = {kind, value};
  if (kind != kTurnTab) return;
  const InfoTextStyle style{.colour = current ? kInfoTextColour : kInfoGrey, .align = InfoAlign::centre};
  addInfoText(page, x + kPopupTabTextCentreX, y + kPopupTabWordY, "Turn", style);
  addInfoText(page, x + kPopupTabTextCentreX, y + kPopupTabTurnY, infoFormat("%d", turn), style);
}

}  // namespace vostrel
