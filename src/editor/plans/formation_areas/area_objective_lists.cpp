/*
 * Connects the rows of the objective lists to objectives in two steps: a list's first row plus the
 * row gives a position, and a shared position table turns that into an objective index. The
 * position table has to be built before lists are chosen or filled, because without it the rows
 * come out blank. Choosing and scrolling both move a list's window and then rewrite its row texts.
 */
#include "editor/plans/formation_areas/area_objective_lists.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "data/game_database.h"
#include "editor/plans/formation_areas/formation_areas_state.h"
#include "editor/page_grid/fields/field_controls.h"

namespace vostrel {

namespace {

// "-" is stored padded to the width of an objective's row.
constexpr const char* kAreaNoObjectiveText = "-                          ";
constexpr int kAreaObjectiveNameLength = 26;
constexpr int16_t kAreaObjectiveWindowMiddle = 13;

using AreaObjectiveItems = std::array<PopupMenuItem, kAreaObjectiveRows + 2>;

// The items are made once and point at text buffers in the page state, so rewriting a buffer
// changes the row without touching the item. Item 0 is "-", the objective rows start at 1 and a
// blank item ends the list.
std::array<AreaObjectiveItems, kAreaObjectiveLists>& areaObjectiveItemLists() {
  static std::array<AreaObjectiveItems, kAreaObjectiveLists> lists = [] {
    std::array<AreaObjectiveItems, kAreaObjectiveLists> made{};
    FormationAreasState& state = formationAreasState();
    for (size_t list = 0; list < kAreaObjectiveLists; ++list) {
      made[list][0] = textItem(0, kAreaNoObjectiveText);
      for (int16_t row = 1; row <= kAreaObjectiveRows; ++row) {
        made[list][static_cast<size_t>(row)] = textItem(row, state.objectiveTexts[list][row - 1].data());
      }
      made[list][kAreaObjectiveRows + 1] = {};
    }
    return made;
  }();
  return lists;
}

int16_t areaObjectiveCount() { return static_cast<int16_t>(gameDatabase().objectives.size()); }

// The objective at a position of the list, -1 past its end or without advice.
int16_t areaObjectiveAtPosition(int position) {
  const std::vector<int16_t>& positions = formationAreasState().objectivePositions;
  if (position < 0 || static_cast<size_t>(position) >= positions.size()) return -1;
  return positions[static_cast<size_t>(position)];
}

}  // namespace

void buildAreaObjectivePositions() {
  std::vector<int16_t>& positions = formationAreasState().objectivePositions;
  positions.clear();
  const std::vector<ObjectiveRecord>& objectives = gameDatabase().objectives;
  for (size_t index = 0; index < objectives.size(); ++index) {
    if (objectives[index].aiAdvice != 0) positions.push_back(static_cast<int16_t>(index));
  }
  // Pads with -1 to the full count. With five objectives and advice on 1 and 3 the table is 1, 3,
  // -1, -1, -1.
  positions.resize(objectives.size(), -1);
}

PopupMenuItem* areaObjectiveItems(size_t list) { return areaObjectiveItemLists().at(list).data(); }

void fillAreaObjectiveTexts(size_t list) {
  FormationAreasState& state = formationAreasState();
  const std::vector<ObjectiveRecord>& objectives = gameDatabase().objectives;
  for (int16_t row = 0; row < kAreaObjectiveRows; ++row) {
    auto& text = state.objectiveTexts.at(list)[static_cast<size_t>(row)];
    const int16_t objective = areaObjectiveAtPosition(state.objectiveFirstRows.at(list) + row);
    if (objective == -1) {
      // An empty text also wipes what the row showed before the window moved.
      text[0] = '\0';
      continue;
    }
    std::snprintf(text.data(), text.size(), "%3d: %.*s", objective, kAreaObjectiveNameLength,
                  objectives[static_cast<size_t>(objective)].name.c_str());
  }
}

void chooseAreaObjective(size_t list, int16_t objective) {
  FormationAreasState& state = formationAreasState();
  const std::vector<int16_t>& positions = state.objectivePositions;
  const auto found = std::find(positions.begin(), positions.end(), objective);
  // The test for -1 is needed because the padding holds -1 too, and the search would otherwise
  // find it. Choices count from 1, as 0 means "-".
  int choice = objective == -1 || found == positions.end() ? 0 : static_cast<int>(found - positions.begin()) + 1;
  int16_t firstRow = 0;
  if (areaObjectiveCount() >= kAreaObjectiveRows) {
    // Puts a far choice on row 13. With 40 objectives, position 19 is choice 20, so the first row
    // becomes 7 and the choice 13; reading it back gives 7 + 13 - 1 = 19. Near the end the window
    // may reach past the last position, which leaves blank rows.
    firstRow = static_cast<int16_t>(std::max(choice - kAreaObjectiveWindowMiddle, 0));
    choice -= firstRow;
  }
  state.objectiveFirstRows.at(list) = firstRow;
  state.objectiveChoices.at(list) = static_cast<uint8_t>(choice);
  fillAreaObjectiveTexts(list);
}

int16_t chosenAreaObjective(size_t list) {
  const FormationAreasState& state = formationAreasState();
  const uint8_t choice = state.objectiveChoices.at(list);
  if (choice == 0) return -1;
  return areaObjectiveAtPosition(state.objectiveFirstRows.at(list) + choice - 1);
}

// The open list is recognised by the address of its items. Returns 1 when the window moved and 0
// at either end or for an unknown list.
int16_t scrollAreaObjectiveList(int16_t down, PopupMenuItem* items) {
  if (areaObjectiveCount() < kAreaObjectiveRows) return 0;
  for (size_t list = 0; list < kAreaObjectiveLists; ++list) {
    if (areaObjectiveItems(list) != items) continue;
    int16_t& firstRow = formationAreasState().objectiveFirstRows[list];
    // With 30 objectives and 26 rows, scrolling down stops at first row 4.
    if (down != 0 && firstRow + kAreaObjectiveRows < areaObjectiveCount()) {
      ++firstRow;
    } else if (down == 0 && firstRow > 0) {
      --firstRow;
    } else {
      return 0;
    }
    fillAreaObjectiveTexts(list);
    return 1;
  }
  return 0;
}

}  // namespace vostrel
