/*
 * Builds the control table of the combat tables page and the pop-up lists its fields offer. The
 * records keep raw pointers: to the shared page state for the values, and to the item arrays of
 * this file for the choices. Fields bound to editCopy belong to the table as a whole or to one
 * fixed column, while those bound to columnView show only the column selected at the moment. The
 * table is built at the first call of initCombatTablesControls and reused afterwards.
 */
#include "editor/scenario/combat_tables/combat_tables_fields.h"

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "editor/scenario/combat_tables/combat_tables_state.h"
#include "editor/page_grid/frame/data_page_frame.h"
#include "editor/page_grid/fields/field_controls.h"

namespace vostrel {

namespace {

constexpr int16_t kCrtFields = -100;
constexpr int16_t kCrtColumnButtonWidth = 60;
constexpr int16_t kCrtColumnButtonHeight = 20;
constexpr int16_t kCrtColumnCellY = 720;
constexpr int16_t kCrtSideCellX = 356;
constexpr int16_t kCrtSideCellY = 601;
constexpr int kCrtOddsChoices = 25;
constexpr int kCrtStepChoices = 17;

// A pop-up list of the texts in order, their values counted from 0.
template <size_t Size>
std::array<PopupMenuItem, Size + 1> crtTextItems(const std::array<const char*, Size>& texts) {
  // One item more than there are texts is created, and the loop leaves it empty to end the list.
  // Two texts give three items, with the values 0 and 1 in use.
  std::array<PopupMenuItem, Size + 1> items{};
  for (size_t value = 0; value < Size; ++value)
    items.at(value) = textItem(static_cast<int16_t>(value), texts.at(value));
  return items;
}

// The position in this array is the stored odds level: 0 is " - ", 6 is "2-1" and 24 is "20-1".
// Reordering the texts would change the meaning of existing tables, and a longer list would also
// need a higher limit in normaliseCrtsAtOpening.
constexpr std::array<const char*, kCrtOddsChoices> kCrtColumnOddsTexts = {
    " - ", "1-3",  "1-2",  "1-1+", "1-1",  "1+-1", "2-1",  "3-1",  "4-1",  "5-1",  "6-1",  "7-1", "8-1",
    "9-1", "10-1", "11-1", "12-1", "13-1", "14-1", "15-1", "16-1", "17-1", "18-1", "19-1", "20-1"};

std::array<PopupMenuItem, kCrtOddsChoices + 1> crtColumnOddsItems = crtTextItems(kCrtColumnOddsTexts);
// Built from the texts again instead of sharing the column list, so that renaming item 0 to
// "Never" leaves " - " in the list of the columns.
std::array<PopupMenuItem, kCrtOddsChoices + 1> crtAdvisorOddsItems = [] {
  std::array<PopupMenuItem, kCrtOddsChoices + 1> items = crtTextItems(kCrtColumnOddsTexts);
  items[0].text = "Never";
  return items;
}();
std::array<PopupMenuItem, 3> crtTypeItems = crtTextItems(std::array<const char*, 2>{"Terrain", "Non-Combat"});
std::array<PopupMenuItem, 5> crtAttackerItems =
    crtTextItems(std::array<const char*, 4>{"No Effect", "Attacker 1 Loss", "Attacker 2 Loss", "Attacker 3 Loss"});
std::array<PopupMenuItem, 6> crtDefenderItems = crtTextItems(
    std::array<const char*, 5>{"No Effect", "Defender 1 Loss", "Defender 2 Loss", "Defender 3 Loss", "Surrenders"});
// From 2 on, the value is the lowest number that gives an overrun, so 7 is "Overrun on 7+".
std::array<PopupMenuItem, 12> crtOverrunItems = crtTextItems(std::array<const char*, 11>{
    "No Overrun", "Automatic", "Overrun on 2+", "Overrun on 3+", "Overrun on 4+", "Overrun on 5+", "Overrun on 6+",
    "Overrun on 7+", "Overrun on 8+", "Overrun on 9+", "Overrun on a 10    "});
std::array<PopupMenuItem, 9> crtRetreatItems =
    crtTextItems(std::array<const char*, 8>{"No Retreat Ever    ", "Retreat Auto", "Retreat on 2+", "Retreat on 3+",
                                            "Retreat on 4+", "Retreat on 5+", "Retreat on a 6", "No Retreat"});
std::array<PopupMenuItem, 5> crtShiftItems =
    crtTextItems(std::array<const char*, 4>{"Normal Shifts      ", "-1 to Shift", "-2 to Shift", "-3 to Shift"});
std::array<PopupMenuItem, 8> crtResidueItems = crtTextItems(
    std::array<const char*, 7>{"No Residue", "Automatic", "2 thru 6", "3 thru 6", "4 thru 6", "5 thru 6", "6 only"});
// "Never Used", "1 Combat Step", then "n Combat Steps"; 10 is padded.
std::array<PopupMenuItem, kCrtStepChoices + 1> crtStepItems = [] {
  // The buffers are static because the items keep pointers to the texts after this function has
  // returned. The pointers array may be local, as crtTextItems copies the pointers out of it.
  static std::array<std::array<char, 24>, kCrtStepChoices> texts{};
  std::array<const char*, kCrtStepChoices> pointers{};
  for (size_t steps = 0; steps < kCrtStepChoices; ++steps) {
    char* text = texts.at(steps).data();
    if (steps == 0) {
      std::snprintf(text, texts[steps].size(), "Never Used");
    } else if (steps == 1) {
      std::snprintf(text, texts[steps].size(), "1 Combat Step");
    } else {
      // The longest text, the padded one for 10, takes 19 characters and the closing zero, which
      // fits the 24 bytes.
      std::snprintf(text, texts[steps].size(), steps == 10 ? "%zu Combat Steps    " : "%zu Combat Steps", steps);
    }
    pointers.at(steps) = text;
  }
  return crtTextItems(pointers);
}();

// Column 2 gets id 104, x 132 and picture x 142. The pitch is 62 on the page but 61 in the
// picture, so one offset cannot serve for both.
ControlRecord crtColumnButton(int16_t column) {
  return {.kind = kControlPictureButton,
          .id = static_cast<int16_t>(kFirstCrtColumnButton + column),
          .x = static_cast<int16_t>(8 + 62 * column),
          .y = 50,
          .w = kCrtColumnButtonWidth,
          .h = kCrtColumnButtonHeight,
          .cellX = static_cast<int16_t>(20 + 61 * column),
          .cellY = kCrtColumnCellY};
}

std::vector<ControlRecord> buildCombatTablesControls() {
  CombatTablesState& state = combatTablesState();
  CrtRecord& copy = state.editCopy;
  CrtColumnView& view = state.columnView;
  std::vector<ControlRecord> table;
  addDataPageFrame(table);
  table.push_back({.kind = kControlPictureButton,
                   .id = kCrtSideButton,
                   .x = 20,
                   .y = 10,
                   .w = 47,
                   .h = 28,
                   .cellX = kCrtSideCellX,
                   .cellY = kCrtSideCellY});
  for (int16_t column = 0; column < kCrtOddsLevels; ++column) table.push_back(crtColumnButton(column));
  const auto add = [&](const ControlRecord& control) { table.push_back(control); };
  add(fieldCaption(kCrtFields, 100, 10, "Name"));
  add(textField(kCrtFields, 160, 10, state.nameField.data(), kCrtNameLength));
  add(fieldCaption(kCrtFields, 450, 10, "Table Type"));
  add(listField(kCrtFields, 600, 10, &copy.tableType, crtTypeItems.data()));
  // The odds of all columns are on show at once, each list bound to its own entry of the edit copy
  // and standing under its column button.
  for (int16_t column = 0; column < kCrtOddsLevels; ++column) {
    add(listField(kCrtFields, static_cast<int16_t>(8 + 62 * column), 74,
                  &copy.columnOdds.at(static_cast<size_t>(column)), crtColumnOddsItems.data()));
  }
  for (int16_t row = 0; row < kCrtRows; ++row) {
    const auto y = static_cast<int16_t>(130 + 30 * row);
    // Bound to the column view, so the same lists show another column's losses once the view is
    // reloaded.
    add(listField(kCrtFields, 137, y, &view.attacker.at(static_cast<size_t>(row)), crtAttackerItems.data()));
    add(listField(kCrtFields, 477, y, &view.defender.at(static_cast<size_t>(row)), crtDefenderItems.data()));
  }
  add(fieldCaption(kCrtFields, 10, 440, "Overrun Threshold per column"));
  add(listField(kCrtFields, 340, 440, &view.overrun, crtOverrunItems.data()));
  add(fieldCaption(kCrtFields, 10, 470, "Retreat Likelihood per column"));
  add(listField(kCrtFields, 340, 470, &view.retreat, crtRetreatItems.data()));
  add(fieldCaption(kCrtFields, 10, 500, "Defending combat steps for two dice"));
  add(listField(kCrtFields, 340, 500, &copy.twoDiceSteps, crtStepItems.data()));
  add(fieldCaption(kCrtFields, 10, 530, "Ai Advisor Odds:"));
  add(fieldCaption(kCrtFields, 250, 530, "Minimum"));
  add(listField(kCrtFields, 340, 530, &copy.minimumOdds, crtAdvisorOddsItems.data()));
  add(fieldCaption(kCrtFields, 430, 530, "Optimum"));
  add(listField(kCrtFields, 522, 530, &copy.optimumOdds, crtAdvisorOddsItems.data()));
  add(fieldCaption(kCrtFields, 10, 560, "Tactical Shift Bonus to Combat"));
  add(listField(kCrtFields, 340, 560, &copy.tacticalShift, crtShiftItems.data()));
  add(fieldCaption(kCrtFields, 645, 440, "Residue Chance"));
  add(fieldCaption(kCrtFields, 660, 470, "On Overrun"));
  add(listField(kCrtFields, 640, 500, &copy.residueOnOverrun, crtResidueItems.data()));
  add(fieldCaption(kCrtFields, 670, 530, "Standard"));
  add(listField(kCrtFields, 640, 560, &copy.residueStandard, crtResidueItems.data()));
  add(ControlRecord{});
  return table;
}

}  // namespace

ControlRecord* initCombatTablesControls() {
  // The static vector is built once and does not grow afterwards, so the returned pointer stays
  // valid and later calls give the same table. The addresses in it rely on combatTablesState
  // returning the same object each time.
  static std::vector<ControlRecord> table = buildCombatTablesControls();
  return table.data();
}

}  // namespace vostrel
