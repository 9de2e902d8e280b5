#include <cstdint>

#include "data/game_database.h"
#include "screens/info_popup/info_pages.h"
#include "ui/screen/screen_controls/control_hit_tests.h"

namespace vostrel {

bool composeTurnPopup(InfoPopupState& state, InfoPage& page) {
  // A turn tab shows the turn as many turns ahead as it stands right of the
  // first; the left tabs keep the turn they belong to.
  if (state.currentTab >= kFirstBottomTab)
    state.shownTurn = static_cast<int16_t>(gameState().turn + state.currentTab - kFirstBottomTab);
  int32_t picture = 0;
  int32_t x = state.anchorColumn;
  int32_t y = state.anchorRow;
  if (findControlAt(picture, x, y) == -1) return false;
  switch (state.subject) {
    case kInterdictionArea: composeInterdictionPage(state, page); break;
    case kAirStrikeArea: composeAirStrikePage(state, page); break;
    case kTransportArea: composeTransportPage(state, page); break;
    case kReplacementsArea: composeReplacementsPage(state, page); break;
    case kTurnSummaryArea: composeTurnSummary(state, page); break;
    case kCombatTableArea: composeCombatTablePage(state, page); break;
    case kCombatOddsArea:
      state.currentTab = 0;
      state.pageTab = 0;
      composeCombatOddsPage(state, 0, page);
      break;
    default: break;
  }
  return true;
}

}  // namespace vostrel
