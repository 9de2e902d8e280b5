#include "walk_moments.h"

#include <algorithm>
#include <iterator>

#include "data/game_database.h"
#include "game/view/map_view_state.h"
#include "rules/battles/battle_setup.h"
#include "rules/records/battle_record.h"
#include "screens/info_popup/info_popup_state.h"
#include "screens/info_popup/window/info_popup_window.h"
#include "screens/options/credits_roll.h"
#include "screens/options/options_screen.h"
#include "shell/prompts/prompt.h"
#include "text_ground_check.h"
#include "ui/interface/ui_colours.h"
#include "ui/popup_menu/popup_menu.h"
#include "ui/screen/screen_state.h"

namespace vostrel::test {

namespace {

void openFirstListFieldMenu() {
  ControlRecord* field = nullptr;
  forEachControl(screenState().table, [&field](ControlRecord& control) {
    const bool list = control.kind == kControlPopupList || control.kind == kControlFixedPopupList;
    if (field == nullptr && list && control.drawnState != kControlStateHidden) field = &control;
  });
  if (field != nullptr) openPopupMenu(*field);
}

void closeListFieldMenu() { closePopupMenu(nullptr); }

void openEndTurnPrompt() { showEndTurnPrompt(kPromptEndTurn); }

// The battle record the pop-up reads stands for a battle at 2 - 1 on the
// scenario's first table while the picture is taken, and is put back after.
BattleRecord& keptBattleRecord() {
  static BattleRecord kept;
  return kept;
}

constexpr int16_t kWalkFirstCombatTable = 1;
constexpr uint16_t kWalkTwoToOneColumn = 5;

// The pop-up opens only over a shown control; it takes its own fixed place
// whatever the control. The main screen's hex stack panel is one.
constexpr int16_t kWalkHexStackPanelArea = 266;
void openCombatTablePopup() {
  BattleRecord& record = currentBattleRecord(0);
  keptBattleRecord() = record;
  record.crtNumber = kWalkFirstCombatTable;
  setBits(record.oddsWord, kOddsLevel, kWalkTwoToOneColumn);
  forEachControl(screenState().table, [](const ControlRecord& control) {
    if (control.id == kWalkHexStackPanelArea) openInfoPopup(control.x, control.y, kInfoPopupTurn, kCombatTableArea);
  });
}

void closeCombatTablePopup() {
  closeInfoPopup();
  currentBattleRecord(0) = keptBattleRecord();
}

// A right press on a hex of the map view that holds a unit of the side to
// move opens the hex's pop-up on its terrain page, as the map opens it.
void openHexPopupOverAUnit() {
  const MapView& view = mapViewState();
  const MapViewLayout& layout = mapViewLayout();
  for (int16_t column = view.originColumn; column < view.originColumn + layout.visibleColumns; ++column) {
    for (int16_t row = view.originRow; row < view.originRow + layout.visibleRows; ++row) {
      const HexCell* cell = hexAt(gameDatabase().hexMap, column, row);
      const UnitRecord* unit = cell != nullptr ? recordAt(gameDatabase().units, topUnit(*cell)) : nullptr;
      if (unit == nullptr || unit->side != gameState().sideToMove) continue;
      openInfoPopup(column, row, kInfoPopupHex, 0);
      return;
    }
  }
}

void leaveAsItIs() {}

// The roll advances one pixel a tick by itself; its first line reaches the
// top row once it has rolled as many rows as it enters below it.
bool creditsRolledUp() { return optionsScreenState().creditsCounter >= kCreditsEntryRow * kCreditsRowHeight; }

// The roll's lines are the page's only texts black on their white edges in
// the roll's font; each that leaves the panel is named once, where it first left.
constexpr int32_t kWalkCreditsFont = 0;
void watchCreditLines(const std::string& moment, const std::vector<DrawnText>& texts,
                      std::vector<std::string>& faults) {
  const UiColourTable& colours = uiColours();
  std::vector<DrawnText> lines;
  std::copy_if(texts.begin(), texts.end(), std::back_inserter(lines), [&](const DrawnText& text) {
    const bool named = std::any_of(faults.begin(), faults.end(), [&text](const std::string& fault) {
      return fault.find("\"" + text.text + "\"") != std::string::npos;
    });
    return !named && text.font == kWalkCreditsFont && text.colour == colours.colourBlack.packed &&
           text.secondColour == colours.colourWhite.packed;
  });
  const PagePanel& panel = kCreditsPanel;
  const std::vector<std::string> outside =
      textsOutsidePanel(moment, lines, {"the credits panel", panel.x, panel.y, panel.w, panel.h});
  faults.insert(faults.end(), outside.begin(), outside.end());
}

// The roll takes a tick a row pixel; twice that is far more than it needs.
constexpr int32_t kCreditsRollTicks = 2 * kCreditsEntryRow * kCreditsRowHeight;

constexpr WalkedMoment kCreditsMoments[] = {
    {"rolled credits", leaveAsItIs, creditsRolledUp, leaveAsItIs, watchCreditLines, kCreditsRollTicks},
};

constexpr WalkedMoment kOptionsMoments[] = {
    {"options list menu", openFirstListFieldMenu, isPopupMenuOpen, closeListFieldMenu},
};

constexpr WalkedMoment kMainScreenMoments[] = {
    {"end turn prompt", openEndTurnPrompt, isPromptOpen, closePrompt},
    {"combat table pop-up", openCombatTablePopup, isInfoPopupOpen, closeCombatTablePopup},
    {"hex pop-up", openHexPopupOverAUnit, isInfoPopupOpen, closeInfoPopup},
};

}  // namespace

std::span<const WalkedMoment> creditsMoments() { return kCreditsMoments; }
std::span<const WalkedMoment> optionsMoments() { return kOptionsMoments; }
std::span<const WalkedMoment> mainScreenMoments() { return kMainScreenMoments; }

}  // namespace vostrel::test
