/*
 * Fills a card page's control table with captions, coordinate fields, drop lists and status lines
 * that are bound by address to the page's own state. The fields edit `state.edit` in place, and
 * the status lines show whatever text the state's buffers hold at the time, so a newly selected
 * card needs no new table. This relies on the page object staying where it is and on its state
 * being overwritten, not replaced by another object. Opening a page builds the table first, then
 * narrows the coordinate limits.
 */
#include "editor/places/reinforcements/reinforcement_controls.h"

#include <array>

#include "editor/page_grid/frame/data_page_frame.h"
#include "editor/page_grid/fields/field_controls.h"
#include "ui/screen/screen_pages.h"

namespace vostrel {

namespace {

constexpr int16_t kCardFieldId = kEveryPageId;
constexpr int16_t kCardCaptionX = 10;
constexpr int16_t kCardListFieldX = 200;
constexpr int16_t kCardColumnX = 160;
constexpr int16_t kCardRowX = 240;
// The most a uint8_t coordinate can hold. It is only a starting value: opening the page lowers the
// limit to the size of the loaded map.
constexpr int16_t kCardCoordinateLimit = 255;

// The menus are handed over as bare pointers without a length, so the empty last item has to stay
// as the end mark.
std::array<PopupMenuItem, 3> cardLockItems = {{textItem(0, "Generated Data      "), textItem(1, "Locked Data"), {}}};
std::array<PopupMenuItem, 5> cardJumpItems = {{textItem(0, "Never Delay         "),
                                               textItem(1, "Delay for 1 turn"),
                                               textItem(2, "Delay for 2 turns"),
                                               textItem(3, "Delay for 3 turns"),
                                               {}}};
std::array<PopupMenuItem, 4> cardPictureItems = {
    {textItem(0, "Normal              "), textItem(1, "Friendly Side Only"), textItem(2, "Not Shown"), {}}};
std::array<PopupMenuItem, 10> cardTerminateItems = {{textItem(0, "Never terminate"),
                                                     textItem(1, "Enemy within 1 Hex"),
                                                     textItem(2, "Enemy within 2 Hexes"),
                                                     textItem(3, "Enemy within 3 Hexes"),
                                                     textItem(4, "Enemy within 4 Hexes"),
                                                     textItem(5, "Enemy within 5 Hexes"),
                                                     textItem(6, "Enemy within 6 Hexes"),
                                                     textItem(7, "Enemy within 7 Hexes"),
                                                     textItem(8, "Enemy within 8 Hexes"),
                                                     {}}};

}  // namespace

void buildReinforcementControls(ReinforcementPage& page) {
  // Called at each opening of the page; without this check a second opening would append the same
  // controls again.
  if (!page.controls.empty()) return;
  ReinforcementPageState& state = page.state;
  ReinforcementRecord& card = state.edit;
  std::vector<ControlRecord>& table = page.controls;
  addDataPageFrame(table);
  const auto add = [&](const ControlRecord& control) { table.push_back(control); };
  // Puts a column field at x 160 and a row field at x 240 on one line. The references must name
  // members of the edit copy, since their addresses go into the table.
  const auto addHex = [&](int16_t y, uint8_t& column, uint8_t& row) {
    add(numberField(kCardFieldId, kCardColumnX, y, &column, kCardCoordinateLimit));
    add(numberField(kCardFieldId, kCardRowX, y, &row, kCardCoordinateLimit));
  };
  const auto addList = [&](int16_t y, const char* caption, uint8_t& value, PopupMenuItem* items) {
    add(fieldCaption(kCardFieldId, kCardCaptionX, y, caption));
    add(listField(kCardFieldId, kCardListFieldX, y, &value, items));
  };
  add(statusField(kCardFieldId, kCardCaptionX, 10, state.errorLine.data()));
  add(fieldCaption(kCardFieldId, kCardCaptionX, 40, "Location"));
  addHex(40, card.column, card.row);
  add(statusField(kCardFieldId, kCardCaptionX, 70, state.locationLine.data()));
  addList(160, "Lock Status", card.locked, cardLockItems.data());
  addList(190, "Country", card.country, cardCountryItems());
  addList(220, "Terminate", card.terminateRange, cardTerminateItems.data());
  add(fieldCaption(kCardFieldId, kCardCaptionX, 280, "Location of Objective (terminates if enemy)"));
  addHex(310, card.objectiveColumn, card.objectiveRow);
  add(statusField(kCardFieldId, kCardCaptionX, 340, state.objectiveLine.data()));
  add(fieldCaption(kCardFieldId, kCardCaptionX, 370, "Goto Alternate if Reinforcement closed"));
  addHex(400, card.alternateColumn, card.alternateRow);
  add(statusField(kCardFieldId, kCardCaptionX, 430, state.alternateLine.data()));
  addList(460, "Jump Delay", card.jumpDelay, cardJumpItems.data());
  addList(490, "Picture", card.pictureMode, cardPictureItems.data());
  // The empty record ends the table, which is passed on as a plain pointer; new controls belong
  // above it.
  add(ControlRecord{});
}

}  // namespace vostrel
