/*
 * Builds the one control table behind all sub-pages of the units page and keeps it for the run.
 * UnitsTableBuilder collects the records; unitsTable runs the page functions on first use and
 * stores the result. The fields hold pointers into the shared UnitsPageState, mostly into its edit
 * copy, so a control works directly on that data. Status lines are added without a caption, and
 * bindUnitsStatusTexts points them at the current texts, which unitsPageControls does before
 * handing the table out. The lists whose texts are set at run time and the mapping between views
 * and their buttons stand at the end.
 */
#include "editor/forces/units/fields/unit_field_controls.h"

#include <array>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "editor/page_grid/frame/command_grid.h"
#include "editor/page_grid/record_list/record_list_column.h"
#include "editor/forces/units/fields/unit_value_lists.h"
#include "editor/forces/units/units_page_state.h"
#include "ui/control_table/screen_buttons.h"
#include "ui/screen/screen_pages.h"
#include "ui/screen/screen_state.h"

namespace vostrel {

namespace {

// A page's number is stored as the id of its captions and fields, so many records share one id and
// a single field can't be found by id alone.
constexpr int16_t kUnitsGeneralPage = -94;
constexpr int16_t kUnitsCombatPage = -99;
constexpr int16_t kUnitsArtilleryPage = -98;
constexpr int16_t kUnitsSupportPage = -96;
constexpr int16_t kUnitsHeadquartersPage = -95;
// In both columns the field stands 150 pixels right of its caption.
constexpr int16_t kUnitsLeftCaptionX = 10;
constexpr int16_t kUnitsRightCaptionX = 470;
constexpr int16_t kUnitsLeftFieldX = 160;
constexpr int16_t kUnitsRightFieldX = 620;
constexpr int16_t kUnitsFieldHeight = 20;

// The views' buttons, by view 1..6.
constexpr std::array<int16_t, 6> kUnitsViewButtons = {68, 69, 70, 71, 72, 67};

using UnitsStatusMember = std::string UnitsStatusTexts::*;

// The static texts' characters, which the table points at for the run.
char* unitsOwnedText(const char* text) {
  // A deque keeps its elements in place when it grows at the end, so pointers handed out earlier
  // stay valid. A vector would move the strings and break the captions, above all short ones,
  // whose characters may lie inside the string object itself.
  static std::deque<std::string> texts;
  return texts.emplace_back(text).data();
}

// Collects the records in table order. The status lines are remembered by index and not by
// pointer, because the vector moves its records as it grows.
struct UnitsTableBuilder {
  std::vector<ControlRecord> controls;
  std::vector<std::pair<size_t, UnitsStatusMember>> statusLines;

  void add(const ControlRecord& control) { controls.push_back(control); }

  void caption(int16_t page, int16_t x, int16_t y, const char* text) {
    add({.kind = kControlStaticText, .id = page, .x = x, .y = y, .caption = unitsOwnedText(text)});
  }
  void status(int16_t page, int16_t x, int16_t y, UnitsStatusMember text) {
    // Must run before add: the size at this moment is the index the new record is about to get.
    // With 40 records present, the pair holds 40 and the record lands at 40.
    statusLines.emplace_back(controls.size(), text);
    // The caption stays unset here; bindUnitsStatusTexts fills it in through the index just noted.
    add({.kind = kControlStatusText, .id = page, .x = x, .y = y, .h = kUnitsFieldHeight});
  }
  // Keeps the address of the byte, not its value. Another unit must therefore be copied into the
  // same edit copy; a new copy elsewhere would leave the table pointing at the old one.
  void number(int16_t page, int16_t x, int16_t y, uint8_t& value, int16_t maximum) {
    add({.kind = kControlNumberEntry, .id = page, .x = x, .y = y, .value = &value, .minimum = 0, .maximum = maximum});
  }
  // The general form, for lists whose entries are set at run time; the overload below serves the
  // fixed value lists.
  void list(int16_t page, int16_t x, int16_t y, uint8_t& value, PopupMenuItem* items, ControlKind kind) {
    add({.kind = kind, .id = page, .x = x, .y = y, .value = &value, .items = items});
  }
  void list(int16_t page, int16_t x, int16_t y, uint8_t& value, UnitValueList items) {
    list(page, x, y, value, unitValueItems(items), kControlFixedPopupList);
  }
  // The buffer itself serves as the control's caption, so it must stay where it is and have room
  // for kUnitsNameLength characters.
  void text(int16_t page, int16_t x, int16_t y, char* buffer) {
    add({.kind = kControlTextEntry, .id = page, .x = x, .y = y, .caption = buffer, .maxLength = kUnitsNameLength});
  }

  // A caption in the left or right column and the list field beside it.
  void leftList(int16_t page, int16_t y, const char* name, uint8_t& value, UnitValueList items,
                int16_t fieldX = kUnitsLeftFieldX) {
    caption(page, kUnitsLeftCaptionX, y, name);
    list(page, fieldX, y, value, items);
  }
  // The caption column can be moved as well, which the headquarters page uses for its middle
  // column.
  void rightList(int16_t page, int16_t y, const char* name, uint8_t& value, UnitValueList items,
                 int16_t fieldX = kUnitsRightFieldX, int16_t captionX = kUnitsRightCaptionX) {
    caption(page, captionX, y, name);
    list(page, fieldX, y, value, items);
  }
  void leftNumber(int16_t page, int16_t y, const char* name, uint8_t& value, int16_t maximum,
                  int16_t fieldX = kUnitsLeftFieldX) {
    caption(page, kUnitsLeftCaptionX, y, name);
    number(page, fieldX, y, value, maximum);
  }
};

// The data pages' faces lie in the band below the command grid's looks.
constexpr int16_t kUnitsFaceBand = 601;

// Record button faces stand 48 pixels apart from (20, 601).
ControlRecord unitsRecordButton(int16_t id, int16_t x, int16_t face) {
  // The face picks the picture and x the place on the screen: face 3 is taken from x 20 + 48 * 3 =
  // 164 in the button picture.
  return recordButton(id, x, static_cast<int16_t>(20 + 48 * face), kUnitsFaceBand);
}

// Adds the controls that don't belong to a single sub-page: title bar, maps, command grid and the
// row of record buttons.
void addUnitsFurniture(UnitsTableBuilder& table) {
  table.add(titleBarButton(kMinimiseControlId, 981, 61));
  table.add(titleBarButton(kExitControlId, 1001, 1));
  table.add({.kind = kControlOverviewMap, .id = 210, .x = 860, .y = 66, .w = 159, .h = 106});
  table.add({.kind = kControlMapView, .id = 212});
  table.add({.kind = kControlCommandArea, .id = kUnitsGridArea, .x = 822, .y = 216, .w = 200, .h = 404});
  // The grid buttons must be the last records in the table when the loop ends, since button 0 is
  // found below by counting kCommandGridButtons back from the end.
  for (int16_t index = 0; index < kCommandGridButtons; ++index) {
    table.add(commandGridButton(kUnitsFirstGridButton, index));
  }
  // The country's flag is drawn into the looks of a face of its own.
  ControlRecord& nextCountry = table.controls[table.controls.size() - kCommandGridButtons];
  // Both cells are set before the next add, because growing the vector may move the records and
  // leave the reference dangling.
  nextCountry.cellX = kUnitsCountryFaceX;
  nextCountry.cellY = kUnitsCountryFaceY;
  // The faces are not in screen order: from left to right the buttons show faces 6, 1, 0, 3, 2, 4
  // and 5.
  table.add(unitsRecordButton(kUnitsPasteTemplateButton, 103, 6));
  table.add(unitsRecordButton(kUnitsPreviousUnitButton, 248, 1));
  table.add(unitsRecordButton(kUnitsNextUnitButton, 378, 0));
  table.add(unitsRecordButton(kUnitsStoreTemplateButton, 508, 3));
  table.add(unitsRecordButton(kUnitsNewButton, 573, 2));
  table.add(unitsRecordButton(kUnitsPasteFieldsButton, 638, 4));
  table.add(unitsRecordButton(kUnitsDeleteButton, 768, 5));
  // The two buttons differ just in id, height on the screen and picture column.
  const auto saveButton = [](int16_t id, int16_t y, int16_t cellX) {
    return ControlRecord{.kind = kControlPictureButton,
                         .id = id,
                         .x = 2,
                         .y = y,
                         .w = kCommandButtonWidth,
                         .h = kCommandButtonHeight,
                         .cellX = cellX,
                         .cellY = 1};
  };
  table.add(saveButton(96, 627, 740));
  table.add(saveButton(97, 719, 788));
}

// The summary at the top of the page. Most lines carry kEveryPageId; the two loops below add lines
// that some pages must not have.
void addUnitsSummaryLines(UnitsTableBuilder& table) {
  table.caption(kEveryPageId, 10, 10, "Unit Name");
  table.caption(kEveryPageId, 470, 10, "Evolving Unit");
  table.caption(kEveryPageId, 10, 40, "Alert Status");
  table.caption(kEveryPageId, 10, 70, "Arrival Status");
  table.caption(kEveryPageId, 10, 100, "Formation");
  table.caption(kEveryPageId, 10, 130, "Sub Form");
  table.caption(kEveryPageId, 10, 160, "Unit Equipment");
  table.status(kEveryPageId, 160, 10, &UnitsStatusTexts::nameLine);
  table.status(kEveryPageId, 620, 10, &UnitsStatusTexts::evolution);
  table.status(kEveryPageId, 160, 40, &UnitsStatusTexts::alertLine);
  table.status(kEveryPageId, 160, 70, &UnitsStatusTexts::arrival);
  table.status(kEveryPageId, 410, 70, &UnitsStatusTexts::dropZone);
  table.status(kEveryPageId, 160, 100, &UnitsStatusTexts::formation);
  table.status(kEveryPageId, 160, 130, &UnitsStatusTexts::subFormation);
  // The general page is left out because it puts the editable equipment text at the same place,
  // (160, 160).
  for (const int16_t page : {kUnitsCombatPage, kUnitsArtilleryPage, kUnitsSupportPage, kUnitsHeadquartersPage}) {
    table.status(page, 160, 160, &UnitsStatusTexts::equipment);
  }
  // The line stands to the right of the Unit Ops number at x 160. The headquarters page is left
  // out, as its own Unit Ops field starts at x 240.
  for (const int16_t page : {kUnitsCombatPage, kUnitsArtilleryPage, kUnitsSupportPage}) {
    table.status(page, 240, 540, &UnitsStatusTexts::hqSupport);
  }
}

// Takes the whole page state, because besides bytes of the edit copy it binds the typed texts and
// the formation choice, which are kept beside that copy.
void addUnitsGeneralPage(UnitsTableBuilder& table, UnitsPageState& state) {
  constexpr int16_t page = kUnitsGeneralPage;
  UnitRecord& unit = state.editCopy;
  table.text(page, 160, 160, state.equipmentField.data());
  table.rightList(page, 160, "Evolving Unit", unit.evolveKind, UnitValueList::evolution);
  table.caption(page, 10, 190, "Unit Name");
  table.text(page, 160, 190, state.nameField.data());
  table.rightList(page, 190, "Variant Status", unit.variantStatus, UnitValueList::historicStatus);
  table.leftList(page, 220, "Arrival Status", unit.arrivalStatus, UnitValueList::arrival);
  table.caption(page, kUnitsRightCaptionX, 220, "Location");
  // Column and row share one caption, so they are added singly; 255 allows the full range of their
  // bytes.
  table.number(page, 620, 220, unit.column, 255);
  table.number(page, 700, 220, unit.row, 255);
  table.leftList(page, 250, "Alert Status", unit.alertStatus, UnitValueList::alert);
  table.rightList(page, 250, "Counter Display", unit.counterSymbol, UnitValueList::counterSymbols);
  table.caption(page, kUnitsLeftCaptionX, 300, "Formation");
  // The choice goes into formationChoice and not into the edit copy, so picking an entry does not
  // by itself change the unit.
  table.list(page, 160, 300, state.formationChoice, unitsFormationItems(), kControlPopupList);
  table.rightList(page, 300, "Sub Formation", unit.subFormation, UnitValueList::subFormation);
  table.leftList(page, 330, "Unit Size", unit.unitSize, UnitValueList::unitSize);
  table.rightList(page, 330, "Graphic Display", unit.graphicSuppressed, UnitValueList::graphicDisplay);
  table.leftNumber(page, 360, "Arrival Turn", unit.arrivalTurn, 200);
  table.rightList(page, 360, "KIA Status", unit.kiaStatus, UnitValueList::kiaStatus);
  table.leftNumber(page, 420, "Victory Points", unit.victoryPoints, 200);
  table.rightList(page, 420, "Transport", unit.transport, UnitValueList::transport);
  table.leftNumber(page, 450, "Withdrawal Turn", unit.withdrawalTurn, 200);
  table.caption(page, kUnitsLeftCaptionX, 510, "Start Terrain");
  table.list(page, 160, 510, unit.startTerrain, unitsStartTerrainItems(), kControlPopupList);
  table.rightList(page, 510, "Start Variability", unit.startVariability, UnitValueList::startVariability);
}

// One caption and a row of numbers 50 pixels apart: step 0 at x 160, step 3 at 310. The loop
// follows the size of the array, so a changed step count changes the row without further edits
// here.
void addUnitsStepValues(UnitsTableBuilder& table, int16_t y, const char* name, StepBytes& values) {
  table.caption(kUnitsCombatPage, kUnitsLeftCaptionX, y, name);
  for (size_t step = 0; step < values.size(); ++step) {
    table.number(kUnitsCombatPage, static_cast<int16_t>(160 + 50 * step), y, values[step], 60);
  }
}

// The right column starts at y 40, beside the summary, whose lines below the first keep to the
// left part of the page. New summary lines at the right would collide with it.
void addUnitsCombatPage(UnitsTableBuilder& table, UnitsPageState& state) {
  constexpr int16_t page = kUnitsCombatPage;
  UnitRecord& unit = state.editCopy;
  addUnitsStepValues(table, 250, "Attack Values", unit.stepAttack);
  addUnitsStepValues(table, 280, "Defense Values", unit.stepDefence);
  table.leftList(page, 310, "Supply Max", unit.supplyMax, UnitValueList::supplyMax);
  table.leftList(page, 340, "Supply Start", unit.supplyStart, UnitValueList::supplyStart);
  table.leftList(page, 370, "Bullets Max", unit.bulletsMax, UnitValueList::bullets);
  table.rightList(page, 370, "Bullets Start", unit.bulletsStart, UnitValueList::bullets);
  table.leftList(page, 400, "Unit Start Kias", unit.startKias, UnitValueList::startLosses);
  table.rightList(page, 400, "Bullets Used", unit.bulletsUsed, UnitValueList::bulletsUsed);
  table.leftList(page, 430, "Replacements", unit.replacementClass, UnitValueList::replacements);
  table.rightList(page, 430, "Direct Armor", unit.directArmor, UnitValueList::directArmor);
  table.leftList(page, 460, "Hedgehog", unit.canHedgehog, UnitValueList::hedgehog);
  table.caption(page, kUnitsLeftCaptionX, 490, "Unknown Group");
  // Like the formation on the general page, this is a choice in the page state and not a byte of
  // the edit copy.
  table.list(page, 160, 490, state.unknownChoice, unitsUnknownGroupItems(), kControlPopupList);
  table.leftNumber(page, 540, "Unit Ops ", unit.unitOps, 200);
  table.rightList(page, 40, "Tank Attack", unit.tankAttack, UnitValueList::tankAttack);
  table.rightList(page, 70, "AntiTank Shock", unit.antiTankShock, UnitValueList::antiTank);
  table.rightList(page, 100, "Bridge Repair", unit.canRepairBridge, UnitValueList::bridgeRepair);
  table.rightList(page, 130, "Detachments", unit.canDetach, UnitValueList::detachments);
  table.rightList(page, 160, "Entrench", unit.entrenchRule, UnitValueList::entrench);
  table.rightList(page, 190, "Auto Repair", unit.autoRepair, UnitValueList::autoRepair);
  table.rightList(page, 220, "Auto Pool", unit.autoPool, UnitValueList::autoPool);
  table.rightList(page, 280, "Recon Bonus", unit.reconBonus, UnitValueList::reconBonus);
  table.rightList(page, 310, "Tank Defense", unit.tankDefense, UnitValueList::tankDefense);
  table.rightList(page, 340, "Sapper Shock", unit.sapperShock, UnitValueList::sapperShock);
  table.rightList(page, 460, "DF Attack", unit.dfAttack, UnitValueList::directFire);
  table.rightList(page, 490, "DF Defense", unit.dfDefense, UnitValueList::directFire);
}

// Needs the edit copy alone. Several of its bytes, such as supplyMax and bulletsStart, are also
// bound on the combat page; both pages then work on the same value.
void addUnitsArtilleryPage(UnitsTableBuilder& table, UnitRecord& unit) {
  constexpr int16_t page = kUnitsArtilleryPage;
  // The left fields stand 40 pixels further right than on the other pages with the default column.
  constexpr int16_t fieldX = 200;
  table.leftList(page, 280, "Supply Max", unit.supplyMax, UnitValueList::supplyMax, fieldX);
  table.rightList(page, 280, "Artillery Type", unit.artilleryType, UnitValueList::artilleryType);
  table.leftList(page, 310, "Supply Start", unit.supplyStart, UnitValueList::supplyStart, fieldX);
  table.leftList(page, 340, "Bullets Max", unit.bulletsMax, UnitValueList::bullets, fieldX);
  table.rightList(page, 340, "Bullets Start", unit.bulletsStart, UnitValueList::bullets);
  table.leftList(page, 370, "Friendly Safe Zone", unit.friendlySafeZone, UnitValueList::safeZone, fieldX);
  table.rightList(page, 370, "Bullets Used", unit.bulletsUsed, UnitValueList::bulletsUsed);
  // The same byte as the first of the combat page's Defense Values, but with a limit of 30 here
  // instead of 60.
  table.leftNumber(page, 430, "Defense Value", unit.stepDefence[0], 30, fieldX);
  table.leftNumber(page, 460, "Artillery Range", unit.artilleryRange, 99, fieldX);
  // Keeps the default field column at 160 and not fieldX, so that the status line at (240, 540)
  // has the same distance to it as on the combat and support pages.
  table.leftNumber(page, 540, "Unit Ops ", unit.unitOps, 200);
  // The byte is the one the combat page edits, offered here through a different value list; the
  // same goes for entrenchRule in the next line.
  table.rightList(page, 40, "AntiTank Shock", unit.antiTankShock, UnitValueList::antiTankFirstFive);
  table.rightList(page, 70, "Entrench", unit.entrenchRule, UnitValueList::entrenchFirstThree);
  table.rightList(page, 100, "IF Attack Rating", unit.ifAttackRating, UnitValueList::indirectFire);
  table.rightList(page, 130, "DF Defense", unit.dfDefense, UnitValueList::directFire);
  table.rightList(page, 160, "Counter Battery", unit.counterBattery, UnitValueList::counterBattery);
  table.rightList(page, 190, "Armor", unit.armored, UnitValueList::armor);
}

// Laid out in the default columns, and again bound to bytes that other pages share, among them
// supplyMax, supplyStart and unitOps.
void addUnitsSupportPage(UnitsTableBuilder& table, UnitRecord& unit) {
  constexpr int16_t page = kUnitsSupportPage;
  table.leftList(page, 310, "Supply Max", unit.supplyMax, UnitValueList::supplyMax);
  table.leftList(page, 340, "Supply Start", unit.supplyStart, UnitValueList::supplyStart);
  table.leftNumber(page, 480, "Defense Value", unit.stepDefence[0], 30);
  table.leftNumber(page, 540, "Unit Ops ", unit.unitOps, 200);
  table.rightList(page, 40, "AntiTank Shock", unit.antiTankShock, UnitValueList::antiTankFirstFive);
  table.rightList(page, 70, "Bridge Repair", unit.canRepairBridge, UnitValueList::bridgeRepair);
  table.rightList(page, 100, "Entrench", unit.entrenchRule, UnitValueList::entrenchFirstThree);
  table.rightList(page, 130, "AA Fire", unit.aaFire, UnitValueList::aaFire);
  table.rightList(page, 160, "Support Action", unit.supportAction, UnitValueList::supportAction);
  table.rightList(page, 190, "Blow Bonus", unit.blowBonus, UnitValueList::blowBonus);
  table.rightList(page, 220, "Recon Bonus", unit.reconBonus, UnitValueList::reconBonus);
  table.rightList(page, 280, "DF Defense", unit.dfDefense, UnitValueList::directFire);
}

// Uses three column pairs: captions at 10 with fields at 240, a middle pair at 430 and 599, and
// the default right pair at 470 and 620 for the bonuses near the top.
void addUnitsHeadquartersPage(UnitsTableBuilder& table, UnitRecord& unit) {
  constexpr int16_t page = kUnitsHeadquartersPage;
  constexpr int16_t fieldX = 240;
  constexpr int16_t middleCaptionX = 430;
  constexpr int16_t middleFieldX = 599;
  table.leftNumber(page, 190, "HQ Power", unit.hqPower, 200, fieldX);
  table.leftList(page, 220, "HQ Mobile Power", unit.hqMobilePower, UnitValueList::tensOfPercent, fieldX);
  table.leftList(page, 250, "HQ Friendly Modifier", unit.hqFriendlyModifier, UnitValueList::friendlyCost, fieldX);
  table.leftList(page, 280, "HQ Enemy Modifier", unit.hqEnemyModifier, UnitValueList::enemyCost, fieldX);
  table.leftList(page, 310, "HQ Step Revival", unit.hqStepRevival, UnitValueList::stepRevival, fieldX);
  table.leftList(page, 340, "HQ Artillery Resupply", unit.hqArtilleryResupply, UnitValueList::resupply, fieldX);
  table.leftList(page, 370, "HQ Combat Resupply", unit.hqCombatResupply, UnitValueList::resupply, fieldX);
  table.leftList(page, 400, "OPs Resupply %", unit.opsResupplyPercent, UnitValueList::opsResupply, fieldX);
  table.leftList(page, 430, "HQ Refit (Attack)", unit.hqRefitAttack, UnitValueList::refit, fieldX);
  table.leftList(page, 460, "Off Road Penalty", unit.offRoadPenalty, UnitValueList::offRoadPenalty, fieldX);
  table.leftNumber(page, 490, "Defense Value", unit.stepDefence[0], 30, fieldX);
  table.leftNumber(page, 540, "Unit Ops ", unit.unitOps, 200, fieldX);
  table.rightList(page, 220, "Trace Restrictions", unit.traceRestrictions, UnitValueList::traceRestrictions,
                  middleFieldX, middleCaptionX);
  table.rightList(page, 250, "Trace Move Type", unit.traceMoveType, UnitValueList::movementTypes, middleFieldX,
                  middleCaptionX);
  table.rightList(page, 280, "Use Sea Lanes", unit.seaLane, UnitValueList::seaLanes, middleFieldX, middleCaptionX);
  table.caption(page, middleCaptionX, 310, "Burst Ops");
  // The number stands at x 755 instead of the middle field column, so caption and field are added
  // separately.
  table.number(page, 755, 310, unit.burstOps, 200);
  table.rightList(page, 340, "Burst Move Type", unit.burstMoveType, UnitValueList::movementTypes, middleFieldX,
                  middleCaptionX);
  table.rightList(page, 400, "IF Bonus", unit.ifBonus, UnitValueList::fireBonus, middleFieldX, middleCaptionX);
  table.rightList(page, 430, "DF Bonus", unit.dfBonus, UnitValueList::fireBonus, middleFieldX, middleCaptionX);
  // These three leave out the column arguments and so fall back to the default right column,
  // beside the summary lines.
  table.rightList(page, 70, "Mech Move Bonus", unit.mechMoveBonus, UnitValueList::moveBonus);
  table.rightList(page, 100, "Leg Move Bonus", unit.legMoveBonus, UnitValueList::moveBonus);
  table.rightList(page, 130, "Attack Bonus", unit.attackBonus, UnitValueList::attackBonus);
}

// The finished table. The builder's vectors are moved in whole, so the noted indices still fit the
// records.
struct UnitsTable {
  std::vector<ControlRecord> controls;
  std::vector<std::pair<size_t, UnitsStatusMember>> statusLines;
};

// Built on the first call and kept until the program ends. The pointers taken here aim into the
// object returned by unitsPageState, so that object must stay where it is for as long as the table
// is used.
UnitsTable& unitsTable() {
  static UnitsTable table = [] {
    UnitsPageState& state = unitsPageState();
    UnitsTableBuilder builder;
    addUnitsFurniture(builder);
    addUnitsSummaryLines(builder);
    addUnitsGeneralPage(builder, state);
    addUnitsCombatPage(builder, state);
    addUnitsArtilleryPage(builder, state.editCopy);
    addUnitsSupportPage(builder, state.editCopy);
    addUnitsHeadquartersPage(builder, state.editCopy);
    // The table is handed out as a bare pointer without a count, so the empty record marks its end
    // and has to be added last. Records must not be inserted or removed afterwards, or the status
    // lines' indices would point at the wrong ones.
    builder.add(ControlRecord{});
    return UnitsTable{std::move(builder.controls), std::move(builder.statusLines)};
  }();
  return table;
}

// 27 entries and the end; texts are set as the lists are filled.
template <size_t N>
PopupMenuItem* unitsRunTimeItems(std::array<PopupMenuItem, N>& items) {
  // An end mark in the first entry means the array is still fresh. Once filled, later calls leave
  // the entries and the texts set in them alone. Code that writes an end mark into entry 0 would
  // cause all entries to be reset on the next call.
  if (items[0].type == kPopupListEnd) {
    // Stops one short of N so that the last element keeps its end mark: an array of 17 gets
    // entries with ids 0 to 15 and the end at 16.
    for (size_t entry = 0; entry + 1 < N; ++entry) {
      items[entry] = {.type = kPopupText, .id = static_cast<int16_t>(entry), .text = ""};
    }
  }
  return items.data();
}

}  // namespace

// The captions are bound again on each call, while the records themselves stay the same, so the
// returned pointer doesn't change.
ControlRecord* unitsPageControls() {
  bindUnitsStatusTexts();
  return unitsTable().controls.data();
}

// Needed again after the status texts have changed: assigning a longer text may move a string's
// characters to new memory, and the caption would still point at the old ones.
void bindUnitsStatusTexts() {
  UnitsTable& table = unitsTable();
  UnitsStatusTexts& texts = unitsPageState().status;
  // The stored member pointer picks the string from the current status texts, and the index finds
  // its record in the table.
  for (const auto& [index, member] : table.statusLines) table.controls[index].caption = (texts.*member).data();
}

// The array has kUnitsListSlots + 1 usable entries and the end mark. The table holds its address,
// so texts set later through this function show up in the control without rebuilding the table.
PopupMenuItem* unitsFormationItems() {
  static std::array<PopupMenuItem, kUnitsListSlots + 2> items{};
  return unitsRunTimeItems(items);
}

// Has an array of its own, so its texts and those of the formation list don't overwrite each
// other.
PopupMenuItem* unitsUnknownGroupItems() {
  static std::array<PopupMenuItem, kUnitsListSlots + 2> items{};
  return unitsRunTimeItems(items);
}

// 16 entries and the end mark.
PopupMenuItem* unitsStartTerrainItems() {
  static std::array<PopupMenuItem, 17> items{};
  return unitsRunTimeItems(items);
}

// Views count from 1 and the array from 0: view 1 gives button 68, view 6 gives 67. A view outside
// 1 to 6 gives 0, which is none of the buttons.
int16_t unitsViewButton(int16_t view) {
  if (view < 1 || view > static_cast<int16_t>(kUnitsViewButtons.size())) return 0;
  return kUnitsViewButtons[static_cast<size_t>(view - 1)];
}

// The reverse of unitsViewButton: button 72 gives view 5, and an id that is no view button gives
// 0. A search is used because the ids don't rise with the views.
int16_t unitsViewOfButton(int16_t id) {
  for (size_t view = 0; view < kUnitsViewButtons.size(); ++view) {
    if (kUnitsViewButtons[view] == id) return static_cast<int16_t>(view + 1);
  }
  return 0;
}

}  // namespace vostrel
