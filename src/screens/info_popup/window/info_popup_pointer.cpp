#include "screens/info_popup/info_popup_state.h"
#include "screens/info_popup/window/info_popup_redraw.h"
#include "screens/info_popup/window/info_popup_window.h"

namespace vostrel {

namespace {

constexpr int32_t kPopupGridCounterSide = 26;
// Where the hovered reinforcement's unit panel goes on the page.
constexpr int32_t kPopupGridPanelX = 229;
constexpr int32_t kPopupGridPanelY = 15;

bool popupRectHolds(int32_t left, int32_t top, int32_t width, int32_t height, int32_t x, int32_t y) {
  return x >= left && x < left + width && y >= top && y < top + height;
}

// The counter under the pointer, the later ones first as they lie on top;
// -1 for none.
int16_t popupGridUnitAt(const InfoPopupState& state, int32_t x, int32_t y) {
  for (auto entry = state.grid.rbegin(); entry != state.grid.rend(); ++entry) {
    if (entry->unit >= 0 && popupRectHolds(entry->x, entry->y, kPopupGridCounterSide, kPopupGridCounterSide, x, y)) {
      return entry->unit;
    }
  }
  return -1;
}

void hoverPopupGrid(InfoPopupState& state, int32_t x, int32_t y) {
  const int16_t unit = popupGridUnitAt(state, x, y);
  if (unit < 0 || unit == state.hoveredUnit) return;
  state.hoveredUnit = unit;
  InfoPage panel;
  addInfoFigure(panel, InfoItemKind::unitInfoPanel, kPopupGridPanelX, kPopupGridPanelY, unit);
  presentInfoPage(panel, true);
}

// The active tab under the pointer, the bottom row first; -1 for none.
int16_t popupTabAt(const InfoPopupState& state, int32_t x, int32_t y) {
  for (int tab = kInfoPopupTabs - 1; tab >= 0; --tab) {
    if (state.tabs[static_cast<size_t>(tab)].kind == kNoTab) continue;
    if (popupRectHolds(infoTabX(tab), infoTabY(tab), kInfoTabWidth, kInfoTabHeight, x, y)) {
      return static_cast<int16_t>(tab);
    }
  }
  return -1;
}

void turnPopupToTab(InfoPopupState& state, int16_t tab) {
  const int16_t before = state.currentTab;
  state.currentTab = tab;
  switch (state.kind) {
    case kInfoPopupHex: redrawHexPopup(tab); break;
    case kInfoPopupTurn: redrawTurnPopup(); break;
    case kInfoPopupCombatOdds:
      // A tab without its page (no special attack to explain) stays unchosen.
      if (!redrawCombatOddsPopup(tab)) state.currentTab = before;
      break;
    default: break;
  }
}

}  // namespace

void trackInfoPopupPointer(const InputEvent& event) {
  InfoPopupState& state = infoPopupState();
  const int32_t x = event.x - state.x;
  const int32_t y = event.y - state.y;
  if (!popupRectHolds(0, 0, kInfoPopupWidth, kInfoPopupHeight, x, y)) return;
  if (state.gridActive != 0) hoverPopupGrid(state, x, y);
  const int16_t tab = popupTabAt(state, x, y);
  if (tab < 0 || tab == state.currentTab) return;
  turnPopupToTab(state, tab);
}

}  // namespace vostrel
