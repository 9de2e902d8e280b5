/*
 * Carries out the commands of the reinforcement page on the card list, the edit copy and the page
 * state, after which the list is drawn again where it may have changed. The current card is an
 * index into the card vector, or -1 for none, so commands that remove cards must choose the index
 * anew. Deleting and generating also rebuild the arrival marks. The edit copy is separate from its
 * record and has to be committed before its changes count there.
 */
#include "editor/places/reinforcements/reinforcement_commands.h"

#include <array>

#include "data/game_database.h"
#include "editor/page_grid/fields/paused_text_entry.h"
#include "editor/location_picker/map_location_picker.h"
#include "editor/page_grid/frame/command_grid.h"
#include "editor/page_grid/frame/highlighted_captions.h"
#include "editor/places/reinforcements/card_generation.h"
#include "editor/places/reinforcements/reinforcement_controls.h"
#include "game/view/map_viewport.h"
#include "rules/map/marks/arrival_marks.h"
#include "rules/screen_services.h"
#include "ui/screen/screen_pages.h"

namespace vostrel {

namespace {

constexpr std::array<const char*, kCommandGridButtons> kCardCaptions = {
    "Map Location", "Town Location",  "Generate Cards", "Axis Only",     "Allied Only", "6",        "7", "8", "9",
    "10",           "Make Text File", "Go Back",        "Previous Page", "Editor",      "Next Page"};
// The picker's cursor for a hex.
constexpr int16_t kCardPickPointer = 2;

// The test keeps a reference to the page, so it must not outlive it, and it applies the filter in
// force when it is called.
ListedRecordTest cardListedOn(const ReinforcementPage& page) {
  return [&page](size_t index) { return isCardListed(page.state, index); };
}

size_t cardCount() { return gameDatabase().reinforcements.size(); }

void selectCardAndList(ReinforcementPage& page, int16_t index) {
  selectReinforcementCard(page, index);
  drawReinforcementCardList(page, -1);
}

void scrollToCard(const ReinforcementRecord& card) {
  if (cardHasMapPlace(card)) scrollViewToHex(card.column, card.row, true);
}

// After the cards were generated: the card on the hex that was current, else
// the current index when still listed, else its listed neighbours.
int16_t cardToSelectAfterGenerating(const ReinforcementPage& page, uint8_t column, uint8_t row) {
  const std::vector<ReinforcementRecord>& cards = gameDatabase().reinforcements;
  // Generating removes and appends cards, so an old index may now name another card; the hex is
  // looked up first for that reason. With several cards on the hex, the lowest index wins.
  for (size_t index = 0; index < cards.size(); ++index) {
    if (cards[index].column == column && cards[index].row == row) return static_cast<int16_t>(index);
  }
  const int16_t current = page.state.current;
  if (isCardListed(page.state, static_cast<size_t>(current))) return current;
  const ListedNeighbours around = findListedNeighbours(cards.size(), current, cardListedOn(page));
  // The previous neighbour is preferred; the result is -1 when neither side has a listed card.
  return around.previous != -1 ? around.previous : around.next;
}

}  // namespace

void stepToListedCard(ReinforcementPage& page, int16_t index) {
  // Without a current card, or at the end of the list where there is no neighbour, the step does
  // nothing.
  if (page.state.current == -1 || index == -1) return;
  selectCardAndList(page, index);
}

void copyReinforcementCard(ReinforcementPage& page) {
  // The edit copy is taken, not the record, so changes not yet committed are copied too.
  page.state.clipboard = page.state.edit;
  page.state.clipboardFilled = true;
}

void pasteReinforcementCard(ReinforcementPage& page) {
  ReinforcementPageState& state = page.state;
  if (!state.clipboardFilled) return;
  // Typing is halted before the edit copy is replaced, and the same control takes it up again at
  // the end.
  ControlRecord* typing = pauseTextEntry();
  state.edit = state.clipboard;
  // Committed before the selection, so that the list holds the pasted card by the time it is
  // selected and drawn.
  commitReinforcementEdit(page);
  selectCardAndList(page, state.current);
  resumeTextEntry(typing);
}

void insertReinforcementCard(ReinforcementPage& page) {
  const int16_t index =
      insertRecordAfterCurrent(gameDatabase().reinforcements, page.state.current, ReinforcementRecord{});
  selectCardAndList(page, index);
}

void deleteReinforcementCard(ReinforcementPage& page) {
  ReinforcementPageState& state = page.state;
  std::vector<ReinforcementRecord>& cards = gameDatabase().reinforcements;
  // Stops here when no card is current, before an index of -1 could reach the erase.
  if (recordAt(cards, state.current) == nullptr) return;
  ControlRecord* typing = pauseTextEntry();
  cards.erase(cards.begin() + state.current);
  // The deleted card's arrival mark goes with it.
  markArrivalHexes(false);
  // The size is the one after the erase, while the index is still the deleted card's. Of five
  // cards with 2 deleted, four remain and the former card 3 now stands at 2.
  selectCardAndList(page, recordToSelectAfterDelete(cards.size(), state.current, cardListedOn(page)));
  // Once no card is left to select there is no record to type into, so the entry is not resumed.
  if (state.current != -1) resumeTextEntry(typing);
}

void pickCardHexOnMap(ReinforcementPage& page, bool objectiveHex) {
  ReinforcementRecord& card = page.state.edit;
  markSelectedHex(-1, -1);
  setModalMode(0);
  if (objectiveHex) {
    requestMapLocation(card.objectiveColumn, card.objectiveRow, page.screen, kCardPickPointer);
  } else {
    requestMapLocation(card.column, card.row, page.screen, kCardPickPointer);
  }
  // Set before the picker is requested, so the mark is in place whenever the screen changes.
  page.state.pickerReturn = 1;
  screenServices().requestScreen(kMapLocationPickerScreen);
}

void generateReinforcementCards(ReinforcementPage& page) {
  ReinforcementPageState& state = page.state;
  const bool hadCurrent = state.current != -1;
  // The hex is noted before generating, since the selection below searches for it in the rebuilt
  // list.
  const uint8_t column = state.edit.column;
  const uint8_t row = state.edit.row;
  generateReinforcementCardsFromUnits();
  markArrivalHexes(false);
  if (!hadCurrent) {
    // The removed cards leave the list all the same.
    drawReinforcementCardList(page, -1);
    return;
  }
  // The count is taken after generating: when no card is left the selection becomes -1 and no
  // search is made.
  selectCardAndList(page, cardCount() == 0 ? -1 : cardToSelectAfterGenerating(page, column, row));
  markArrivalHexes(false);
}

void toggleCardFilter(ReinforcementPage& page, CardFilter filter) {
  ReinforcementPageState& state = page.state;
  // Pressing the filter in force returns to all cards; pressing the other one switches straight to
  // it.
  state.filter = state.filter == filter ? CardFilter::kAll : filter;
  if (state.current != -1 && !isCardListed(state, static_cast<size_t>(state.current))) {
    const ListedNeighbours around = findListedNeighbours(cardCount(), state.current, cardListedOn(page));
    const int16_t replacement = around.previous != -1 ? around.previous : around.next;
    // When the filter lists no card at all, the old card stays current although the list does not
    // show it.
    if (replacement != -1) selectReinforcementCard(page, replacement);
  }
  drawReinforcementCardList(page, -1);
  drawReinforcementCaptions(page, true);
}

void toggleReinforcementDialog(ReinforcementPage& page) {
  ReinforcementPageState& state = page.state;
  setModalMode(state.dialogShown != 0 ? 0 : 1);
  setPageFieldsErase(1, 0);
  // Read back from the modal mode, so the page keeps the mode actually in force.
  state.dialogShown = isModalMode();
  state.chainColumn = -1;
  state.chainRow = -1;
  if (state.dialogShown != 0) {
    // The status lines are kept only while the dialog shows them.
    selectReinforcementCard(page, state.current);
  } else if (state.current != -1) {
    // With the dialog closed the map is in view again, so it moves to the current card.
    scrollToCard(state.edit);
  }
}

void pageReinforcementList(ReinforcementPage& page, bool forward) {
  const int16_t offset = turnedListPageOffset(page.state.list, forward);
  // An offset of -1 means there is no page to turn to, and the list stays as drawn.
  if (offset != -1) drawReinforcementCardList(page, offset);
}

void pressCardListSlot(ReinforcementPage& page, int16_t slot) {
  const int16_t index = recordInListSlot(page.state.list, slot);
  if (index == -1) return;
  selectCardAndList(page, index);
  // While the dialog is shown the map keeps its position; closing the dialog scrolls to the card.
  if (page.state.dialogShown == 0) scrollToCard(page.state.edit);
}

void pickCardOnMap(ReinforcementPage& page, int16_t column, int16_t row) {
  // Cards without a place stand at (0, 0), where no press finds them.
  if (column == 0 && row == 0) return;
  const std::vector<ReinforcementRecord>& cards = gameDatabase().reinforcements;
  for (size_t index = 0; index < cards.size(); ++index) {
    if (cards[index].column != column || cards[index].row != row) continue;
    // The changes to the card being left are committed before another one is selected. This
    // happens only once a card is found, so a press on an empty hex leaves the edit copy alone.
    commitReinforcementEdit(page);
    selectCardAndList(page, static_cast<int16_t>(index));
    return;
  }
}

void drawReinforcementCaptions(const ReinforcementPage& page, bool repaint) {
  std::array<bool, kCommandGridButtons> highlighted{};
  // Button ids run on from kCardMapLocationButton, so the difference is the place in
  // kCardCaptions, whose order must follow the ids. With all cards listed neither filter caption
  // is highlighted.
  highlighted[kAxisOnlyButton - kCardMapLocationButton] = page.state.filter == CardFilter::kAxisOnly;
  highlighted[kAlliedOnlyButton - kCardMapLocationButton] = page.state.filter == CardFilter::kAlliedOnly;
  drawHighlightedCommandCaptions(kCardMapLocationButton, kCardCaptions, highlighted, repaint);
}

}  // namespace vostrel
