#include <cstddef>
#include <cstdint>
#include <string>

#include "data/game_database.h"
#include "game/panels/drop_zones/drop_zone_fields.h"
#include "rules/map/hex_state/country_sides.h"
#include "rules/map/hex_state/unit_states.h"
#include "screens/info_popup/info_pages.h"
#include "screens/info_popup/turn/turn_summary_pages.h"
#include "screens/info_popup/turn/turn_tabs.h"

namespace vostrel {

namespace {

// The cell of a side's symbol sheet that stands for a drop.
constexpr int32_t kSummaryParadropCell = 608;
// Where a tab's picture stands inside it: a hex cell fills the tab, a flag
// sits a little further in.
constexpr int32_t kSummaryHexCellInset = 3;
constexpr int32_t kSummaryFlagInset = 4;

// The left column, filled from tab 0 while tabs are free.
struct SummaryLeftColumn {
  InfoPopupState& state;
  InfoPage& page;
  int tab = kFirstLeftTab;

  bool full() const { return tab >= kFirstBottomTab; }
  // The next tab with its picture (a figure and its first two arguments).
  void add(int16_t kind, int16_t value, InfoItemKind picture, int32_t inset, int32_t a, int32_t b = 0) {
    if (full()) return;
    addInfoPopupTab(state, page, tab, kind, value);
    addInfoFigure(page, picture, infoTabX(tab) + inset, infoTabY(tab) + inset, a, b);
    ++tab;
  }
};

// Units of the zone's country waiting at its hex to be dropped.
bool summaryZoneHasWaitingUnits(const SupplySourceRecord& zone) {
  for (const UnitRecord& unit : gameDatabase().units) {
    if (unit.country == zone.country && unit.column == zone.column && unit.row == zone.row && unit.onMap == 0 &&
        unit.arrivalStatus == kArrivalByAirDrop && unit.arrivalTurn != 0)
      return true;
  }
  return false;
}

bool isSummaryParadrop(const SupplySourceRecord& zone, int16_t turn) {
  return zone.kind == kSupplyKindDropZone && (zone.arrivalTurn == 0 || zone.arrivalTurn == turn) &&
         !isDropZonePlaced(zone) && zone.destroyed == 0 && summaryZoneHasWaitingUnits(zone);
}

void addSummaryParadropTabs(SummaryLeftColumn& column, int16_t turn) {
  const std::vector<SupplySourceRecord>& sources = gameDatabase().supplySources;
  for (size_t index = 0; index < sources.size() && !column.full(); ++index) {
    if (!isSummaryParadrop(sources[index], turn)) continue;
    column.add(kParadropTab, static_cast<int16_t>(index), InfoItemKind::sideSheetCell, kSummaryHexCellInset,
               dropZoneSide(sources[index]), kSummaryParadropCell);
  }
}

void addSummarySurpriseTab(SummaryLeftColumn& column, int16_t side, int16_t kind, int16_t turn) {
  const SideRecord* rules = sideRecord(side);
  if (rules == nullptr || turn < 0 || turn >= kTurnTableEntries) return;
  const uint8_t distance = rules->turnDistances[static_cast<size_t>(turn)][0];
  if (distance != 0) column.add(kind, distance, InfoItemKind::sideFlag, kSummaryFlagInset, side);
}

void addSummaryReleaseTabs(SummaryLeftColumn& column, int16_t turn) {
  for (int16_t country = 0; country < kCountryCount; ++country) {
    const CountryRecord* record = countryRecord(country);
    if (record == nullptr || record->side == 0 || record->reservesActivateTurn == 0 ||
        record->reservesActivateTurn != turn)
      continue;
    column.add(kCountryReleaseTab, country, InfoItemKind::nationFlag, kSummaryFlagInset, country);
  }
}

// The scenario's own name of the turn, else its number. The texts name the
// turns from the first on.
std::string summaryTitle(int16_t turn) {
  const auto& titles = gameDatabase().gameStrings.turnTexts;
  if (turn >= 1 && static_cast<size_t>(turn) <= titles.size() && !titles[static_cast<size_t>(turn - 1)].empty())
    return titles[static_cast<size_t>(turn - 1)];
  return infoFormat("Turn Number %d", turn);
}

void addSummaryPage(const InfoPopupState& state, InfoPage& page) {
  if (state.currentTab < 0 || state.currentTab >= kInfoPopupTabs) return;
  const InfoPopupTab& tab = state.tabs[static_cast<size_t>(state.currentTab)];
  switch (tab.kind) {
    case kTurnTab: composeSummaryTurnPage(state, page); break;
    case kParadropTab: composeSummaryParadropPage(tab.value, page); break;
    case kAxisSurpriseTab: composeSummarySurprisePage(kSideAxis, tab.value, page); break;
    case kAlliedSurpriseTab: composeSummarySurprisePage(kSideAllied, tab.value, page); break;
    case kCountryReleaseTab: composeSummaryReleasePage(tab.value, page); break;
    default: break;
  }
}

}  // namespace

void composeTurnSummary(InfoPopupState& state, InfoPage& page) {
  const int16_t turn = state.shownTurn;
  // The left column describes the shown turn alone.
  for (int tab = kFirstLeftTab; tab < kFirstBottomTab; ++tab) state.tabs[static_cast<size_t>(tab)] = InfoPopupTab{};
  SummaryLeftColumn column{state, page};
  addSummaryParadropTabs(column, turn);
  addSummarySurpriseTab(column, kSideAxis, kAxisSurpriseTab, turn);
  addSummarySurpriseTab(column, kSideAllied, kAlliedSurpriseTab, turn);
  addSummaryReleaseTabs(column, turn);
  addTurnPageTabs(state, page);
  addInfoText(page, 90, 12, summaryTitle(turn));
  addSummaryPage(state, page);
}

}  // namespace vostrel
