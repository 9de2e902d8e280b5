/*
 * Works on the objective list through one working copy in the page state. loadObjective copies a
 * record into it and refreshes what depends on the selection, storeObjectiveEdit writes it back,
 * and insert, delete and a filter change lead to loading the objective to show next. The filter
 * reads the stored records, not the copy, so an edit has to be stored before a command that
 * filters or replaces the copy. Text entry is paused while the fields beneath it change.
 */
#include "editor/places/objectives/objectives_records.h"

#include <cstdio>
#include <vector>

#include "data/game_database.h"
#include "editor/places/objectives/objectives_form.h"
#include "editor/places/objectives/objectives_page_state.h"
#include "editor/page_grid/fields/name_field.h"
#include "editor/page_grid/fields/paused_text_entry.h"
#include "rules/map/map_view_services.h"
#include "rules/map/marks/place_marks.h"
#include "rules/map/queries/map_queries.h"
#include "ui/screen/screen_pages.h"
#include "ui/screen/screen_state.h"
#include "ui/screen/text_entry/text_entry.h"

namespace vostrel {

namespace {

std::vector<ObjectiveRecord>& objectivesRecordList() { return gameDatabase().objectives; }

bool isObjectiveListed(size_t index) { return objectivePassesFilter(static_cast<int16_t>(index)); }

// Without a selection or a location the text stays empty. The side named is the one that does not
// hold the hex: side 1 holding it gives "Allies can capture objective".
void setObjectivesStatusText(ObjectivesPageState& state) {
  state.status.fill('\0');
  if (state.selected == -1 || !isPlaced(state.working)) return;
  const char* capturer = objectiveHexSide(state.working) == kControlSide1 ? "Allies" : "Axis";
  std::snprintf(state.status.data(), state.status.size(), "%s can capture objective", capturer);
}

void findObjectivesNeighbours(ObjectivesPageState& state) {
  const ListedNeighbours neighbours =
      findListedNeighbours(objectivesRecordList().size(), state.selected, isObjectiveListed);
  state.previous = neighbours.previous;
  state.next = neighbours.next;
}

}  // namespace

uint16_t objectiveHexSide(const ObjectiveRecord& objective) {
  const HexCell* cell = hexAt(gameDatabase().hexMap, objective.column, objective.row);
  return cell != nullptr ? hexField(*cell, kControl) : kControlNone;
}

bool objectivePassesFilter(int16_t index) {
  const ObjectivesPageState& state = objectivesPageState();
  const ObjectiveRecord* objective = recordAt(objectivesRecordList(), index);
  if (objective == nullptr) return false;
  if (state.axisOnly == 0 && state.alliedOnly == 0) return true;
  if (!isPlaced(*objective)) return false;
  // If both filters are on, axisOnly decides, and the hex must be held by side 1.
  return objectiveHexSide(*objective) == (state.axisOnly != 0 ? kControlSide1 : kControlSide2);
}

void storeObjectiveEdit() {
  ObjectivesPageState& state = objectivesPageState();
  // The text entry is committed before the name is read from its field, and the name goes into the
  // copy before the copy goes into the record; in another order the record would keep the old
  // name.
  commitTextEntry();
  storeNameField(state.nameField, state.working.name);
  if (ObjectiveRecord* record = recordAt(objectivesRecordList(), state.selected)) *record = state.working;
  markPlaceHexes(false);
}

void loadObjective(int16_t index) {
  ObjectivesPageState& state = objectivesPageState();
  // Before the page opens another screen's fields are current.
  const bool pageOpen = isCurrentScreen(objectivesControlTable());
  ControlRecord* typing = pageOpen ? pauseTextEntry() : nullptr;
  if (const ObjectiveRecord* record = recordAt(objectivesRecordList(), index)) {
    state.selected = index;
    state.working = *record;
  } else {
    state.selected = -1;
    state.working = ObjectiveRecord{};
  }
  loadNameField(state.nameField, state.working.name);
  setObjectivesStatusText(state);
  if (pageOpen && state.detailsView != 0) setPageFieldsErase(1, 0);
  resumeTextEntry(typing);
  // Searches from state.selected, so this must follow the change of selection above.
  findObjectivesNeighbours(state);
  if (isPlaced(state.working)) mapView().drawOverviewViewBox(state.working.column, state.working.row);
}

void fillObjectiveList(int16_t offsetWanted) {
  ObjectivesPageState& state = objectivesPageState();
  fillRecordListPage(state.list, objectivesRecordList().size(), state.selected, offsetWanted, isObjectiveListed);
}

void insertObjectiveAfterSelected() {
  ObjectivesPageState& state = objectivesPageState();
  // The new record is the one without the mark once it is in place.
  for (ObjectiveRecord& objective : objectivesRecordList()) objective.objectiveState = 0;
  ObjectiveRecord created;
  created.objectiveState = 0;
  // The new record becomes the selection. Loading it replaces the working copy, so an edit has to
  // be stored before this.
  loadObjective(insertRecordAfterCurrent(objectivesRecordList(), state.selected, created));
}

void deleteSelectedObjective() {
  ObjectivesPageState& state = objectivesPageState();
  const int16_t deleted = state.selected;
  if (recordAt(objectivesRecordList(), deleted) == nullptr) return;
  ControlRecord* typing = pauseTextEntry();
  // The index is kept in a local because loadObjective changes state.selected. The size passed on
  // below is the one after the erase, such as 4 once one of 5 records is gone.
  objectivesRecordList().erase(objectivesRecordList().begin() + deleted);
  markPlaceHexes(false);
  // With nothing left that the filter lets through, none is selected.
  loadObjective(recordToSelectAfterDelete(objectivesRecordList().size(), deleted, isObjectiveListed));
  resumeTextEntry(typing);
}

void pasteObjective() {
  ObjectivesPageState& state = objectivesPageState();
  ControlRecord* typing = pauseTextEntry();
  state.working = state.clipboard;
  loadNameField(state.nameField, state.working.name);
  // Without a selection the paste changes just the working copy.
  if (ObjectiveRecord* record = recordAt(objectivesRecordList(), state.selected)) *record = state.working;
  markPlaceHexes(false);
  setPageFieldsErase(1, 0);
  resumeTextEntry(typing);
}

void reselectAfterFilterChange() {
  ObjectivesPageState& state = objectivesPageState();
  // An index without a record fails the filter too, so with nothing selected the search still runs
  // and may select a neighbour.
  if (objectivePassesFilter(state.selected)) return;
  findObjectivesNeighbours(state);
  loadObjective(state.previous != -1 ? state.previous : state.next);
}

}  // namespace vostrel
