/*
 * Builds and owns the control table of the strong points page together with the popup lists its
 * fields offer. The table is built once, on first use, and its fields hold addresses inside the
 * page state's edit copy, so loading another strong point means assigning to that copy and not
 * replacing it. Opening the page adapts the location limits to the loaded map. The combat table
 * list is rewritten in place whenever the country changes, and both combat table fields share it.
 */
#include "editor/places/strong_points/strong_points_fields.h"

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "data/game_database.h"
#include "editor/page_grid/frame/data_page_frame.h"
#include "editor/page_grid/fields/field_controls.h"
#include "editor/places/strong_points/strong_points_state.h"
#include "ui/control_table/control_layout.h"

namespace vostrel {

namespace {

constexpr int16_t kStrongFields = -100;
constexpr int16_t kStrongNextCountryId = 64;
// The button's own cell in the buttons picture. drawStrongPointCountryFlags copies 47 by 183
// pixels there, so x 620 to 666 and y 601 to 783 must stay free of other art.
constexpr int16_t kStrongNextCountryCellX = 620;
constexpr int16_t kStrongNextCountryCellY = 601;
// The most a byte field can hold; prepareStrongPointsFields replaces it with the size of the
// loaded map.
constexpr int16_t kStrongMapLimit = 255;
constexpr int16_t kStrongTurnLimit = 90;
constexpr int16_t kStrongDefenceLimit = 30;
constexpr int16_t kStrongVictoryLimit = 200;
constexpr int kStrongPictures = 30;
constexpr int kStrongCrtNames = 26;
// 19 characters and the terminator fill a name slot of 20.
constexpr size_t kStrongCrtNameLength = 19;

using StrongNameSlot = std::array<char, 20>;
// The texts behind strongCrtItems. A refill writes new names into these buffers and changes the
// items' ids, but does not set the items' text again, so the buffers must stay where they are.
std::array<StrongNameSlot, kStrongCrtNames> strongCrtNames{};

// Pictures 1 to 30 of the country's sheet in rows of 5.
std::array<PopupMenuItem, kStrongPictures + 1> strongPictureItems = [] {
  // Static, because the items keep pointing at these texts after the initialiser has returned.
  static std::array<std::array<char, 8>, kStrongPictures> texts{};
  std::array<PopupMenuItem, kStrongPictures + 1> items{};
  for (int16_t at = 0; at < kStrongPictures; ++at) {
    // "Pic  1" to "Pic 30" take 6 characters and the terminator, within the 8.
    std::snprintf(texts.at(static_cast<size_t>(at)).data(), 8, "Pic %2d", at + 1);
    // Picture 8 is at = 7, column 2 of row 1, so x = 4 + 41 * 2 = 86 and y = 4 + 35 = 39. Items of
    // 40 by 34 leave a gap of one pixel between neighbours.
    items.at(static_cast<size_t>(at)) = {.type = kPopupStrongPoint,
                                         .id = static_cast<int16_t>(at + 1),
                                         .text = texts.at(static_cast<size_t>(at)).data(),
                                         .x = static_cast<int16_t>(4 + 41 * (at % 5)),
                                         .y = static_cast<int16_t>(4 + 35 * (at / 5)),
                                         .w = 40,
                                         .h = 34};
  }
  return items;
}();

// The lists are handed to the fields as bare pointers without a length, so the empty last item has
// to stay as their end. The first number of an item is the value the field takes.
std::array<PopupMenuItem, 4> strongSupplyItems = {
    {textItem(0, "No Supply       "), textItem(1, "Combat Supply  "), textItem(2, "Combat & Rep'ts"), {}}};
std::array<PopupMenuItem, 11> strongRepairItems = {{textItem(0, "Permanent Kia   "),
                                                    textItem(1, "1 Turn Delay"),
                                                    textItem(2, "2 Turn Delay"),
                                                    textItem(3, "3 Turn Delay"),
                                                    textItem(4, "4 Turn Delay"),
                                                    textItem(5, "5 Turn Delay"),
                                                    textItem(6, "6 Turn Delay"),
                                                    textItem(7, "7 Turn Delay"),
                                                    textItem(8, "8 Turn Delay"),
                                                    textItem(9, "9 Turn Delay"),
                                                    {}}};
std::array<PopupMenuItem, 5> strongKiaItems = {
    {textItem(0, "Full Strength   "), textItem(1, "1 KIA"), textItem(2, "2 KIAs"), textItem(3, "3 KIAs"), {}}};
std::array<PopupMenuItem, 6> strongAdviceItems = {{textItem(0, "Normal"),
                                                   textItem(1, "Important"),
                                                   textItem(2, "High Importance"),
                                                   textItem(3, "Vital Importance"),
                                                   textItem(4, "Do Not Attack   "),
                                                   {}}};
// From 2 to 6 the value equals the number in the item's text; 0 is no ability and 1 the automatic
// result.
std::array<PopupMenuItem, 8> strongDfItems = {{textItem(0, "No DF Ability"),
                                               textItem(1, "DF auto KIA"),
                                               textItem(2, "DF KIA on 2+"),
                                               textItem(3, "DF KIA on 3+"),
                                               textItem(4, "DF KIA on 4+"),
                                               textItem(5, "DF KIA on 5+"),
                                               textItem(6, "DF KIA on 6"),
                                               {}}};
// "No CRT defined", then the usable tables' names, refilled with the country.
std::array<PopupMenuItem, kStrongCrtNames + 2> strongCrtItems = [] {
  // 28 items: "No CRT defined" at 0, the 26 name slots at 1 to 26, and the empty end at 27. The
  // names are still blank here and come with the first refill.
  std::array<PopupMenuItem, kStrongCrtNames + 2> items{};
  items[0] = textItem(0, "No CRT defined");
  for (size_t slot = 0; slot < kStrongCrtNames; ++slot) {
    items.at(slot + 1) = textItem(static_cast<int16_t>(slot + 1), strongCrtNames.at(slot).data());
  }
  return items;
}();

// Lays out the frame, then captions and fields row by row. Each field is tied to a member of the
// edit copy, so typing changes the copy, and commitStrongPointEdit carries it into the list.
std::vector<ControlRecord> buildStrongPointsControls() {
  StrongPointsState& state = strongPointsState();
  StrongPointRecord& copy = state.editCopy;
  std::vector<ControlRecord> table;
  addDataPageFrame(table);
  // The shared frame already holds the "Next Country" button; it is pointed at a cell of this
  // page's own, where the flag can be painted.
  for (ControlRecord& control : table) {
    if (control.id != kStrongNextCountryId) continue;
    control.cellX = kStrongNextCountryCellX;
    control.cellY = kStrongNextCountryCellY;
  }
  const auto add = [&](const ControlRecord& control) { table.push_back(control); };
  add(fieldCaption(kStrongFields, 10, 70, "Normal                     (on map)"));
  add(fieldCaption(kStrongFields, 10, 100, "Location"));
  add(numberField(kStrongFields, 160, 100, &copy.column, kStrongMapLimit));
  add(numberField(kStrongFields, 240, 100, &copy.row, kStrongMapLimit));
  add(fieldCaption(kStrongFields, 310, 70, "or Placed as Reinforcement"));
  add(fieldCaption(kStrongFields, 310, 100, "or Place on Turn"));
  add(numberField(kStrongFields, 460, 100, &copy.placeOnTurn, kStrongTurnLimit));
  add(fieldCaption(kStrongFields, 10, 220, "Picture"));
  add(listField(kStrongFields, 160, 220, &copy.picture, strongPictureItems.data()));
  add(fieldCaption(kStrongFields, 10, 250, "Supply Source"));
  add(listField(kStrongFields, 160, 250, &copy.supplySource, strongSupplyItems.data()));
  add(fieldCaption(kStrongFields, 10, 280, "Auto Repair"));
  add(listField(kStrongFields, 160, 280, &copy.autoRepair, strongRepairItems.data()));
  add(fieldCaption(kStrongFields, 10, 310, "Combat CRT"));
  add(listField(kStrongFields, 160, 310, &copy.combatCrt, strongCrtItems.data()));
  add(fieldCaption(kStrongFields, 410, 310, " In Good Ground Weather"));
  add(fieldCaption(kStrongFields, 10, 340, "Combat CRT"));
  // Uses the same items as the good weather field above, so one refill serves both.
  add(listField(kStrongFields, 160, 340, &copy.combatCrt2, strongCrtItems.data()));
  add(fieldCaption(kStrongFields, 410, 340, " In Bad  Ground Weather"));
  add(fieldCaption(kStrongFields, 10, 370, "Unit Start Kias"));
  add(listField(kStrongFields, 160, 370, &copy.startKias, strongKiaItems.data()));
  add(fieldCaption(kStrongFields, 10, 400, "Defense Values"));
  // One field for each defence step, 50 pixels apart: x is 160, 210, 260 and so on.
  for (size_t step = 0; step < copy.stepDefence.size(); ++step) {
    add(numberField(kStrongFields, static_cast<int16_t>(160 + 50 * step), 400, &copy.stepDefence.at(step),
                    kStrongDefenceLimit));
  }
  add(fieldCaption(kStrongFields, 10, 430, "Victory Points"));
  add(numberField(kStrongFields, 160, 430, &copy.victoryPoints, kStrongVictoryLimit));
  add(fieldCaption(kStrongFields, 10, 460, "AI Advice"));
  add(listField(kStrongFields, 160, 460, &copy.aiAdvice, strongAdviceItems.data()));
  add(fieldCaption(kStrongFields, 470, 460, "DF Defense"));
  add(listField(kStrongFields, 620, 460, &copy.dfDefense, strongDfItems.data()));
  add(fieldCaption(kStrongFields, 10, 490, "Release Unit Locator"));
  add(numberField(kStrongFields, 160, 520, &copy.releaseColumn, kStrongMapLimit));
  add(numberField(kStrongFields, 240, 520, &copy.releaseRow, kStrongMapLimit));
  // Shows the text buffer that selectStrongPoint fills with the name of the unit on the release
  // hex.
  add(statusField(kStrongFields, 320, 520, state.releaseUnitText.data()));
  // The default record closes the table; findStrongPointsControl walks without a count and stops
  // at the end kind.
  add(ControlRecord{});
  return table;
}

}  // namespace

ControlRecord* strongPointsControls() {
  // Built on the first call and then kept, so changes such as new field limits last. Nothing may
  // be added afterwards: the vector could move, and pointers already handed out would dangle.
  static std::vector<ControlRecord> table = buildStrongPointsControls();
  return table.data();
}

const ControlRecord* findStrongPointsControl(int16_t id) {
  for (const ControlRecord* control = strongPointsControls(); control->kind != kControlTableEnd; ++control) {
    if (control->id == id) return control;
  }
  return nullptr;
}

void prepareStrongPointsFields() {
  // The map is a list of columns, so its size is the column count and the length of the first
  // column the row count. An empty map gives 0 for both.
  const HexMap& map = gameDatabase().hexMap;
  const auto columns = static_cast<int16_t>(map.size());
  const auto rows = static_cast<int16_t>(map.empty() ? 0 : map.front().size());
  StrongPointRecord& copy = strongPointsState().editCopy;
  // The fields are found by the address of the byte they edit, so one pass covers the location and
  // the release hex.
  for (uint8_t* column : {&copy.column, &copy.releaseColumn})
    setNumberFieldMax(strongPointsControls(), column, columns);
  for (uint8_t* row : {&copy.row, &copy.releaseRow}) setNumberFieldMax(strongPointsControls(), row, rows);
  // The opening paints the country's flag after this, which narrows the lists to that country's
  // side.
  refillStrongPointCrtItems(-1);
}

void refillStrongPointCrtItems(int side) {
  // All slots are blanked and numbered afresh first, so that a shorter list leaves no names of the
  // previous country behind.
  for (size_t slot = 0; slot < kStrongCrtNames; ++slot) {
    strongCrtNames.at(slot)[0] = '\0';
    strongCrtItems.at(slot + 1).id = static_cast<int16_t>(slot + 1);
  }
  // Counts the filled slots, apart from the table's own position, so skipped tables leave no gaps.
  // The list stops at 26 names.
  size_t listed = 0;
  const std::vector<CrtRecord>& tables = gameDatabase().crts;
  for (size_t table = 0; table < tables.size() && listed < kStrongCrtNames; ++table) {
    // This field is read as the side the table belongs to; 0 means it is offered to both a given
    // side and any other.
    const uint8_t tableSide = tables[table].reserved1;
    if (side >= 0 && tableSide != 0 && tableSide != side) continue;
    // Longer names are cut to 19 characters.
    std::snprintf(strongCrtNames.at(listed).data(), strongCrtNames.at(listed).size(), "%.*s",
                  static_cast<int>(kStrongCrtNameLength), tables[table].name.c_str());
    // The item carries the table's own number, not its slot. For side 2 and tables of sides 1, 2
    // and 0, the first is skipped, the second fills slot 0 with id 2 and the third slot 1 with id
    // 3.
    strongCrtItems.at(listed + 1).id = static_cast<int16_t>(table + 1);
    ++listed;
  }
}

}  // namespace vostrel
