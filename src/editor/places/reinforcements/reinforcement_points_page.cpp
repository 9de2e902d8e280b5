/*
 * Runs both card pages through one set of functions for opening, drawing, commands and control
 * states; the public functions just choose the page. Opening prepares the controls, settles which
 * card is current and hands the page's callbacks to the screen. Commands store the edit copy
 * before acting, so they work on what the user last typed. The state query does more than answer:
 * it also refreshes the dialog's panels and takes map presses.
 */
#include "editor/places/reinforcements/reinforcement_points_page.h"

#include "data/game_database.h"
#include "editor/places/objectives/objectives_report.h"
#include "editor/page_grid/frame/map_page_layout.h"
#include "editor/page_grid/frame/record_page_buttons.h"
#include "editor/places/reinforcements/reinforcement_commands.h"
#include "editor/places/reinforcements/reinforcement_controls.h"
#include "editor/places/reinforcements/reinforcement_panels.h"
#include "game/panels/redraw_request_ids.h"
#include "game/panels/redraw_requests.h"
#include "game/panels/top_bar/top_bar_text.h"
#include "ui/control_table/control_layout.h"
#include "ui/screen/screen_controls/control_state_ops.h"
#include "ui/screen/editor_pictures.h"
#include "ui/screen/screen_dispatch.h"
#include "ui/screen/screen_pages.h"
#include "ui/screen/screen_state.h"

namespace vostrel {

namespace {

constexpr const char* kCardButtonsEntry = "ButtonsEdReinforce.bmp";
constexpr int16_t kCardPageFieldId = kEveryPageId;
// The reports know no card report: "Make Text File" stays disabled here.
constexpr int16_t kCardReportKind = 4;

// Sets the coordinate fields' upper limits from the loaded map, at each opening because the map
// may have changed. The outer size of the map counts columns and the inner one rows, so 40 lists
// of 30 hexes allow 40 and 30; an empty map allows 1. Fields are found by the address they are
// bound to, so the control table must exist already.
void limitCardCoordinates(ReinforcementPage& page) {
  const HexMap& map = gameDatabase().hexMap;
  const int16_t columns = static_cast<int16_t>(map.empty() ? 1 : map.size());
  const int16_t rows = static_cast<int16_t>(map.empty() || map.front().empty() ? 1 : map.front().size());
  ControlRecord* table = page.controls.data();
  ReinforcementRecord& card = page.state.edit;
  for (uint8_t* column : {&card.column, &card.objectiveColumn, &card.alternateColumn}) {
    setNumberFieldMax(table, column, columns);
  }
  for (uint8_t* row : {&card.row, &card.objectiveRow, &card.alternateRow}) setNumberFieldMax(table, row, rows);
}

void openCardPage(ReinforcementPage& page, ScreenDrawCallback draw, ScreenEventCallback event,
                  ScreenStateCallback stateQuery) {
  ReinforcementPageState& state = page.state;
  buildReinforcementControls(page);
  limitCardCoordinates(page);
  copyCardCountryNames();
  // Coordinates run from 0 to 255, so -1 matches none of them and both the panels and the
  // alternate's line count as out of date.
  state.chainColumn = -1;
  state.chainRow = -1;
  state.alternateColumn = -1;
  state.alternateRow = -1;
  const size_t count = gameDatabase().reinforcements.size();
  // On return from the location picker the edit copy is newer than the stored card. It must be
  // stored before the selection below, which reloads the edit copy from the list and would lose
  // the picked hex.
  if (state.pickerReturn != 0) {
    // The picked hex reaches the card.
    commitReinforcementEdit(page);
  } else if (count == 0) {
    state.current = -1;
  } else if (state.current == -1 || static_cast<size_t>(state.current) >= count) {
    // Also catches an index left over from a longer list: with 5 cards left, a current index of 7
    // falls back to 0.
    state.current = 0;
  }
  selectReinforcementCard(page, state.current);
  fillRecordListPage(state.list, count, state.current, -1,
                     [&state](size_t index) { return isCardListed(state, index); });
  // Without the picture the function stops before the screen is opened or the top bar is changed.
  if (!loadEditorPicture(kEditorButtonsPicture, kCardButtonsEntry)) return;
  setTopBarText(page.title);
  requestPanelRedraw(kTopBarRequest, 1);
  resetPageControls(page.controls.data());
  // Lets the draw callback paint the captions and the list once for this opening.
  state.drawn = 0;
  layoutEditorMapPage(page.controls.data());
  openScreen(page.controls.data(), kEditorButtonsPicture, draw, event, stateQuery, 1);
  setModalMode(state.dialogShown);
  // Cleared so that the next ordinary opening does not store the edit copy as if a hex had been
  // picked.
  state.pickerReturn = 0;
}

// Paints once per opening; later calls return at once, and changes after that are drawn by the
// commands themselves.
void drawCardPage(ReinforcementPage& page) {
  if (page.state.drawn != 0) return;
  drawReinforcementCaptions(page, false);
  drawReinforcementCardList(page, -1);
  page.state.drawn = 1;
}

int16_t handleCardCommand(ReinforcementPage& page, int16_t id) {
  // Done for any id, even one passed back to the framework below, so that copying, stepping or
  // deleting starts from a stored card.
  commitReinforcementEdit(page);
  const ReinforcementPageState& state = page.state;
  switch (id) {
    case kCardPreviousButton: stepToListedCard(page, state.neighbours.previous); break;
    case kCardNextButton: stepToListedCard(page, state.neighbours.next); break;
    case kCardCopyButton: copyReinforcementCard(page); break;
    case kCardPasteButton: pasteReinforcementCard(page); break;
    case kCardInsertButton: insertReinforcementCard(page); break;
    case kCardDeleteButton: deleteReinforcementCard(page); break;
    case kCardMapLocationButton: pickCardHexOnMap(page, false); break;
    case kCardTownLocationButton: pickCardHexOnMap(page, true); return kAnswerScreenClosed;
    case kGenerateCardsButton: generateReinforcementCards(page); break;
    case kAxisOnlyButton: toggleCardFilter(page, CardFilter::kAxisOnly); break;
    case kAlliedOnlyButton: toggleCardFilter(page, CardFilter::kAlliedOnly); break;
    case kCardTextFileButton: writeObjectivesReport(kCardReportKind); break;
    case kCardGoBackButton: leaveDataPageForHub(); return kAnswerScreenClosed;
    case kCardPreviousPageButton: pageReinforcementList(page, false); break;
    case kCardEditorButton: toggleReinforcementDialog(page); break;
    case kCardNextPageButton: pageReinforcementList(page, true); break;
    default:
      // Ids without a case are either list slots or controls of the shared frame; the latter are
      // left to the framework.
      if (listSlotOfControl(id) == -1) return kAnswerFrameworkAction;
      pressCardListSlot(page, listSlotOfControl(id));
      break;
  }
  return kAnswerHandled;
}

// The dialog's panels follow the hexes being typed in.
void refreshCardPanels(ReinforcementPageState& state) {
  if (state.dialogShown == 0) return;
  const ReinforcementRecord& card = state.edit;
  // Compared with the edit copy and not the stored card, so the panels follow typing before any
  // command stores it.
  if (card.column != state.chainColumn || card.row != state.chainRow) {
    drawReinforcementChain(state, card.column, card.row);
  }
  if (card.alternateColumn != state.alternateColumn || card.alternateRow != state.alternateRow) {
    // This also notes the hex it described, so the texts are marked dirty once per change.
    describeCardAlternate(state);
    markStatusTextsDirty();
  }
}

int16_t queryCardControlState(ReinforcementPage& page, int16_t id) {
  ReinforcementPageState& state = page.state;
  // Control states are asked for while the user types, which makes this the place to notice
  // changed hexes; it runs before the switch so that no early return skips it.
  refreshCardPanels(state);
  switch (id) {
    // Not a real control: this id reports a new pointer hex, so the hex is fetched and a card
    // looked for there, and no state is given back.
    case kPointerHexChangedId: {
      int16_t column = 0;
      int16_t row = 0;
      getPointerHex(column, row);
      pickCardOnMap(page, column, row);
      return kNoStateWish;
    }
    // The card's captions, fields and status lines share this one id, so a single answer shows or
    // hides them with the dialog.
    case kCardPageFieldId:
    case kCardInsertButton:
    case kCardCopyButton:
    case kCardDeleteButton: return recordDialogControlState(state.dialogShown);
    case kCardNextButton: return recordStepButtonState(state.dialogShown, state.neighbours.next);
    case kCardPreviousButton: return recordStepButtonState(state.dialogShown, state.neighbours.previous);
    case kCardPasteButton: return recordPasteButtonState(state.dialogShown, state.clipboardFilled);
    case kCardMapLocationButton:
    case kCardTownLocationButton:
    case kGenerateCardsButton:
    case kCardEditorButton: return kControlStateNormal;
    case kAxisOnlyButton:
    case kAlliedOnlyButton:
    case kCardGoBackButton: return kNoStateWish;
    case kCardPreviousPageButton: return hasPreviousListPage(state.list) ? kControlStateNormal : kControlStateDisabled;
    case kCardNextPageButton: return hasNextListPage(state.list) ? kControlStateNormal : kControlStateDisabled;
    default: break;
  }
  // Ids 69 to 74, "Make Text File" among them, are disabled. The filter buttons and "Go Back" lie
  // just outside this range and were answered above.
  if (id > kAlliedOnlyButton && id < kCardGoBackButton) return kControlStateDisabled;
  const int16_t slot = listSlotOfControl(id);
  return slot != -1 ? listSlotButtonState(state.list, slot, state.current) : kNoStateWish;
}

}  // namespace

// The screen's callbacks carry no page argument, so each page needs its own set of functions; the
// screen number is not needed, as the page is already fixed here.
void openReinforcementPointsPage(int16_t /*screen*/) {
  openCardPage(reinforcementPointsPage(), drawReinforcementPointsPage, handleReinforcementPointsCommand,
               queryReinforcementPointsControlState);
}

void drawReinforcementPointsPage() { drawCardPage(reinforcementPointsPage()); }

int16_t handleReinforcementPointsCommand(int16_t id, int16_t /*modifier*/) {
  return handleCardCommand(reinforcementPointsPage(), id);
}

int16_t queryReinforcementPointsControlState(int16_t id) {
  return queryCardControlState(reinforcementPointsPage(), id);
}

// Uses the same steps as its twin but its own state, so the current card, filter and clipboard of
// one page do not affect the other, while edits reach the same card list.
void openRandomMapDataPage(int16_t /*screen*/) {
  openCardPage(randomMapDataPage(), drawRandomMapDataPage, handleRandomMapDataCommand, queryRandomMapDataControlState);
}

void drawRandomMapDataPage() { drawCardPage(randomMapDataPage()); }

int16_t handleRandomMapDataCommand(int16_t id, int16_t /*modifier*/) {
  return handleCardCommand(randomMapDataPage(), id);
}

int16_t queryRandomMapDataControlState(int16_t id) { return queryCardControlState(randomMapDataPage(), id); }

}  // namespace vostrel
