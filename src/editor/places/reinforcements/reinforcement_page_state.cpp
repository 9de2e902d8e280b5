/*
 * Keeps the state of the two card pages and moves cards between the database list and a page's
 * edit copy. Selecting a card copies it in, finds its listed neighbours and, while the dialog is
 * shown, words the status lines; committing copies it back and rebuilds the arrival marks.
 * Selecting overwrites the edit copy without storing it, so a caller that wants to keep typed
 * changes must commit first. The side filter is applied through one test, shared by the neighbours
 * and the list page, so both agree on which cards exist for the user.
 */
#include "editor/places/reinforcements/reinforcement_page_state.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "data/game_database.h"
#include "editor/page_grid/fields/paused_text_entry.h"
#include "editor/page_grid/record_list/record_placement.h"
#include "editor/page_grid/record_list/record_list_drawing.h"
#include "rules/map/hex_state/country_sides.h"
#include "rules/map/map_view_services.h"
#include "rules/map/marks/arrival_marks.h"
#include "rules/map/queries/map_queries.h"
#include "ui/screen/screen_pages.h"
#include "ui/screen/text_entry/text_entry.h"

namespace vostrel {

namespace {

constexpr uint8_t kCardAxisSide = 1;
constexpr uint8_t kCardAlliedSide = 2;
// The list's text slots hold a name of at most 19 characters.
constexpr size_t kCardCountryNameSlot = 20;

// The menu items below point into these buffers, so refreshing the names changes the menu without
// rebuilding it.
std::array<std::array<char, kCardCountryNameSlot>, kCountryCount> cardCountryNames{};

// Two more items than countries: "No Specified Country" in front and an empty item as the end
// mark. The ids are country numbers, so country 0 sits at position 1. The names are still blank
// when this runs; copyCardCountryNames fills them in.
std::array<PopupMenuItem, kCountryCount + 2> cardCountryItemList = [] {
  std::array<PopupMenuItem, kCountryCount + 2> items{};
  items[0] = {.type = kPopupText, .id = kNoCountry, .text = "No Specified Country"};
  for (size_t country = 0; country < kCountryCount; ++country) {
    items[country + 1] = {
        .type = kPopupText, .id = static_cast<int16_t>(country), .text = cardCountryNames[country].data()};
  }
  return items;
}();

template <typename... Values>
void formatCardLine(CardStatusLine& line, const char* format, Values... values) {
  // Text longer than 95 characters is cut, as the line's 96th byte is kept for the closing zero.
  std::snprintf(line.data(), line.size(), format, values...);
}

bool cardAt(const ReinforcementRecord& card, int column, int row) { return card.column == column && card.row == row; }

// Counts stored cards, the current one included, so a card alone on its hex gives 1 and a clash
// starts at 2.
int cardsOnHex(int column, int row) {
  int count = 0;
  for (const ReinforcementRecord& card : gameDatabase().reinforcements) {
    if (cardAt(card, column, row)) ++count;
  }
  return count;
}

// The nearest place's description on one line.
std::string cardPlaceText(int column, int row) {
  // The description arrives in a shared buffer, so it is copied into a string at once, and one
  // closing line break is dropped to keep it on a single line.
  describeNearestPlace(column, row);
  std::string place = sharedTextBuffer();
  if (!place.empty() && place.back() == '\n') place.pop_back();
  return place;
}

void buildCardStatusLines(ReinforcementPageState& state) {
  // Emptied before the early return, so that having no current card also removes the previous
  // card's texts.
  state.errorLine[0] = '\0';
  state.locationLine[0] = '\0';
  state.objectiveLine[0] = '\0';
  state.alternateLine[0] = '\0';
  if (state.current == -1) return;
  const ReinforcementRecord& card = state.edit;
  // Cards with a zero coordinate are skipped; otherwise several cards left at (0, 0) would be
  // reported as sharing a hex.
  if (card.column != 0 && card.row != 0) {
    const int sharing = cardsOnHex(card.column, card.row);
    if (sharing > 1) formatCardLine(state.errorLine, "Error: %d Reinforcment Cards defined to this hex", sharing);
  }
  if (cardHasMapPlace(card)) formatCardLine(state.locationLine, "%s", cardPlaceText(card.column, card.row).c_str());
  if (card.objectiveColumn != 0 && card.objectiveRow != 0) {
    // A hex without an objective yields a null record here and is shown as "No Town Allocated".
    const ObjectiveRecord* town =
        recordAt(gameDatabase().objectives, findPlaceAtHex(card.objectiveColumn, card.objectiveRow));
    formatCardLine(state.objectiveLine, "%s", town != nullptr ? town->name.c_str() : "No Town Allocated");
  }
  describeCardAlternate(state);
}

// Words one line of the card list. A placed card outside the scenario window reads "Off Map" in
// its own colour, even when it is the current card; column 5, row 12 inside the window reads
// "Reinforce ( 5, 12)".
RecordListRow cardListRow(GraphicsSystem& graphics, const ReinforcementPageState& state, int16_t index) {
  const ReinforcementRecord& card = gameDatabase().reinforcements.at(static_cast<size_t>(index));
  const bool placed = cardHasMapPlace(card);
  RecordListRow row{.hasHex = placed, .column = card.column, .row = card.row};
  if (placed && isOutsideScenarioWindow(card.column, card.row)) {
    row.text = "Off Map";
    row.colour = offMapRowColour(graphics);
    return row;
  }
  char text[48];
  std::snprintf(text, sizeof(text), "Reinforce (%2d, %2d)", card.column, card.row);
  row.text = text;
  row.colour = listRowColour(graphics, placed, cardSide(card), index == state.current);
  return row;
}

}  // namespace

// Created on first use and kept for the whole run. The control table holds addresses inside this
// object, so callers must work on the reference and not on a copy.
ReinforcementPage& reinforcementPointsPage() {
  static ReinforcementPage page = [] {
    ReinforcementPage made{.screen = kReinforcementPointsScreen, .title = "Reinforcement Points"};
    return made;
  }();
  return page;
}

ReinforcementPage& randomMapDataPage() {
  static ReinforcementPage page = [] {
    ReinforcementPage made{.screen = kRandomMapDataScreen, .title = "Random Map Data"};
    return made;
  }();
  return page;
}

// Assigns into the existing states, which leaves the addresses held by the control tables valid.
void resetReinforcementPages() {
  reinforcementPointsPage().state = ReinforcementPageState{};
  randomMapDataPage().state = ReinforcementPageState{};
}

void copyCardCountryNames() {
  for (size_t country = 0; country < kCountryCount; ++country) {
    const std::string_view name = countryName(static_cast<int>(country));
    std::array<char, kCardCountryNameSlot>& slot = cardCountryNames[country];
    // A name of 25 characters keeps its first 19, and the closing zero goes into slot[19].
    const size_t length = std::min(name.size(), slot.size() - 1);
    name.copy(slot.data(), length);
    slot[length] = '\0';
  }
}

PopupMenuItem* cardCountryItems() { return cardCountryItemList.data(); }

bool cardHasMapPlace(const ReinforcementRecord& card) { return isRecordPlaced(card.column, card.row); }

uint8_t cardSide(const ReinforcementRecord& card) { return countrySide(card.country); }

// With a side filter on, cards without a place on the map are hidden as well as those of the other
// side; without a filter each index inside the list counts as listed.
bool isCardListed(const ReinforcementPageState& state, size_t index) {
  const std::vector<ReinforcementRecord>& cards = gameDatabase().reinforcements;
  if (index >= cards.size()) return false;
  const ReinforcementRecord& card = cards[index];
  switch (state.filter) {
    case CardFilter::kAxisOnly: return cardHasMapPlace(card) && cardSide(card) == kCardAxisSide;
    case CardFilter::kAlliedOnly: return cardHasMapPlace(card) && cardSide(card) == kCardAlliedSide;
    case CardFilter::kAll: break;
  }
  return true;
}

void selectReinforcementCard(ReinforcementPage& page, int16_t index) {
  ReinforcementPageState& state = page.state;
  // A field being typed in is closed first, and opened again on the new values.
  ControlRecord* typing = pauseTextEntry();
  const ReinforcementRecord* card = recordAt(gameDatabase().reinforcements, index);
  state.current = card != nullptr ? index : -1;
  state.edit = card != nullptr ? *card : ReinforcementRecord{};
  if (state.dialogShown != 0) {
    // Needs both the current index and the edit copy set above, since the lines are worded from
    // them.
    buildCardStatusLines(state);
    setPageFieldsErase(1, 0);
  }
  // The neighbours follow the filter, so they must be found again whenever the filter, the list or
  // the current card changes.
  state.neighbours = findListedNeighbours(gameDatabase().reinforcements.size(), state.current,
                                          [&state](size_t at) { return isCardListed(state, at); });
  if (cardHasMapPlace(state.edit)) mapView().drawOverviewViewBox(state.edit.column, state.edit.row);
  resumeTextEntry(typing);
}

void commitReinforcementEdit(ReinforcementPage& page) {
  ReinforcementRecord* card = recordAt(gameDatabase().reinforcements, page.state.current);
  if (card == nullptr) return;
  // Has to come before the copy below: a value still being typed reaches the edit copy here and
  // would otherwise be missing from the stored card.
  commitTextEntry();
  *card = page.state.edit;
  // The card's hex may have changed with the edit, so the marks are rebuilt from the stored cards.
  markArrivalHexes(false);
}

void drawReinforcementCardList(ReinforcementPage& page, int16_t offsetWanted) {
  ReinforcementPageState& state = page.state;
  fillRecordListPage(state.list, gameDatabase().reinforcements.size(), state.current, offsetWanted,
                     [&state](size_t at) { return isCardListed(state, at); });
  drawRecordListColumn(state.list, state.current, [&state](GraphicsSystem& graphics, int16_t index) {
    return cardListRow(graphics, state, index);
  });
}

void describeCardAlternate(ReinforcementPageState& state) {
  const ReinforcementRecord& card = state.edit;
  // The hex is noted even when it is zero or has no card. The page compares it with the edit copy
  // to decide whether this text is out of date, and would otherwise reword it at each control
  // query.
  state.alternateColumn = card.alternateColumn;
  state.alternateRow = card.alternateRow;
  state.alternateLine[0] = '\0';
  if (card.alternateColumn == 0 || card.alternateRow == 0) return;
  const std::vector<ReinforcementRecord>& cards = gameDatabase().reinforcements;
  // The first card on the hex wins. Card 3 at (12, 7) without a country gives "Reinforcement Hex 3
  // (12, 7) [ ** ]"; when no card stands there the loop runs out and the hex is called
  // independent.
  for (size_t index = 0; index < cards.size(); ++index) {
    const ReinforcementRecord& other = cards[index];
    if (!cardAt(other, card.alternateColumn, card.alternateRow)) continue;
    const std::string country =
        other.country == kNoCountry ? std::string("**") : std::string(countryName(other.country));
    formatCardLine(state.alternateLine, "Reinforcement Hex %d (%d, %d) [ %s ]", static_cast<int>(index), other.column,
                   other.row, country.c_str());
    return;
  }
  formatCardLine(state.alternateLine, "%s", "Independent Hex");
}

}  // namespace vostrel
