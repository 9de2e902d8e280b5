/*
 * Builds the table of captions, text, number and list fields through which the supply points page
 * edits its one edit copy. The table is built on the first request and then kept, and its fields
 * point straight into the page state and into the menu arrays here, so those must stay at their
 * addresses. The country, owner and terrain menus point at name slots that start out empty.
 * prepareSupplyPointsFields fills the slots from the game database and narrows the location limits
 * to the map, so it has to run before the page is shown and again after the scenario's names or
 * map change.
 */
#include "editor/places/supply_points/supply_points_fields.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "data/game_database.h"
#include "editor/page_grid/frame/data_page_frame.h"
#include "editor/page_grid/fields/field_controls.h"
#include "editor/places/supply_points/supply_points_state.h"
#include "ui/control_table/control_layout.h"

namespace vostrel {

namespace {

// Each control carries one of these page codes, so controls of different pages may share a spot on
// the screen. A field that suits every kind is added once under -100; one that suits only some
// kinds is added once for each of their pages.
constexpr int16_t kSupplyEveryKind = -100;
constexpr int16_t kSupplySourcePage = -99;
constexpr int16_t kSupplyDumpPage = -98;
constexpr int16_t kSupplyDropZonePage = -97;
constexpr int16_t kSupplyDropDataPage = -96;
constexpr int16_t kSupplyNumberLimit = 90;
constexpr int16_t kSupplyRebuildLimit = 10;
constexpr int16_t kSupplyRadiusLimit = 70;
// The location fields are bytes, so 255 is the most they can hold. It serves only until
// prepareSupplyPointsFields puts the map's own size in its place.
constexpr int16_t kSupplyMapLimit = 255;
// Item 0 for no picture and the markers 1 to 24. The item array is one longer, for the empty item
// that closes it.
constexpr int kSupplyPictureItems = 25;
// The database must hold at least this many terrain types, since prepareSupplyPointsFields reads
// them with at(), which throws past the end.
constexpr int kSupplyTerrainNames = 16;
// The two sides' names, then the countries'.
constexpr int kSupplyOwnerNames = 2 + kCountryCount;

using SupplyNameSlot = std::array<char, 20>;

// Each slot takes 19 characters and the closing zero. Menu items keep plain pointers to these
// slots, so a name is changed by rewriting its slot, without touching the menus.
std::array<SupplyNameSlot, kCountryCount> supplyCountryNames{};
std::array<SupplyNameSlot, kSupplyOwnerNames> supplyOwnerNames{};
std::array<SupplyNameSlot, kSupplyTerrainNames> supplyTerrainNames{};

// "No Pict" in a wide cell, then markers 1 to 24 in rows of 8.
std::array<PopupMenuItem, kSupplyPictureItems + 1> supplyPictureItems = [] {
  // Static because the items keep pointers to these texts after the lambda has returned.
  static std::array<std::array<char, 8>, kSupplyPictureItems> texts{};
  std::array<PopupMenuItem, kSupplyPictureItems + 1> items{};
  items[0] = {.type = kPopupSideSymbol, .id = 0, .text = "No Pict", .x = 5, .y = 7, .w = 94, .h = 32};
  for (int16_t picture = 1; picture < kSupplyPictureItems; ++picture) {
    // The padded number makes every text 7 characters, such as "Pict  9" and "Pict 24", which with
    // the closing zero fills the 8 bytes exactly. A longer caption would be cut.
    std::snprintf(texts.at(static_cast<size_t>(picture)).data(), 8, "Pict %2d", picture);
    // One is taken off because marker 1 starts the grid. Marker 10 gives 9, so column 1 and row 1,
    // at x 62 and y 109; marker 24 gives column 7 and row 2, at x 404 and y 160.
    const auto column = static_cast<int16_t>((picture - 1) % 8);
    const auto row = static_cast<int16_t>((picture - 1) / 8);
    items.at(static_cast<size_t>(picture)) = {.type = kPopupSideSymbol,
                                              .id = picture,
                                              .text = texts.at(static_cast<size_t>(picture)).data(),
                                              .x = static_cast<int16_t>(5 + 57 * column),
                                              .y = static_cast<int16_t>(58 + 51 * row),
                                              .w = 38,
                                              .h = 32};
  }
  // The last item was never set and stays empty. The fields are handed only a pointer to the
  // items, with no length, so the end must be marked in the array itself.
  return items;
}();

// In this and the following menus the number of an item is the value kept in the record, while the
// text is only shown. Texts can be reworded freely, but renumbering items changes the meaning of
// records already stored. Each menu must keep its empty last item.
std::array<PopupMenuItem, 3> supplyReplacementItems = {
    {textItem(0, "Replacements Ok"), textItem(1, "No Replacements"), {}}};
std::array<PopupMenuItem, 7> supplyOpTypeItems = {{textItem(0, "Supply Movement"),
                                                   textItem(1, "Leg Movement"),
                                                   textItem(2, "Horse Movement"),
                                                   textItem(3, "Wheel Movement"),
                                                   textItem(4, "Track Movement"),
                                                   textItem(5, "Mech Movement"),
                                                   {}}};
// The captions of 2 and 3 read on from the line above them, so the items make sense only in this
// order.
std::array<PopupMenuItem, 6> supplyFreeBurstItems = {{textItem(0, "Normal         "),
                                                      textItem(1, "Free on Major"),
                                                      textItem(2, "and Minor"),
                                                      textItem(3, "and Lessor"),
                                                      textItem(4, "Roads & Rails"),
                                                      {}}};
std::array<PopupMenuItem, 4> supplyCapturedItems = {
    {textItem(0, "Does not operate"), textItem(1, "Is destroyed"), textItem(2, "Operates for Enemy"), {}}};
std::array<PopupMenuItem, 3> supplyHqItems = {{textItem(0, "Supplies HQ's  "), textItem(1, "Dump Only"), {}}};
std::array<PopupMenuItem, 3> supplyDisplayItems = {{textItem(0, "- "), textItem(1, "Surpress Display"), {}}};
// From 2 on, the value is the lowest number named in the text: 4 stands for "Loss on 4 - 6".
// Values 0 and 1 stand outside that pattern, for no loss and automatic loss.
std::array<PopupMenuItem, 8> supplyAttritionItems = {{textItem(0, "No Attrition     "),
                                                      textItem(1, "Auto Loss"),
                                                      textItem(2, "Loss on 2 - 6"),
                                                      textItem(3, "Loss on 3 - 6"),
                                                      textItem(4, "Loss on 4 - 6"),
                                                      textItem(5, "Loss on 5 - 6"),
                                                      textItem(6, "Loss on 6 Only"),
                                                      {}}};
// The value is the distance in hexes, with 1 worded as adjacent and 0 as no range.
std::array<PopupMenuItem, 7> supplyRangeItems = {{textItem(0, "-                "),
                                                  textItem(1, "Adjacent"),
                                                  textItem(2, "Within 2 Hexes"),
                                                  textItem(3, "Within 3 Hexes"),
                                                  textItem(4, "Within 4 Hexes"),
                                                  textItem(5, "Within 5 Hexes"),
                                                  {}}};
// The value is one less than the divisor, as 0 is taken by the dash: value 3 means divide by 4,
// and value 7 divide by 8.
std::array<PopupMenuItem, 9> supplyStepItems = {{textItem(0, "-                "),
                                                 textItem(1, "Divide by 2"),
                                                 textItem(2, "Divide by 3"),
                                                 textItem(3, "Divide by 4"),
                                                 textItem(4, "Divide by 5"),
                                                 textItem(5, "Divide by 6"),
                                                 textItem(6, "Divide by 7"),
                                                 textItem(7, "Divide by 8"),
                                                 {}}};
// Here the value is the number of detachments itself, with the dash for none.
std::array<PopupMenuItem, 12> supplyDetachNumberItems = {{textItem(0, "-                "),
                                                          textItem(1, " 1 Detachement"),
                                                          textItem(2, " 2 Detachements"),
                                                          textItem(3, " 3 Detachements"),
                                                          textItem(4, " 4 Detachements"),
                                                          textItem(5, " 5 Detachements"),
                                                          textItem(6, " 6 Detachements"),
                                                          textItem(7, " 7 Detachements"),
                                                          textItem(8, " 8 Detachements"),
                                                          textItem(9, " 9 Detachements"),
                                                          textItem(10, "10 Detachements"),
                                                          {}}};
std::array<PopupMenuItem, 4> supplyDetachTimeItems = {
    {textItem(0, "-                "), textItem(1, "Lasts 1 Turn"), textItem(2, "Lasts 2 Turns"), {}}};
std::array<PopupMenuItem, 3> supplyDetachPlacementItems = {
    {textItem(0, "-                "), textItem(1, "Place On Roads"), {}}};
std::array<PopupMenuItem, 4> supplyLandingAreaItems = {{textItem(0, "Enemy Territory Only"),
                                                        textItem(1, "Enemy or Friendly Territory"),
                                                        textItem(2, "Friendly Territory Only"),
                                                        {}}};
// The value joins two choices. Halved, it gives the movement (0 full, 1 half, 2 none), and its
// remainder gives the combat (0 full, 1 none). Value 3 is thus half movement without combat, and
// value 4 no movement with full combat.
std::array<PopupMenuItem, 7> supplyLandingStatusItems = {{textItem(0, "Full Movement / Full Combat"),
                                                          textItem(1, "Full Movement / No Combat"),
                                                          textItem(2, "Half Movement / Full Combat"),
                                                          textItem(3, "Half Movement / No Combat"),
                                                          textItem(4, "No Movement   / Full Combat"),
                                                          textItem(5, "No Movement   / No Combat"),
                                                          {}}};
std::array<PopupMenuItem, 3> supplyPlacementItems = {
    {textItem(0, "Player must place"), textItem(1, "Auto placement"), {}}};

// The lists of names point into the name slots, filled at each opening.
// Slot k has the value k + `firstValue`.
template <size_t Slots>
std::array<PopupMenuItem, Slots + 1> namedItems(std::array<SupplyNameSlot, Slots>& slots, int16_t firstValue) {
  // One item more than there are slots, so that an empty one is left at the end. The slots come by
  // reference because the items point into them; they must outlive the menu.
  std::array<PopupMenuItem, Slots + 1> items{};
  for (size_t slot = 0; slot < Slots; ++slot) {
    items.at(slot) = textItem(static_cast<int16_t>(slot + static_cast<size_t>(firstValue)), slots.at(slot).data());
  }
  return items;
}

// The value is the country's index, so country 0 is a real choice and this list has no entry for
// nobody.
std::array<PopupMenuItem, kCountryCount + 1> supplyCountryItems = namedItems(supplyCountryNames, 0);
// Nobody, then the owners from 1 on.
std::array<PopupMenuItem, kSupplyOwnerNames + 2> supplyOwnerItems = [] {
  std::array<PopupMenuItem, kSupplyOwnerNames + 2> items{};
  items[0] = textItem(0, "-");
  // The owner values are shifted by one to leave 0 for nobody: slot 0, the axis, is 1 and slot 1,
  // the allies, is 2. Country 5 is in slot 7 and so has the value 8.
  const std::array<PopupMenuItem, kSupplyOwnerNames + 1> owners = namedItems(supplyOwnerNames, 1);
  // The copy takes the empty closing item along, which lands in the last place of the longer
  // array.
  std::copy(owners.begin(), owners.end(), items.begin() + 1);
  return items;
}();
// Terrain type 0 is offered as any terrain.
std::array<PopupMenuItem, kSupplyTerrainNames + 1> supplyTerrainItems = [] {
  std::array<PopupMenuItem, kSupplyTerrainNames + 1> items = namedItems(supplyTerrainNames, 0);
  // Only the pointer of this item is changed. The name of terrain type 0 still goes into its slot
  // at each opening, but no item shows it.
  items[0].text = "Any terrain is ok";
  return items;
}();

// Cuts the name to `length` characters, and in any case to what the slot holds, always leaving a
// closing zero. The name is passed as an argument and not as the format, so a percent sign in it
// is shown as it stands.
void fillSupplyNameSlot(SupplyNameSlot& slot, const std::string& name, size_t length) {
  std::snprintf(slot.data(), slot.size(), "%.*s", static_cast<int>(length), name.c_str());
}

// Adds the page frame, then the fields roughly from top to bottom, then the closing record. A
// field is given the address of its value in the edit copy, not the value, so the copy may be
// refilled for another record without building the table again.
std::vector<ControlRecord> buildSupplyPointsControls() {
  SupplySourceRecord& copy = supplyPointsState().editCopy;
  std::vector<ControlRecord> table;
  addDataPageFrame(table);
  const auto add = [&](const ControlRecord& control) { table.push_back(control); };
  add(fieldCaption(kSupplyEveryKind, 10, 10, "Source"));
  // The name is typed into a text buffer in the page state and not into the copy, so filling the
  // copy alone does not change the name on the screen. The kind text below is likewise read from
  // the state.
  add(textField(kSupplyEveryKind, 160, 10, supplyPointsState().nameField.data(), kSupplyNameLength));
  add(statusField(kSupplyEveryKind, 450, 10, supplyPointsState().kindText.data()));
  add(fieldCaption(kSupplyEveryKind, 10, 40, "Location"));
  add(numberField(kSupplyEveryKind, 160, 40, &copy.column, kSupplyMapLimit));
  add(numberField(kSupplyEveryKind, 240, 40, &copy.row, kSupplyMapLimit));
  add(fieldCaption(kSupplyEveryKind, 410, 40, "Pict Number"));
  add(listField(kSupplyEveryKind, 560, 40, &copy.picture, supplyPictureItems.data()));
  add(fieldCaption(kSupplySourcePage, 10, 70, "Pict Location"));
  add(numberField(kSupplySourcePage, 160, 70, &copy.pictureColumn, kSupplyMapLimit));
  add(numberField(kSupplySourcePage, 240, 70, &copy.pictureRow, kSupplyMapLimit));
  add(fieldCaption(kSupplyEveryKind, 410, 70, "Replacements"));
  add(listField(kSupplyEveryKind, 560, 70, &copy.noReplacements, supplyReplacementItems.data()));
  // The same number has two captions in one spot: arrival for sources and dumps, drop turn on both
  // drop zone pages. The number field itself is added once, for every kind.
  add(fieldCaption(kSupplySourcePage, 10, 100, "Arrival"));
  add(fieldCaption(kSupplyDumpPage, 10, 100, "Arrival"));
  add(fieldCaption(kSupplyDropZonePage, 10, 100, "Drop Turn"));
  add(fieldCaption(kSupplyDropDataPage, 10, 100, "Drop Turn"));
  add(numberField(kSupplyEveryKind, 160, 100, &copy.arrivalTurn, kSupplyNumberLimit));
  add(fieldCaption(kSupplyEveryKind, 410, 100, "Pict Not Working"));
  add(listField(kSupplyEveryKind, 560, 100, &copy.pictureNotWorking, supplyPictureItems.data()));
  add(fieldCaption(kSupplyEveryKind, 10, 130, "Burst OPs"));
  add(numberField(kSupplyEveryKind, 160, 130, &copy.burstOps, kSupplyNumberLimit));
  add(fieldCaption(kSupplyEveryKind, 410, 130, "OP Type"));
  add(listField(kSupplyEveryKind, 560, 130, &copy.opType, supplyOpTypeItems.data()));
  add(fieldCaption(kSupplyEveryKind, 10, 160, "Rebuild Turns"));
  add(numberField(kSupplyEveryKind, 160, 160, &copy.rebuildTurns, kSupplyRebuildLimit));
  add(fieldCaption(kSupplyEveryKind, 410, 160, "Free Burst"));
  add(listField(kSupplyEveryKind, 560, 160, &copy.freeBurst, supplyFreeBurstItems.data()));
  add(fieldCaption(kSupplyEveryKind, 10, 190, "When captured"));
  add(listField(kSupplyEveryKind, 160, 190, &copy.whenCaptured, supplyCapturedItems.data()));
  add(fieldCaption(kSupplySourcePage, 10, 220, "Country"));
  // Sources keep their owner in a field of their own, which may name nobody, a side or a country.
  // Its values differ from those of the country field on the other pages: 1 here is the axis,
  // while 1 there is the country with index 1.
  add(listField(kSupplySourcePage, 160, 220, &copy.sourceCountry, supplyOwnerItems.data()));
  // The drop data page gets no country field; a drop zone's country is set on its main page.
  for (const int16_t page : {kSupplyDumpPage, kSupplyDropZonePage}) {
    add(fieldCaption(page, 10, 220, "Country"));
    add(listField(page, 160, 220, &copy.country, supplyCountryItems.data()));
  }
  add(fieldCaption(kSupplyEveryKind, 10, 250, "Supply is terminated if enemy presence  - - -"));
  add(fieldCaption(kSupplyEveryKind, 410, 250, "Enemy Distance"));
  add(numberField(kSupplyEveryKind, 560, 250, &copy.enemyDistance, kSupplyNumberLimit));
  add(fieldCaption(kSupplyEveryKind, 560, 280, "[ Alternate Pictures ]"));
  add(fieldCaption(kSupplyEveryKind, 472, 310, "Normal"));
  add(listField(kSupplyEveryKind, 560, 310, &copy.pictureNormal, supplyPictureItems.data()));
  add(fieldCaption(kSupplyEveryKind, 472, 340, "Stopped"));
  add(listField(kSupplyEveryKind, 560, 340, &copy.pictureStopped, supplyPictureItems.data()));
  add(fieldCaption(kSupplyEveryKind, 472, 370, "Captured"));
  add(listField(kSupplyEveryKind, 560, 370, &copy.pictureCaptured, supplyPictureItems.data()));
  // Sources have no picture as a dump, so this row is left off their page.
  for (const int16_t page : {kSupplyDumpPage, kSupplyDropZonePage, kSupplyDropDataPage}) {
    add(fieldCaption(page, 472, 400, "As Dump"));
    add(listField(page, 560, 400, &copy.pictureAsDump, supplyPictureItems.data()));
  }
  // A dump's own fields stand further right than a drop zone's.
  for (const auto& [page, fieldX] :
       {std::pair{kSupplyDumpPage, int16_t{244}}, std::pair{kSupplyDropZonePage, int16_t{160}}}) {
    add(fieldCaption(page, 10, 490, "Dump Turns"));
    add(numberField(page, fieldX, 490, &copy.dumpTurns, kSupplyNumberLimit));
    add(fieldCaption(page, 10, 520, "HQ Supply"));
    add(listField(page, fieldX, 520, &copy.dumpOnly, supplyHqItems.data()));
  }
  add(fieldCaption(kSupplyDropZonePage, 10, 370, "Incidental Display"));
  add(listField(kSupplyDropZonePage, 160, 370, &copy.suppressDisplay, supplyDisplayItems.data()));
  // The rows stand 30 apart, from 280 to 520. Some share a height with fields of the dump and drop
  // zone pages, such as Landing Status and Dump Turns at 490, and only the page code keeps them
  // apart.
  const std::array<std::pair<const char*, ControlRecord>, 9> dropRows = {{
      {"Attrition", listField(kSupplyDropDataPage, 160, 280, &copy.attrition, supplyAttritionItems.data())},
      {"Enemy Range", listField(kSupplyDropDataPage, 160, 310, &copy.attritionRange, supplyRangeItems.data())},
      {"Step Multiple", listField(kSupplyDropDataPage, 160, 340, &copy.stepMultiple, supplyStepItems.data())},
      {"Detach Number", listField(kSupplyDropDataPage, 160, 370, &copy.detachNumber, supplyDetachNumberItems.data())},
      {"Detach Time", listField(kSupplyDropDataPage, 160, 400, &copy.detachTime, supplyDetachTimeItems.data())},
      {"Detach Placement",
       listField(kSupplyDropDataPage, 160, 430, &copy.detachOnRoads, supplyDetachPlacementItems.data())},
      {"Landing Area", listField(kSupplyDropDataPage, 160, 460, &copy.landingArea, supplyLandingAreaItems.data())},
      {"Landing Status",
       listField(kSupplyDropDataPage, 160, 490, &copy.landingStatus, supplyLandingStatusItems.data())},
      {"Scatter Radius", numberField(kSupplyDropDataPage, 160, 520, &copy.scatterRadius, kSupplyRadiusLimit)},
  }};
  for (const auto& [caption, field] : dropRows) {
    // The caption takes its height from the field, so moving a row means changing one number.
    add(fieldCaption(kSupplyDropDataPage, 10, field.y, caption));
    add(field);
  }
  // These two radii continue the Scatter Radius row, so they must keep its height of 520 if that
  // row moves.
  add(fieldCaption(kSupplyDropDataPage, 326, 520, "Detach Radius"));
  add(numberField(kSupplyDropDataPage, 472, 520, &copy.detachRadius, kSupplyRadiusLimit));
  add(fieldCaption(kSupplyDropDataPage, 596, 520, "Unit Radius"));
  add(numberField(kSupplyDropDataPage, 742, 520, &copy.unitRadius, kSupplyRadiusLimit));
  add(fieldCaption(kSupplyDropDataPage, 10, 550, "Placement Type"));
  add(listField(kSupplyDropDataPage, 160, 550, &copy.autoPlacement, supplyPlacementItems.data()));
  add(fieldCaption(kSupplyDropDataPage, 410, 550, "Terrain Type"));
  add(listField(kSupplyDropDataPage, 560, 550, &copy.dropTerrain, supplyTerrainItems.data()));
  // An empty record ends the table, since callers receive only a pointer and no count. Further
  // controls must be added before it.
  add(ControlRecord{});
  return table;
}

}  // namespace

// The table is built at the first call and never grows afterwards, so the pointer stays good for
// the rest of the run. Callers share this one table, and a limit changed in it remains changed
// until it is set again.
ControlRecord* supplyPointsControls() {
  static std::vector<ControlRecord> table = buildSupplyPointsControls();
  return table.data();
}

// Only the characters in the slots are rewritten, as the menus already point at them. The names
// are copies, so a later change in the database does not show until this runs again.
void prepareSupplyPointsFields() {
  const GameDatabase& database = gameDatabase();
  const SideRulesBlock& rules = database.sideRules;
  for (size_t country = 0; country < kCountryCount; ++country) {
    fillSupplyNameSlot(supplyCountryNames.at(country), rules.countryNames.at(country), 19);
    // The first two owner slots belong to the sides, hence the shift by 2. Owner names are cut to
    // 18 characters and those of the country list to 19, so a name of 19 letters loses its last
    // one only here.
    fillSupplyNameSlot(supplyOwnerNames.at(country + 2), rules.countryNames.at(country), 18);
  }
  fillSupplyNameSlot(supplyOwnerNames[0], rules.axisName, 18);
  fillSupplyNameSlot(supplyOwnerNames[1], rules.alliedName, 18);
  for (size_t terrain = 0; terrain < kSupplyTerrainNames; ++terrain) {
    fillSupplyNameSlot(supplyTerrainNames.at(terrain), database.terrainTypes.at(terrain).name, 19);
  }
  // The map is stored by columns, each holding its rows, so the first column gives the row count.
  // An empty map has no first column to ask, and both limits then become 0.
  const size_t columns = database.hexMap.size();
  const size_t rows = database.hexMap.empty() ? 0 : database.hexMap.front().size();
  SupplySourceRecord& copy = supplyPointsState().editCopy;
  // Each field is picked out by the address of the value it edits, so these must be the same
  // members of the copy that the table was built with. A map of 60 columns and 40 rows turns the
  // limits of 255 into 60 and 40.
  for (uint8_t* column : {&copy.column, &copy.pictureColumn}) {
    setNumberFieldMax(supplyPointsControls(), column, static_cast<int16_t>(columns));
  }
  for (uint8_t* row : {&copy.row, &copy.pictureRow}) {
    setNumberFieldMax(supplyPointsControls(), row, static_cast<int16_t>(rows));
  }
}

}  // namespace vostrel
