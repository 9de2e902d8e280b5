/*
 * Runs the screen where the computer opponent's plans for both sides are edited. Opening it links
 * and completes the plans, selects a base, then registers callbacks for drawing, commands, button
 * states and roster presses. The callbacks share the state from aiOperationsState(): the side, the
 * current base, the list page and the plan name. A command commits the page before it acts, while
 * the state query also does pending work, such as a chosen load, before it answers. Base changes
 * go through selectAiBase, followed by drawBaseList to bring the list up to date.
 */
#include "editor/plans/ai_operations/operations_page/ai_operations_page.h"

#include <algorithm>
#include <array>
#include <string>

#include "data/files/ai_plan_files.h"
#include "data/game_database.h"
#include "editor/plans/ai_operations/edit_operations/edit_operations_state.h"
#include "editor/plans/ai_operations/operations_page/ai_base_selection.h"
#include "editor/plans/ai_operations/operations_page/ai_operations_controls.h"
#include "editor/plans/ai_operations/operations_page/ai_operations_drawing.h"
#include "editor/plans/ai_operations/operations_page/ai_operations_state.h"
#include "editor/plans/ai_operations/operations_page/ai_plan_file_choice.h"
#include "editor/plans/ai_operations/operations_page/ai_plan_preparation.h"
#include "editor/page_grid/frame/map_page_layout.h"
#include "editor/page_grid/fields/name_field.h"
#include "editor/page_grid/record_list/record_list_column.h"
#include "editor/page_grid/frame/record_page_buttons.h"
#include "editor/scenario_variants.h"
#include "game/panels/redraw_request_ids.h"
#include "game/panels/redraw_requests.h"
#include "game/panels/top_bar/top_bar_text.h"
#include "platform/files/host_path.h"
#include "rules/screen_services.h"
#include "ui/screen/command_areas.h"
#include "ui/screen/editor_pictures.h"
#include "ui/screen/screen_dispatch.h"
#include "ui/screen/screen_pages.h"
#include "ui/screen/screen_state.h"

namespace vostrel {

namespace {

constexpr const char* kAiOperationsButtonsEntry = "ButtonsEdReinforce.bmp";

// Ids the page acts on itself, except kAiSaveScenario, which is named only so that it can be
// disabled.
enum AiOperationsControl : int16_t {
  kAiNextBase = 36,
  kAiPreviousBase = 37,
  kAiOpportunityCards = 65,
  kAiEditOperations = 66,
  kAiSavePlan = 73,
  kAiGoBack = 75,
  kAiPreviousPage = 76,
  kAiNextPage = 78,
  kAiSaveScenario = 96,
};

// Grid buttons without a command, "Make Text File" and "Editor" among them,
// and the scenario's own save, which would not write the plan.
constexpr std::array<int16_t, 10> kAiDisabledButtons = {64, 67, 68, 69, 70, 71, 72, 74, 77, kAiSaveScenario};

bool isAiUnusedRecordButton(int16_t id) { return id >= 38 && id <= 41; }

// `side` indexes the blocks directly, so 1 and 2 are the two players' sides.
bool hasAiPlan(int side) {
  return (gameGlobals().aiSideBlocks[static_cast<size_t>(side)].head.sideFlags & kAiSideLoaded) != 0;
}

// Name and field change together because the state query keeps passing both to storeNameField; a
// name set alone would face the old text in the field.
void setPlanNameShown(const std::string& name) {
  AiOperationsState& state = aiOperationsState();
  state.planName = name;
  loadNameField(state.planNameField, name);
}

// The scenario's plan, read unless a plan is in memory already.
void takeScenarioPlan() {
  const std::string& name = activeScenario().aiFileName;
  // A name that is not a single path component is never tried as a file; the placeholder stands in
  // for it.
  setPlanNameShown(platform::isSingleComponentName(name) ? name : std::string(kNoAiFileName));
  // A plan in memory for either side blocks the read, so reopening the page does not overwrite
  // edits with the files. The scenario's name is shown even then.
  if (hasAiPlan(1) || hasAiPlan(2) || isAiFileNameUnset()) return;
  // loadAiFiles answers 0 on failure, and the page then falls back to the placeholder name.
  if (loadAiFiles(aiOperationsState().planName) == 0) setPlanNameShown(kNoAiFileName);
}

void captionAiSideButtons() {
  AiOperationsState& state = aiOperationsState();
  const SideRulesBlock& rules = gameDatabase().sideRules;
  loadNameField(state.axisCaption, rules.axisName);
  loadNameField(state.alliedCaption, rules.alliedName);
}

// Variant 0 gets the bare title; variant 2 gives "AI Operations (Var 2)".
std::string aiOperationsTitle() {
  const uint8_t variant = currentScenarioVariant();
  return variant == 0 ? std::string("AI Operations") : "AI Operations (Var " + std::to_string(variant) + ")";
}

void refreshSavedAiChoices() {
  refreshSavedAiList();
  updateSavedAiPlanItems();
}

// The current plan is written first: a plan that cannot be saved is not
// replaced.
void loadOldAiPlan() {
  AiOperationsState& state = aiOperationsState();
  const int choice = state.loadChoice;
  // Cleared before the save and the load, so that a state query arriving during either finds no
  // choice pending and does not start a second load.
  state.loadChoice = 0;
  // Choices count from 1, with 0 for none: choice 3 reads savedPlans[2].
  if (choice < 1 || choice > state.savedPlanCount) return;
  const std::string entry = state.savedPlans.at(static_cast<size_t>(choice - 1)).data();
  // A plan without a name has nothing to be written under, so the load goes ahead without a save.
  if (!isAiFileNameUnset()) {
    commitAiOperationsPage();
    if (!saveAiPlan()) return;
  }
  loadSavedAiPlan(entry);
  // Rebuilt after the load because the list leaves out the current plan: the plan just loaded
  // drops out and the one before it can appear.
  refreshSavedAiChoices();
  selectAiBase(state.currentBase, false);
  drawBaseList(-1);
}

// Returns to the base last pressed in that side's list, or base 0 if none was since the page
// opened. The list starts again at offset 0, as the old page belonged to the other side's bases.
void switchAiSide(int16_t side) {
  AiOperationsState& state = aiOperationsState();
  state.side = side;
  selectAiBase(state.rememberedBase.at(static_cast<size_t>(side)), false);
  drawBaseList(0);
}

// A step to -1, meaning no neighbour that way, changes nothing; otherwise the list keeps its page.
void stepAiBase(int16_t base) {
  if (base == -1) return;
  selectAiBase(base, false);
  drawBaseList(-1);
}

void pressAiBaseSlot(int16_t slot) {
  AiOperationsState& state = aiOperationsState();
  // The slot is a place on the visible page, so the same button means another base after a page
  // turn; -1 is a slot without a base.
  const int16_t base = recordInListSlot(state.listPage, slot);
  if (base == -1) return;
  selectAiBase(base, false);
  // Taken from the state after the selection, so the base actually current is the one switchAiSide
  // comes back to.
  state.rememberedBase.at(static_cast<size_t>(state.side)) = state.currentBase;
  drawBaseList(-1);
}

// With no page in that direction the offset is -1 and the command gets the same answer as an
// unknown id.
int16_t turnAiBaseListPage(bool forward) {
  const int16_t offset = turnedListPageOffset(aiOperationsState().listPage, forward);
  if (offset == -1) return kAnswerFrameworkAction;
  drawBaseList(offset);
  return kAnswerHandled;
}

// The Edit Operations page takes the base's operations, or with 255 the
// side's opportunity cards.
int16_t editAiOperations(int16_t target) {
  markSelectedHex(-1, -1);
  // The target is set before the screen is requested, so that it is in place when the other page
  // opens.
  setEditOperationsTarget(target, aiOperationsState().side);
  screenServices().requestScreen(kEditOperationsScreen);
  return kAnswerHandled;
}

// The opportunity cards button shares this test, so it too needs a current base, although its
// target is 255 and not that base.
bool canEditOperations() {
  return aiOperationsState().currentBase != -1 && screenServices().isScreenAvailable(kEditOperationsScreen);
}

int16_t aiDisabledUnless(bool enabled) { return enabled ? kControlStateNormal : kControlStateDisabled; }

}  // namespace

void openAiOperationsPage(int16_t /*screen*/) {
  AiOperationsState& state = aiOperationsState();
  // Linking comes before prepareAiPlans, which looks for bases by formation id: a base still at id
  // 0 would count as missing and its formation would get a second one.
  for (int side = 1; side <= 2; ++side) linkPlanFormationIds(gameGlobals().aiSideBlocks[static_cast<size_t>(side)]);
  takeScenarioPlan();
  state.loadChoice = 0;
  state.rememberedBase.fill(0);
  captionAiSideButtons();
  prepareAiPlans();
  // The side indexes aiSideBlocks and rememberedBase, so anything but 1 or 2 is replaced before it
  // is used.
  if (state.side != 1 && state.side != 2) state.side = 1;
  // A base kept from an earlier visit stays current; only -1 is replaced, and it remains -1 if the
  // side has no bases.
  if (state.currentBase == -1) {
    state.currentBase = firstBaseIndex(gameGlobals().aiSideBlocks[static_cast<size_t>(state.side)]);
  }
  selectAiBase(state.currentBase, true);
  // Without the button picture the page is not opened; the plans prepared above stay in memory.
  if (!loadEditorPicture(kEditorButtonsPicture, kAiOperationsButtonsEntry)) return;
  refreshSavedAiChoices();
  setTopBarText(aiOperationsTitle());
  requestPanelRedraw(kTopBarRequest, 1);
  ControlRecord* table = aiOperationsControls();
  resetPageControls(table);
  // Cleared before openScreen so that the first draw call paints the page.
  state.drawn = 0;
  layoutEditorMapPage(table);
  setCommandAreaHandler(kAiRosterArea, kAiRosterArea, pressAiOperationsRoster);
  openScreen(table, kEditorButtonsPicture, drawAiOperationsPage, handleAiOperationsCommand,
             queryAiOperationsControlState, 1);
  setModalMode(1);
}

// Paints once per opening; later calls return at once, and commands such as a side switch redraw
// the parts they change.
void drawAiOperationsPage() {
  AiOperationsState& state = aiOperationsState();
  if (state.drawn != 0) return;
  drawAiOperationsButtonLabels();
  drawBaseList(-1);
  drawAiFormationRoster(currentAiFormation());
  state.drawn = 1;
}

int16_t handleAiOperationsCommand(int16_t id, int16_t /*modifier*/) {
  AiOperationsState& state = aiOperationsState();
  // Committed ahead of the dispatch, because the commands below may change the current base or
  // side, or leave the page.
  commitAiOperationsPage();
  // List slots are recognised before the switch, so their ids need no case there.
  if (const int16_t slot = listSlotOfControl(id); slot >= 0) {
    pressAiBaseSlot(slot);
    return kAnswerHandled;
  }
  switch (id) {
    case kAiNextBase: stepAiBase(state.nextBase); break;
    case kAiPreviousBase: stepAiBase(state.previousBase); break;
    case kAiAxisSideButton: switchAiSide(1); break;
    case kAiAlliedSideButton: switchAiSide(2); break;
    case kAiOpportunityCards: return editAiOperations(kOpportunityCardFormation);
    case kAiEditOperations: return editAiOperations(state.currentBase);
    case kAiSavePlan: saveAiPlan(); break;
    case kAiGoBack: leaveDataPageForHub(); return kAnswerScreenClosed;
    case kAiPreviousPage: return turnAiBaseListPage(false);
    case kAiNextPage: return turnAiBaseListPage(true);
    default: return kAnswerFrameworkAction;
  }
  return kAnswerHandled;
}

// Answers one button's state, but first does the work that has to follow edits in the fields. The
// order matters: a pending load runs before the name is stored and before the tests below, so the
// answer already reflects the new plan. loadOldAiPlan clears the choice, so only one query carries
// it out.
int16_t queryAiOperationsControlState(int16_t id) {
  AiOperationsState& state = aiOperationsState();
  if (haveBonusesChanged()) updateBonusTexts();
  if (state.loadChoice != 0) loadOldAiPlan();
  storeNameField(state.planNameField, state.planName);
  if (const int16_t slot = listSlotOfControl(id); slot >= 0) {
    return listSlotButtonState(state.listPage, slot, state.currentBase);
  }
  if (isAiUnusedRecordButton(id)) return kControlStateHidden;
  if (std::find(kAiDisabledButtons.begin(), kAiDisabledButtons.end(), id) != kAiDisabledButtons.end()) {
    return kControlStateDisabled;
  }
  // The save button depends on the name stored just above, so it follows what is typed in the
  // field.
  switch (id) {
    case kEveryPageId: return kControlStateNormal;
    case kAiNextBase: return aiDisabledUnless(state.nextBase != -1);
    case kAiPreviousBase: return aiDisabledUnless(state.previousBase != -1);
    case kAiOpportunityCards:
    case kAiEditOperations: return aiDisabledUnless(canEditOperations());
    case kAiSavePlan: return aiDisabledUnless(!isAiFileNameUnset());
    case kAiPreviousPage: return listPageButtonState(state.listPage, false);
    case kAiNextPage: return listPageButtonState(state.listPage, true);
    case kAiAxisSideButton: return state.side == 1 ? kControlStateSelected : kControlStateNormal;
    case kAiAlliedSideButton: return state.side == 2 ? kControlStateSelected : kControlStateNormal;
    default: return kNoStateWish;
  }
}

void pressAiOperationsRoster(int16_t /*id*/, InputEvent& event) {
  AiOperationsState& state = aiOperationsState();
  const FormationRecord* formation = currentAiFormation();
  if (formation == nullptr) return;
  const int16_t unit = aiRosterUnitAt(*formation, event.x, event.y);
  // A point off the counters, or on the unit already framed, leaves the frame and the card as they
  // are.
  if (unit == -1 || unit == state.pressedUnit) return;
  // Called before pressedUnit is overwritten, since the old value tells which frame to take away.
  frameAiRosterUnit(*formation, state.pressedUnit, unit);
  state.pressedUnit = unit;
}

}  // namespace vostrel
