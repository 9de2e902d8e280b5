/*
 * Builds the page's control table once and hands out a pointer to it. One function per sub-page
 * appends captions and fields, and two helpers add the blocks that two sub-pages share. Fields are
 * given the addresses of bytes and text buffers in the shared edit state, so entries land there
 * without a copying step. Those addresses are taken while the table is built, so the state and its
 * edit copy must stay in place for as long as the table is used. The frame goes in first and a
 * blank record last.
 */
#include "editor/plans/ai_operations/edit_operations/edit_operations_controls.h"

#include <array>
#include <utility>
#include <vector>

#include "editor/plans/ai_operations/edit_operations/edit_operation_objectives.h"
#include "editor/plans/ai_operations/edit_operations/edit_operation_page_lists.h"
#include "editor/plans/ai_operations/edit_operations/edit_operation_value_lists.h"
#include "editor/plans/ai_operations/edit_operations/edit_operations_state.h"
#include "editor/page_grid/frame/data_page_frame.h"
#include "editor/page_grid/fields/field_controls.h"

namespace vostrel {

namespace {

// These ids run in sub-page order, so -99 belongs to sub-page 1 and -96 to sub-page 4. The page
// code finds a sub-page's id by adding its number to a base, so a changed or reordered id would
// show the wrong fields.
constexpr int16_t kEditGeneralPage = -99;
constexpr int16_t kEditRulesPage = -98;
constexpr int16_t kEditCardMovesPage = -97;
constexpr int16_t kEditCardGeneralPage = -96;
constexpr int16_t kEditCardRulesPage = -95;
// The number fields write through uint8_t pointers, and 255 is the largest value such a byte
// holds. A higher limit would let an entry wrap round.
constexpr int16_t kEditByteLimit = 255;

// Appends to a vector owned by the caller and keeps only a reference to it, so the vector must
// outlive this object. The helpers add the caption before its field and put both on the same y; a
// pair that needs different heights has to be added by hand.
class EditOperationsTable {
public:
  explicit EditOperationsTable(std::vector<ControlRecord>& table) : table_(table) {}

  void add(const ControlRecord& control) { table_.push_back(control); }
  // The value receives the choice made from the items, so the byte and the menu have to belong
  // together: nothing here checks that the current value occurs in the list.
  void list(int16_t page, int16_t captionX, int16_t fieldX, int16_t y, const char* caption, uint8_t* value,
            PopupMenuItem* items) {
    add(fieldCaption(page, captionX, y, caption));
    add(listField(page, fieldX, y, value, items));
  }
  void number(int16_t page, int16_t captionX, int16_t fieldX, int16_t y, const char* caption, uint8_t* value) {
    add(fieldCaption(page, captionX, y, caption));
    add(numberField(page, fieldX, y, value, kEditByteLimit));
  }
  void text(int16_t page, int16_t captionX, int16_t fieldX, int16_t y, const char* caption, char* value,
            int16_t length) {
    add(fieldCaption(page, captionX, y, caption));
    add(textField(page, fieldX, y, value, length));
  }
  // Works like list(), but the kind is changed on a local record before it is added. The table
  // stores a copy, so setting the kind after add() would have no effect.
  void fixedList(int16_t page, int16_t captionX, int16_t fieldX, int16_t y, const char* caption, uint8_t* value,
                 PopupMenuItem* items) {
    add(fieldCaption(page, captionX, y, caption));
    ControlRecord field = listField(page, fieldX, y, value, items);
    field.kind = kControlFixedPopupList;
    add(field);
  }

private:
  std::vector<ControlRecord>& table_;
};

// Names, turns, values and objectives: the general fields of an operation
// (sub-page 1) and of a card (sub-page 4) share most places.
void addObjectiveFields(EditOperationsTable& table, int16_t page) {
  // The two triggers are bound straight to the edit copy, while the objectives below are bound to
  // choices in the page state. Those choices are therefore not part of the record until other code
  // carries them over.
  EditOperationsState& state = editOperationsState();
  AiOperationRecord& copy = state.editCopy;
  const auto& values = editOperationValueLists();
  table.list(page, 46, 258, 250, "Enemy Objective", &copy.enemyObjectiveTrigger, values.trigger);
  table.list(page, 416, 628, 250, "Friendly Objective", &copy.friendlyObjectiveTrigger, values.trigger);
  constexpr std::array<const char*, 3> kRows = {"#1", "#2", "#3"};
  // Six choices share one array: entries 0 to 2 are the enemy column and 3 to 5 the friendly one.
  // Row 2, for example, sits at y 340 and binds choice 2 on the left and choice 5 on the right.
  // Each choice has its own item list, picked by the same index.
  for (int row = 0; row < 3; ++row) {
    const auto y = static_cast<int16_t>(280 + 30 * row);
    table.add(fieldCaption(page, 10, y, kRows.at(static_cast<size_t>(row))));
    table.add(listField(page, 50, y, &state.objectiveChoices.at(static_cast<size_t>(row)), objectiveListItems(row)));
    table.add(
        listField(page, 420, y, &state.objectiveChoices.at(static_cast<size_t>(row + 3)), objectiveListItems(row + 3)));
  }
}

// Mixes two kinds of binding. Numbers and cohesion rules go directly into the edit copy, whereas
// names, victory point texts, variant and region go to buffers in the page state, because they
// need converting or checking before the record can take them.
void addGeneralPage(EditOperationsTable& table) {
  EditOperationsState& state = editOperationsState();
  AiOperationRecord& copy = state.editCopy;
  const auto& lists = editOperationPageLists();
  constexpr int16_t page = kEditGeneralPage;
  table.text(page, 10, 160, 10, "Operation Name", state.nameField.data(), kEditOperationNameLength);
  table.add(statusField(page, 600, 10, state.formationText.data()));
  table.text(page, 10, 160, 40, "Operation Line 1", state.line1Field.data(), kEditOperationNameLength);
  // Both lists store a position in the menu, not a variant or region number. The page code looks
  // the real value up by that position, so the order of the menu and that of the value array must
  // agree.
  table.fixedList(page, 10, 250, 70, "With Variant", &state.variantChoice, lists.variants);
  table.fixedList(page, 400, 600, 70, "Show Region", &state.regionChoice, lists.regions);
  // The label is a status text read from a buffer in the state, not a fixed caption, so its
  // wording can change while the table stays as built. The number beside it is therefore added
  // separately.
  table.add(statusField(page, 10, 100, state.mlrText.data()));
  table.add(numberField(page, 250, 100, &copy.mlrLimit, kEditByteLimit));
  table.number(page, 400, 600, 100, "Retention Value", &copy.retentionValue);
  table.text(page, 10, 250, 130, "Above This Vp", state.aboveVpText.data(), kEditVpLength);
  table.number(page, 400, 600, 130, "Crisis Value", &copy.crisisValue);
  table.text(page, 10, 250, 160, "Below This Vp", state.belowVpText.data(), kEditVpLength);
  // This byte is the same one that the card's general sub-page edits under the caption
  // "Opportunity Value", so a change to its meaning or range affects both sub-pages.
  table.number(page, 400, 600, 160, "Max. Random Value", &copy.opportunityValue);
  table.number(page, 10, 250, 190, "Start Turn", &copy.startTurn);
  table.list(page, 400, 600, 190, "Total  Cohesion", &copy.totalCohesionRule, lists.totalCohesion);
  table.number(page, 10, 250, 220, "Stop  Turn", &copy.stopTurn);
  table.list(page, 400, 600, 220, "Direct Cohesion", &copy.directCohesionRule, lists.directCohesion);
  addObjectiveFields(table, page);
}

// The attack grid of the rules sub-pages: a heading row and the rows for
// units and strong points.
void addAttackGrid(EditOperationsTable& table, int16_t page, int16_t headingY) {
  // Takes only the height of the heading row, since all columns have fixed x positions. Both rules
  // sub-pages call it and bind the same eight bytes of the edit copy, so a new column appears on
  // both at once.
  AiOperationRecord& copy = editOperationsState().editCopy;
  const auto& values = editOperationValueLists();
  constexpr std::array<std::pair<int16_t, const char*>, 5> kHeadings = {{{10, "Attack Phase"},
                                                                         {180, "Special Attack"},
                                                                         {327, "Air Strike 1"},
                                                                         {454, "Air Strike 2"},
                                                                         {708, "Artillery"}}};
  for (const auto& [x, caption] : kHeadings) table.add(fieldCaption(page, x, headingY, caption));
  // The rows follow at steps of 30. A heading at 430 gives units at 460 and strong points at 490,
  // so whatever comes below must start at 520 or later.
  const auto unitsY = static_cast<int16_t>(headingY + 30);
  const auto pointsY = static_cast<int16_t>(headingY + 60);
  table.add(fieldCaption(page, 10, unitsY, "Units"));
  // The special attack column takes its values from a different menu than the three support
  // columns, which all share the steps menu. Keep that pairing in both rows.
  table.add(listField(page, 200, unitsY, &copy.specialAttackUnits, values.legal));
  table.add(listField(page, 327, unitsY, &copy.airStrike1Units, values.steps));
  table.add(listField(page, 454, unitsY, &copy.airStrike2Units, values.steps));
  table.add(listField(page, 708, unitsY, &copy.artilleryUnits, values.steps));
  table.add(fieldCaption(page, 10, pointsY, "Strong Points"));
  table.add(listField(page, 200, pointsY, &copy.specialAttackStrongPoints, values.legal));
  table.add(listField(page, 327, pointsY, &copy.airStrike1StrongPoints, values.steps));
  table.add(listField(page, 454, pointsY, &copy.airStrike2StrongPoints, values.steps));
  table.add(listField(page, 708, pointsY, &copy.artilleryStrongPoints, values.steps));
}

// The left column leaves y 40 to 160 empty and starts at 190, while the right one runs from 40 to
// 250. The name at the top is a status field over the name buffer, so it follows what is typed on
// the general sub-page but cannot be edited here.
void addRulesPage(EditOperationsTable& table) {
  EditOperationsState& state = editOperationsState();
  AiOperationRecord& copy = state.editCopy;
  const auto& values = editOperationValueLists();
  constexpr int16_t page = kEditRulesPage;
  table.add(statusField(page, 160, 10, state.nameField.data()));
  table.list(page, 400, 550, 40, "Bridge Actions", &copy.bridgeAction, values.bridge);
  table.list(page, 400, 550, 70, "IF Support", &copy.ifSupportRule, values.support);
  table.list(page, 400, 550, 100, "CC Support", &copy.ccSupportRule, values.support);
  table.list(page, 400, 550, 130, "IF Attack Rules", &copy.ifAttackRule, values.ifArea);
  table.list(page, 400, 550, 160, "CC Attack Rules", &copy.ccAttackRule, values.ccArea);
  table.list(page, 400, 550, 190, "Detachments", &copy.detachmentRule, values.detach);
  table.list(page, 400, 550, 220, "Priority", &copy.priority, values.priority);
  table.list(page, 400, 550, 250, "IF Options", &copy.ifOption, values.fire);
  table.list(page, 10, 160, 190, "Vital Hexes", &copy.vitalHexSteps, values.stepsHex);
  table.list(page, 10, 160, 220, "Key Hexes", &copy.keyHexSteps, values.stepsHex);
  table.list(page, 10, 160, 250, "Release Order", &copy.releaseOrder, values.release);
  table.list(page, 10, 160, 280, "Activity Level", &copy.activityLevel, values.activity);
  // With its heading at 430 the grid ends in the row at 490, which is why the next list stands at
  // 520.
  addAttackGrid(table, page, 430);
  table.list(page, 10, 200, 520, "Type Of Attack", &copy.attackTypeRule, values.attackType);
  table.list(page, 10, 200, 550, "SP Rules", &copy.strongPointRule, values.sp);
}

void addCardMovesPage(EditOperationsTable& table) {
  EditOperationsState& state = editOperationsState();
  AiOperationRecord& copy = state.editCopy;
  const auto& values = editOperationValueLists();
  constexpr int16_t page = kEditCardMovesPage;
  table.add(statusField(page, 160, 10, state.nameField.data()));
  // One instruction byte per row, all chosen from the same menu. Row 0 lies at y 70 and row 11 at
  // 400; a row 12 would land on 430, where the first invasion list stands, so more than twelve
  // rows need the lists below moved. The loop bound must also not exceed the size of
  // omaInstructions, or at() throws.
  for (int row = 0; row < kOmasPerSide; ++row) {
    const auto y = static_cast<int16_t>(70 + 30 * row);
    table.add(statusField(page, 10, y, editCardRowCaption(row)));
    table.add(listField(page, 250, y, &copy.omaInstructions.at(static_cast<size_t>(row)),
                        editOperationPageLists().cardMoves));
  }
  table.list(page, 10, 250, 430, "Invasion: Style", &copy.invasionStyle, values.landing);
  table.list(page, 10, 250, 460, "Invasion: Crt Odds", &copy.invasionOdds, values.crtOdds);
  table.list(page, 10, 250, 520, "At End (CC)", &copy.closeCombatEndRule, values.endCc);
}

void addCardGeneralPage(EditOperationsTable& table) {
  EditOperationsState& state = editOperationsState();
  AiOperationRecord& copy = state.editCopy;
  const auto& values = editOperationValueLists();
  constexpr int16_t page = kEditCardGeneralPage;
  table.text(page, 10, 160, 10, "Operation Name", state.nameField.data(), kEditCardTextLength);
  table.text(page, 10, 160, 40, "Operation Line 1", state.line1Field.data(), kEditCardTextLength);
  table.text(page, 10, 160, 70, "Operation Line 2", state.line2Field.data(), kEditCardTextLength);
  table.add(statusField(page, 10, 100, state.mlrText.data()));
  table.add(numberField(page, 250, 100, &copy.mlrLimit, kEditByteLimit));
  table.text(page, 10, 250, 130, "Above This Vp", state.aboveVpText.data(), kEditVpLength);
  table.list(page, 380, 550, 130, "Script Type", &copy.scriptType, values.script);
  table.text(page, 10, 250, 160, "Below This Vp", state.belowVpText.data(), kEditVpLength);
  table.number(page, 380, 550, 160, "Opportunity Value", &copy.opportunityValue);
  // Shows a text beside the number that depends on the script type chosen above. The state query
  // refreshes it when that type changes between zero and nonzero.
  table.add(statusField(page, 600, 160, state.opportunityText.data()));
  table.number(page, 10, 250, 190, "Start Turn", &copy.startTurn);
  table.number(page, 10, 250, 220, "Stop  Turn", &copy.stopTurn);
  addObjectiveFields(table, page);
}

// Some bytes here are also bound on the other rules sub-page: the bridge action and the whole
// attack grid. Both sub-pages edit the same copy, so neither may assume the byte is its own.
void addCardRulesPage(EditOperationsTable& table) {
  EditOperationsState& state = editOperationsState();
  AiOperationRecord& copy = state.editCopy;
  const auto& values = editOperationValueLists();
  constexpr int16_t page = kEditCardRulesPage;
  table.add(statusField(page, 160, 10, state.nameField.data()));
  table.list(page, 10, 160, 40, "Select Units", &copy.countrySelection, editOperationPageLists().unitSelection);
  table.add(statusField(page, 160, 70, state.artilleryBanner.data()));
  table.list(page, 10, 160, 105, "Movement Rules", &copy.artilleryMovementRule, values.movement);
  table.list(page, 400, 550, 105, "Heavy Artillery", &copy.heavyArtilleryRule, values.heavy);
  table.list(page, 10, 160, 135, "Die Rules", &copy.artilleryDieRule, values.die);
  table.list(page, 400, 550, 135, "Target Rules", &copy.artilleryTargetRule, values.target);
  table.add(statusField(page, 160, 170, state.generalBanner.data()));
  // The array holds pointers to the requests, so the fields bind to the edit copy itself. Holding
  // the requests by value would bind them to locals that are gone once this function returns.
  const std::array<std::pair<const char*, InterdictionRequest*>, 3> interdictions = {
      {{"Interdict Air 1", &copy.interdictAir1},
       {"Interdict Air 2", &copy.interdictAir2},
       {"Interdict Grd 1", &copy.interdictGround1}}};
  // Each request takes one row with its two bytes side by side. Row 1, for example, is the second
  // air request at y 230, with element 0 at x 160 and element 1 at x 240.
  for (size_t row = 0; row < interdictions.size(); ++row) {
    const auto y = static_cast<int16_t>(200 + 30 * row);
    table.add(fieldCaption(page, 10, y, interdictions[row].first));
    table.add(numberField(page, 160, y, &(*interdictions[row].second)[0], kEditByteLimit));
    table.add(numberField(page, 240, y, &(*interdictions[row].second)[1], kEditByteLimit));
  }
  table.list(page, 400, 550, 230, "Bridge Actions", &copy.bridgeAction, values.bridge);
  table.list(page, 400, 550, 260, "Digging Rules", &copy.diggingRule, values.dig);
  table.list(page, 10, 160, 290, "Occupation Rules", &copy.occupationRule, values.occupy);
  table.list(page, 400, 550, 320, "Min Attack", &copy.minimumAttackOdds, values.odds);
  table.list(page, 10, 160, 320, "Attacking Units", &copy.attackingUnitsRule, values.attackers);
  table.list(page, 400, 550, 350, "Opt Attack", &copy.optimumAttackOdds, values.odds);
  table.list(page, 10, 160, 350, "Attack Targets", &copy.attackTargetRule, values.targets);
  // Caption and field are added one by one because the field sits 10 lower than its caption, which
  // list() cannot express.
  table.add(fieldCaption(page, 400, 380, "At End"));
  table.add(listField(page, 550, 390, &copy.endRule, values.end));
  table.list(page, 10, 160, 380, "Card Protocol", &copy.operationType, values.type);
  table.number(page, 10, 200, 440, "Number Transported", &copy.transportCount);
  table.list(page, 400, 550, 440, "How Transported", &copy.transportMode, values.transport);
  addAttackGrid(table, page, 490);
}

// The local vector may reallocate while it grows, which does no harm because the records point
// into the edit state and not at each other's slots through this wrapper. No pointer to a record
// may be kept until the vector is complete.
std::vector<ControlRecord> buildEditOperationsControls() {
  std::vector<ControlRecord> controls;
  addDataPageFrame(controls);
  EditOperationsTable table(controls);
  addGeneralPage(table);
  addRulesPage(table);
  addCardMovesPage(table);
  addCardGeneralPage(table);
  addCardRulesPage(table);
  // The table is passed on as a bare pointer without a length, so this blank record marks its end.
  // Further controls have to be added before it.
  controls.push_back(ControlRecord{});
  return controls;
}

}  // namespace

ControlRecord* editOperationsControls() {
  // Built on the first call and kept for the rest of the run, so every caller gets the same
  // records and changes made to them persist. Nothing is added afterwards, which keeps the
  // returned pointer valid. Opening the page resets and lays out the records again for that
  // reason.
  static std::vector<ControlRecord> table = buildEditOperationsControls();
  return table.data();
}

}  // namespace vostrel
