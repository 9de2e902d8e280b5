#include <benchmark/benchmark.h>

#include "data/game_database.h"
#include "screen_frame_share.h"
#include "screens/info_popup/info_popup_state.h"
#include "screens/info_popup/window/info_popup_window.h"

using namespace vostrel;

namespace {

using bench::measureOnDemoBattle;

struct PopupHex {
  int16_t column = 0;
  int16_t row = 0;
};

// The hex of the demo battle's first unit on the map, the Axis to move: its
// pop-up has a tab for the unit beside the terrain's.
PopupHex startOnAUnitsHex() {
  gameState().turn = 1;
  gameState().sideToMove = kSideAxis;
  for (const UnitRecord& unit : gameDatabase().units) {
    if (unit.onMap != 0 && unit.column != 0 && unit.row != 0 && unit.side == kSideAxis) return {unit.column, unit.row};
  }
  return {};
}

// Where the pointer stands over a tab of the open pop-up.
InputEvent pointerOverTab(int tab) {
  const InfoPopupState& popup = infoPopupState();
  return {.type = kEventMove, .x = popup.x + infoTabX(tab) + 10, .y = popup.y + infoTabY(tab) + 10};
}

// A right press on the map: the hex's tabs and its terrain page.
void BM_HexPopupOpening(benchmark::State& state) {
  PopupHex hex;
  measureOnDemoBattle(
      state, [&hex] { hex = startOnAUnitsHex(); },
      [&hex] {
        closeInfoPopup();
        openInfoPopup(hex.column, hex.row, kInfoPopupHex, 0);
      });
  closeInfoPopup();
  resetInfoPopupState();
}
BENCHMARK(BM_HexPopupOpening)->Unit(benchmark::kMillisecond);

// The pointer onto the other tab: between the terrain page and the unit's.
void BM_HexPopupTabChange(benchmark::State& state) {
  measureOnDemoBattle(
      state,
      [&state] {
        const PopupHex hex = startOnAUnitsHex();
        openInfoPopup(hex.column, hex.row, kInfoPopupHex, 0);
        if (infoPopupState().tabs[kFirstLeftTab].kind == kNoTab) state.SkipWithError("the hex shows no unit tab");
      },
      [] {
        const int tab = infoPopupState().currentTab == kFirstBottomTab ? kFirstLeftTab : kFirstBottomTab;
        trackInfoPopupPointer(pointerOverTab(tab));
      });
  closeInfoPopup();
  resetInfoPopupState();
}
BENCHMARK(BM_HexPopupTabChange)->Unit(benchmark::kMillisecond);

}  // namespace
