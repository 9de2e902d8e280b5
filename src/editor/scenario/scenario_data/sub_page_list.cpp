/*
 * Decides which sub-pages of the scenario data page exist, places them on the rows of the list
 * column and finds the neighbours of a sub-page. drawSubPageList settles the offset in the shared
 * BattleScenarioState, fills rowSubPages from it and paints from that array. subPageOfListRow
 * answers from the same array instead of working the rows out again. isSubPageUsed is the one test
 * behind both listing and stepping.
 */
#include "editor/scenario/scenario_data/sub_page_list.h"

#include <array>

#include "editor/page_grid/record_list/record_list_column.h"
#include "editor/scenario/scenario_data/battle_scenario_state.h"
#include "gfx/system/ready_graphics.h"
#include "ui/interface/ui_colours.h"

namespace vostrel {

namespace {

// Sub-page indices examined when stepping.
constexpr int16_t kScenarioSubPageIndexLimit = 10;

constexpr std::array<const char*, kBattleScenarioSubPages> kScenarioSubPageNames = {
    "Game Information", "Scenario Information", "Scenario Data", "Create New Scenario", "Additional Data"};

// Which sub-page each row shows, from the list's offset on.
void assignScenarioSubPageRows(BattleScenarioState& state) {
  int16_t count = 0;
  for (int16_t index = 0; index < kScenarioSubPageIndexLimit; ++index) count = isSubPageUsed(index) ? count + 1 : count;
  state.listCount = count;
  // The return below leaves the remaining rows untouched, so they must hold -1 beforehand. From
  // offset 16 the index is already past the limit of 10 and every row stays -1.
  state.rowSubPages.fill(-1);
  int16_t index = state.listOffset;
  for (int16_t slot = 0; slot < kListColumnSlots; ++slot) {
    while (index < kScenarioSubPageIndexLimit && !isSubPageUsed(index)) ++index;
    if (index >= kScenarioSubPageIndexLimit) return;
    state.rowSubPages[static_cast<size_t>(slot)] = index++;
  }
}

void drawScenarioSubPageRows(GraphicsSystem& graphics, const BattleScenarioState& state) {
  for (int16_t slot = 0; slot < kListColumnSlots; ++slot) {
    const int16_t index = state.rowSubPages[static_cast<size_t>(slot)];
    if (index == -1) {
      paintEmptyListSlot(graphics, slot);
      continue;
    }
    const bool current = index == state.subPageIndex;
    const uint16_t colour = current ? uiColours().colourMidGreen.packed : uiColours().colourWhite.packed;
    drawListRowTexts(graphics, slot, index, kScenarioSubPageNames[static_cast<size_t>(index)], colour);
  }
}

}  // namespace

bool isSubPageUsed(int16_t index) { return index >= 0 && index < kBattleScenarioSubPages; }

// The walk goes upwards: previous is overwritten until the last used index below current, while
// next keeps the first one above. For current 2, previous becomes 0, then 1, and next stops at 3.
void findNeighbourSubPages(int16_t& next, int16_t& previous, int16_t current) {
  next = -1;
  previous = -1;
  for (int16_t index = 0; index < kScenarioSubPageIndexLimit; ++index) {
    if (!isSubPageUsed(index)) continue;
    if (index < current) previous = index;
    if (index > current && next == -1) next = index;
  }
}

void drawSubPageList(int16_t offset) {
  BattleScenarioState& state = battleScenarioState();
  GraphicsSystem* graphics = readyGraphicsSystem();
  const DisplayLock lock(graphics);
  // A current sub-page takes the list back to offset 0, and an offset other than -1 then overrides
  // that. The old offset lasts only when both values are -1.
  if (state.subPageIndex != -1) state.listOffset = 0;
  if (offset != -1) state.listOffset = offset;
  assignScenarioSubPageRows(state);
  // The rows are assigned before this return, so subPageOfListRow has its answers without graphics
  // too.
  if (graphics == nullptr) return;
  clearListArea(true);
  drawScenarioSubPageRows(*graphics, state);
  invalidateListArea(*graphics);
}

int16_t subPageOfListRow(int16_t slot) {
  if (slot < 0 || slot >= kListColumnSlots) return -1;
  return battleScenarioState().rowSubPages[static_cast<size_t>(slot)];
}

}  // namespace vostrel
