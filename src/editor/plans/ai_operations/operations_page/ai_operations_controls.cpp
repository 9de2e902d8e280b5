/*
 * Builds the operations page's control table once and looks after the two popup lists its
 * drop-down fields use. The fields are bound by pointer to the shared AiOperationsState, so that
 * state, the table and the lists all have to keep their addresses for as long as the program runs.
 * The integrity list is fixed, while the list of saved plans is rewritten in place whenever
 * updateSavedAiPlanItems is called, without rebuilding the table.
 */
#include "editor/plans/ai_operations/operations_page/ai_operations_controls.h"

#include <array>
#include <vector>

#include "editor/plans/ai_operations/operations_page/ai_operations_state.h"
#include "editor/page_grid/frame/data_page_frame.h"
#include "editor/page_grid/fields/field_controls.h"
#include "ui/screen/screen_pages.h"

namespace vostrel {

namespace {

// The bonus is handled as one byte counting tens, so the highest entry, 255, is shown as 2550
// points.
constexpr int16_t kAiBonusLimit = 255;

// The two extra places are for the standard plan in front and a closing entry at the back.
std::array<PopupMenuItem, kSavedAiPlanChoices + 2> aiSavedPlanItems = {
    {textItem(0, "Standard AI Operation  "), {.type = kPopupListEnd}}};

// Each item's number equals its points, so the chosen value can be stored as the defensive
// integrity directly; 0, shown as a dash, is none.
std::array<PopupMenuItem, 12> aiIntegrityItems = {{textItem(0, "-                      "),
                                                   textItem(1, " 1 point"),
                                                   textItem(2, " 2 points"),
                                                   textItem(3, " 3 points"),
                                                   textItem(4, " 4 points"),
                                                   textItem(5, " 5 points"),
                                                   textItem(6, " 6 points"),
                                                   textItem(7, " 7 points"),
                                                   textItem(8, " 8 points"),
                                                   textItem(9, " 9 points"),
                                                   textItem(10, "10 points"),
                                                   {.type = kPopupListEnd}}};

ControlRecord aiFixedList(int16_t x, int16_t y, uint8_t* value, PopupMenuItem* items) {
  // An ordinary list field supplies the layout and the binding to the value; only the kind is
  // changed afterwards.
  ControlRecord control = listField(kEveryPageId, x, y, value, items);
  control.kind = kControlFixedPopupList;
  return control;
}

ControlRecord aiSideButton(int16_t id, int16_t y, char* caption) {
  return {.kind = kControlCaptionedButton,
          .id = id,
          .x = 798,
          .y = y,
          .w = 226,
          .h = 44,
          .cellX = 1,
          .cellY = 1,
          .caption = caption};
}

std::vector<ControlRecord> buildAiOperationsControls() {
  AiOperationsState& state = aiOperationsState();
  std::vector<ControlRecord> table;
  addDataPageFrame(table);
  // The side buttons stand where the other data pages keep the overview map:
  // this page has none, so that a press there chooses the side.
  std::erase_if(table, [](const ControlRecord& control) { return control.kind == kControlOverviewMap; });
  const auto add = [&table](const ControlRecord& control) { table.push_back(control); };
  add(fieldCaption(kEveryPageId, 10, 10, "File Name"));
  add(textField(kEveryPageId, 186, 10, state.planNameField.data(), kAiPlanNameLength));
  add(fieldCaption(kEveryPageId, 10, 40, "AI Description"));
  add(textField(kEveryPageId, 186, 40, state.descriptionField.data(), kAiDescriptionLength));
  add(statusField(kEveryPageId, 10, 70, state.countsText.data()));
  add(fieldCaption(kEveryPageId, 10, 100, "Computer+ Bonus (*10)"));
  add(numberField(kEveryPageId, 250, 100, &state.plusBonus, kAiBonusLimit));
  add(statusField(kEveryPageId, 350, 100, state.plusBonusText.data()));
  add(fieldCaption(kEveryPageId, 10, 130, "Computer++ Bonus (*10)"));
  add(numberField(kEveryPageId, 250, 130, &state.plusPlusBonus, kAiBonusLimit));
  add(statusField(kEveryPageId, 350, 130, state.plusPlusBonusText.data()));
  add(fieldCaption(kEveryPageId, 10, 160, "Load Old AI"));
  add(aiFixedList(250, 160, &state.loadChoice, aiSavedPlanItems.data()));
  add(fieldCaption(kEveryPageId, 10, 190, "Defensive Integrity"));
  add(aiFixedList(250, 190, &state.defensiveIntegrity, aiIntegrityItems.data()));
  add(statusField(kEveryPageId, 10, 300, state.superiorText.data()));
  add(statusField(kEveryPageId, 10, 330, state.operationsText.data()));
  add({.kind = kControlCommandArea, .id = kAiRosterArea, .x = 5, .y = 400, .w = 808, .h = 176});
  add(aiSideButton(kAiAxisSideButton, 55, state.axisCaption.data()));
  add(aiSideButton(kAiAlliedSideButton, 147, state.alliedCaption.data()));
  // Callers receive only a pointer to the first record, so this blank one marks the end and must
  // be added last.
  add(ControlRecord{});
  return table;
}

}  // namespace

ControlRecord* aiOperationsControls() {
  // Nothing is added after the first call, so the vector never reallocates and the returned
  // pointer stays good.
  static std::vector<ControlRecord> table = buildAiOperationsControls();
  return table.data();
}

void updateSavedAiPlanItems() {
  const AiOperationsState& state = aiOperationsState();
  for (size_t entry = 0; entry < kSavedAiPlanChoices; ++entry) {
    // Item 0 remains the standard plan, so saved plan n becomes item n + 1. With two plans held,
    // items 1 and 2 take their names and the rest return to blank items, which also removes names
    // from a longer earlier list.
    const bool held = static_cast<int>(entry) < state.savedPlanCount;
    aiSavedPlanItems.at(entry + 1) =
        held ? textItem(static_cast<int16_t>(entry + 1), state.savedPlans.at(entry).data()) : PopupMenuItem{};
  }
  // The last place is kept blank even when every choice is filled, so the list still has a closing
  // entry.
  aiSavedPlanItems.back() = PopupMenuItem{};
}

}  // namespace vostrel
