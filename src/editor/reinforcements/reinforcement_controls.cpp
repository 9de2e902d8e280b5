/*
 * Builds the control table of the reinforcement editor page once, in place, inside the page
 * object. The card helpers return ready entries, and buildReinforcementControls appends them in
 * turn. The entry fields hold pointers into page.state.edit and the status lines hold pointers
 * into text buffers of page.state, so the table serves whichever record is put into that edit
 * record and needs no rebuilding. For the same reason the page must stay at one address once its
 * table is built.
 */
#include "editor/reinforcements/reinforcement_controls.h"

#include <array>

#include "editor/page_grid/command_grid.h"
#include "editor/page_grid/record_list_column.h"
#include "ui/control_table/screen_buttons.h"
#include "ui/screen/screen_pages.h"
#include "ui/screen/screen_state.h"

namespace vostrel {

namespace {

constexpr int16_t kCardFieldId = kEveryPageId;
constexpr int16_t kCardCaptionX = 10;
constexpr int16_t kCardListFieldX = 200;
constexpr int16_t kCardListFieldWidth = 240;
constexpr int16_t kCardFieldHeight = 20;
constexpr int16_t kCardColumnX = 160;
constexpr int16_t kCardRowX = 240;
constexpr int16_t kCardNumberWidth = 50;
constexpr int16_t kCardStatusWidth = 480;
constexpr int16_t kCardRecordCellY = 601;

char cardLocationLabel[] = "Location";
char cardLockLabel[] = "Lock Status";
char cardCountryLabel[] = "Country";
char cardTerminateLabel[] = "Terminate";
char cardObjectiveLabel[] = "Location of Objective (terminates if enemy)";
char cardAlternateLabel[] = "Goto Alternate if Reinforcement closed";
char cardJumpLabel[] = "Jump Delay";
char cardPictureLabel[] = "Picture";

constexpr PopupMenuItem cardItem(int16_t id, const char* text) { return {.type = kPopupText, .id = id, .text = text}; }

// The empty last item ends the list: a list field is handed only a pointer to the first item, so
// without it nothing would mark where the choices stop. The array size is therefore one more than
// the number of choices, here 3 for 2.
std::array<PopupMenuItem, 3> cardLockItems = {{cardItem(0, "Generated Data      "), cardItem(1, "Locked Data"), {}}};
std::array<PopupMenuItem, 5> cardJumpItems = {{cardItem(0, "Never Delay         "),
                                               cardItem(1, "Delay for 1 turn"),
                                               cardItem(2, "Delay for 2 turns"),
                                               cardItem(3, "Delay for 3 turns"),
                                               {}}};
std::array<PopupMenuItem, 4> cardPictureItems = {
    {cardItem(0, "Normal              "), cardItem(1, "Friendly Side Only"), cardItem(2, "Not Shown"), {}}};
// The id equals the distance in hexes, so 3 is "Enemy within 3 Hexes", and 0 is the choice without
// a distance.
std::array<PopupMenuItem, 10> cardTerminateItems = {{cardItem(0, "Never terminate"),
                                                     cardItem(1, "Enemy within 1 Hex"),
                                                     cardItem(2, "Enemy within 2 Hexes"),
                                                     cardItem(3, "Enemy within 3 Hexes"),
                                                     cardItem(4, "Enemy within 4 Hexes"),
                                                     cardItem(5, "Enemy within 5 Hexes"),
                                                     cardItem(6, "Enemy within 6 Hexes"),
                                                     cardItem(7, "Enemy within 7 Hexes"),
                                                     cardItem(8, "Enemy within 8 Hexes"),
                                                     {}}};

ControlRecord cardLabel(int16_t y, char* text) {
  return {.kind = kControlStaticText, .id = kCardFieldId, .x = kCardCaptionX, .y = y, .caption = text};
}

ControlRecord cardListField(int16_t y, uint8_t* value, PopupMenuItem* items) {
  return {.kind = kControlFixedPopupList,
          .id = kCardFieldId,
          .x = kCardListFieldX,
          .y = y,
          .w = kCardListFieldWidth,
          .h = kCardFieldHeight,
          .value = value,
          .items = items};
}

// The limits are those of the byte that value points at: a number above 255 would not fit in it.
ControlRecord cardNumberField(int16_t x, int16_t y, uint8_t* value) {
  return {.kind = kControlNumberEntry,
          .id = kCardFieldId,
          .x = x,
          .y = y,
          .w = kCardNumberWidth,
          .h = kCardFieldHeight,
          .value = value,
          .minimum = 0,
          .maximum = 255};
}

// Takes the line by reference because the record keeps a pointer to its characters. A by-value
// parameter would leave that pointer dangling on return.
ControlRecord cardStatusLine(int16_t y, CardStatusLine& line) {
  return {.kind = kControlStatusText,
          .id = kCardFieldId,
          .x = kCardCaptionX,
          .y = y,
          .w = kCardStatusWidth,
          .h = kCardFieldHeight,
          .caption = line.data()};
}

// The record buttons' faces stand in one row of the buttons picture below the
// command grid's, in id order from next (36).
ControlRecord cardRecordButton(int16_t id, int16_t x) {
  // The face is found from the id and the place on the page from x, so the two are independent.
  // Next takes the first cell, at kCommandCellLeft; id 38 lies two pitches to its right.
  return recordButton(id, x, static_cast<int16_t>(kCommandCellLeft + kCommandCellPitch * (id - kCardNextButton)),
                      kCardRecordCellY);
}

// The cell is passed in instead of being derived from the id: id 96 takes cell 15, at
// kCommandCellLeft + 15 * kCommandCellPitch.
ControlRecord cardEdgeButton(int16_t id, int16_t y, int16_t cell) {
  return {.kind = kControlPictureButton,
          .id = id,
          .x = 2,
          .y = y,
          .w = kCommandButtonWidth,
          .h = kCommandButtonHeight,
          .cellX = static_cast<int16_t>(kCommandCellLeft + kCommandCellPitch * cell),
          .cellY = 1};
}

}  // namespace

void buildReinforcementControls(ReinforcementPage& page) {
  // A built table begins with the minimise button, so a first entry other than the end marker
  // means the work is done and a later call changes nothing. A fresh page must therefore have an
  // end marker in its first entry.
  if (page.controls.front().kind != kControlTableEnd) return;
  ReinforcementPageState& state = page.state;
  ReinforcementRecord& card = state.edit;
  size_t count = 0;
  const auto add = [&](const ControlRecord& control) { page.controls.at(count++) = control; };
  add(titleBarButton(kMinimiseControlId, 981, 61));
  add(titleBarButton(kExitControlId, 1001, 1));
  add({.kind = kControlOverviewMap, .id = 210, .x = 860, .y = 66, .w = 159, .h = 106});
  add({.kind = kControlMapView, .id = 212});
  add(cardStatusLine(10, state.errorLine));
  add(cardLabel(40, cardLocationLabel));
  add(cardNumberField(kCardColumnX, 40, &card.column));
  add(cardNumberField(kCardRowX, 40, &card.row));
  add(cardStatusLine(70, state.locationLine));
  add(cardLabel(160, cardLockLabel));
  add(cardListField(160, &card.locked, cardLockItems.data()));
  add(cardLabel(190, cardCountryLabel));
  add(cardListField(190, &card.country, cardCountryItems()));
  add(cardLabel(220, cardTerminateLabel));
  add(cardListField(220, &card.terminateRange, cardTerminateItems.data()));
  add(cardLabel(280, cardObjectiveLabel));
  add(cardNumberField(kCardColumnX, 310, &card.objectiveColumn));
  add(cardNumberField(kCardRowX, 310, &card.objectiveRow));
  add(cardStatusLine(340, state.objectiveLine));
  add(cardLabel(370, cardAlternateLabel));
  add(cardNumberField(kCardColumnX, 400, &card.alternateColumn));
  add(cardNumberField(kCardRowX, 400, &card.alternateRow));
  add(cardStatusLine(430, state.alternateLine));
  add(cardLabel(460, cardJumpLabel));
  add(cardListField(460, &card.jumpDelay, cardJumpItems.data()));
  add(cardLabel(490, cardPictureLabel));
  add(cardListField(490, &card.pictureMode, cardPictureItems.data()));
  add(cardRecordButton(kCardPreviousButton, 248));
  add(cardRecordButton(kCardNextButton, 378));
  add(cardRecordButton(kCardCopyButton, 508));
  add(cardRecordButton(kCardInsertButton, 573));
  add(cardRecordButton(kCardPasteButton, 638));
  add(cardRecordButton(kCardDeleteButton, 768));
  for (int16_t index = 0; index < kCommandGridButtons; ++index) add(commandGridButton(kCardMapLocationButton, index));
  for (int16_t slot = 0; slot < kListColumnSlots; ++slot) add(listSlotButton(slot));
  add(cardEdgeButton(96, 627, 15));
  add(cardEdgeButton(97, 719, 16));
  // An empty record closes the table, so further controls must be added above it.
  add(ControlRecord{});
}

}  // namespace vostrel
