/*
 * Translates between the objectives stored in an operation and the choices of its popup lists.
 * Both ways go through a map holding the indexes of the objectives with aiAdvice set, so it must
 * be rebuilt before a conversion and whenever those flags change. A choice is an entry number
 * within a window that starts somewhere in the map, with entry 0 meaning no objective. Scrolling
 * moves the window and rewrites the entry texts in place.
 */
#include "editor/plans/ai_operations/edit_operations/edit_operation_objectives.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "data/game_database.h"
#include "editor/plans/ai_operations/edit_operations/edit_operations_state.h"
#include "editor/page_grid/fields/field_controls.h"

namespace vostrel {

namespace {

constexpr int kObjectiveWindowPivot = 12;
// Lists this long move their window to show a far choice.
constexpr size_t kObjectiveLongList = 25;

using ObjectiveEntryText = std::array<char, 48>;
// The menu items point into these buffers, so new text is written into them and they are never
// moved.
std::array<std::array<ObjectiveEntryText, kEditObjectiveEntries>, kEditObjectiveLists> objectiveEntryTexts{};
std::array<std::array<PopupMenuItem, kEditObjectiveEntries + 2>, kEditObjectiveLists> objectiveItems = [] {
  std::array<std::array<PopupMenuItem, kEditObjectiveEntries + 2>, kEditObjectiveLists> lists{};
  for (size_t list = 0; list < lists.size(); ++list) {
    lists[list][0] = textItem(0, "-                          ");
    for (size_t entry = 0; entry < kEditObjectiveEntries; ++entry) {
      lists[list][entry + 1] = textItem(static_cast<int16_t>(entry + 1), objectiveEntryTexts[list][entry].data());
    }
  }
  return lists;
}();

// Choices run through the enemy slots, then the friendly ones, then the reserved ones; the
// remainder gives the slot within its group.
int16_t& objectiveWord(AiOperationRecord& operation, int choice) {
  const auto slot = static_cast<size_t>(choice % kAiObjectiveSlots);
  if (choice < kAiObjectiveSlots) return operation.enemyObjectives.at(slot);
  if (choice < 2 * kAiObjectiveSlots) return operation.friendlyObjectives.at(slot);
  return operation.reservedObjectives.at(slot);
}

size_t objectiveCount() { return gameDatabase().objectives.size(); }

}  // namespace

void rebuildAiObjectiveMap() {
  std::vector<int16_t>& map = editOperationsState().objectiveMap;
  // The map is as long as the objective list and its unused tail stays -1: flags 1, 0, 1 give 0,
  // 2, -1.
  map.assign(objectiveCount(), -1);
  size_t next = 0;
  const std::vector<ObjectiveRecord>& objectives = gameDatabase().objectives;
  for (size_t index = 0; index < objectives.size(); ++index) {
    if (objectives[index].aiAdvice != 0) map[next++] = static_cast<int16_t>(index);
  }
}

int objectiveListPosition(int16_t objective) {
  // Tested before the search, which would otherwise find a -1 in the map's tail. Positions count
  // from 1, and 0 also answers for an objective outside the map.
  if (objective == -1) return 0;
  const std::vector<int16_t>& map = editOperationsState().objectiveMap;
  const auto found = std::find(map.begin(), map.end(), objective);
  return found != map.end() ? static_cast<int>(found - map.begin()) + 1 : 0;
}

void objectiveChoicesFromOperation() {
  EditOperationsState& state = editOperationsState();
  for (int choice = 0; choice < kEditObjectiveChoices; ++choice) {
    int position = objectiveListPosition(objectiveWord(state.editCopy, choice));
    int start = 0;
    if (objectiveCount() > kObjectiveLongList && position > kObjectiveWindowPivot) {
      // Shows a far choice as entry 13: position 30 gives start 17 and entry 13.
      start = position - (kObjectiveWindowPivot + 1);
      position -= start;
    }
    state.objectiveChoices.at(static_cast<size_t>(choice)) = static_cast<uint8_t>(position);
    state.objectiveStarts.at(static_cast<size_t>(choice)) = static_cast<int16_t>(start);
  }
}

void objectivesFromChoices() {
  EditOperationsState& state = editOperationsState();
  for (int choice = 0; choice < kEditObjectiveChoices; ++choice) {
    const int entry = state.objectiveChoices.at(static_cast<size_t>(choice));
    // Undoes the window: entry 13 with start 17 gives index 29, which is position 30 counted from
    // 1.
    const int at = entry + state.objectiveStarts.at(static_cast<size_t>(choice)) - 1;
    // Entry 0 means none even when the window has moved, so it is tested apart from the index.
    const bool inMap = entry != 0 && at >= 0 && static_cast<size_t>(at) < state.objectiveMap.size();
    objectiveWord(state.editCopy, choice) = inMap ? state.objectiveMap[static_cast<size_t>(at)] : int16_t{-1};
  }
}

PopupMenuItem* objectiveListItems(int list) { return objectiveItems.at(static_cast<size_t>(list)).data(); }

void fillObjectiveListWindow(int list) {
  const EditOperationsState& state = editOperationsState();
  const int start = state.objectiveStarts.at(static_cast<size_t>(list));
  for (int entry = 0; entry < kEditObjectiveEntries; ++entry) {
    ObjectiveEntryText& text = objectiveEntryTexts.at(static_cast<size_t>(list)).at(static_cast<size_t>(entry));
    // Cleared first, so entries past the last mapped objective show blank and not their earlier
    // text.
    text.fill('\0');
    const size_t at = static_cast<size_t>(start + entry);
    if (at >= state.objectiveMap.size() || state.objectiveMap[at] == -1) continue;
    const int16_t objective = state.objectiveMap[at];
    std::snprintf(text.data(), text.size(), "%3d: %s", objective,
                  gameDatabase().objectives[static_cast<size_t>(objective)].name.c_str());
  }
}

// The list is recognised by the address of its items. Returns 1 when the window moved, and 0 for
// an unknown list, too few objectives or an end already reached.
int16_t scrollEditOperationsObjectiveList(int16_t down, PopupMenuItem* items) {
  int list = 0;
  while (list < kEditObjectiveLists && objectiveListItems(list) != items) ++list;
  if (list == kEditObjectiveLists || objectiveCount() < kEditObjectiveEntries) return 0;
  int16_t& start = editOperationsState().objectiveStarts.at(static_cast<size_t>(list));
  if (down != 0) {
    if (static_cast<size_t>(start + kEditObjectiveEntries) >= objectiveCount()) return 0;
    ++start;
  } else {
    if (start == 0) return 0;
    --start;
  }
  fillObjectiveListWindow(list);
  return 1;
}

}  // namespace vostrel
