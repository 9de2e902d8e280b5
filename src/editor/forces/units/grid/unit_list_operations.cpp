/*
 * Adds and deletes units in the database list and stores and pastes field templates for the units
 * page. Inserting or erasing shifts list positions, so the links that name units by position are
 * rebuilt before a unit is selected. Templates are kept one per view and go through the page's
 * edit copy, which is then committed, instead of being written to the list directly. Deleting and
 * pasting suspend the text entry first and resume it last.
 */
#include "editor/forces/units/grid/unit_list_operations.h"

#include <algorithm>
#include <limits>

#include "data/game_database.h"
#include "editor/forces/units/fields/unit_field_rules.h"
#include "editor/forces/units/grid/units_grid.h"
#include "editor/forces/units/units_page_state.h"
#include "editor/forces/units/units_selection.h"
#include "game/view/map_viewport.h"
#include "rules/formations/formation_rebuild.h"
#include "rules/map/hex_state/hex_stacks.h"

namespace vostrel {

namespace {

// Unit positions are held as int16_t. Creation is refused at 32767 units, so the highest position
// is 32766 and still fits.
constexpr size_t kUnitsListLimit = std::numeric_limits<int16_t>::max();
constexpr size_t kUnitsInsertAfterCount = 3;

UnitRecord* currentUnitsTemplate() {
  UnitsPageState& state = unitsPageState();
  if (state.view < 0 || state.view >= kUnitsTemplateCount) return nullptr;
  return &state.templates[static_cast<size_t>(state.view)];
}

// Units moved in the list: the formations' headquarters and the map's
// stacks name units by their place, so they are made again at once.
void relinkUnitsAfterListChange() {
  rebuildFormationLinks(true);
  if (isMapViewActive() != 0) rebuildHexStacks(true, false, false);
}

// Expects the pasted values to be in the edit copy already. The commit has to come before the unit
// is selected again, and the entry passed in is the one its caller suspended.
void finishUnitsTemplatePaste(ControlRecord* entry) {
  UnitsPageState& state = unitsPageState();
  reloadUnitsEditFields();
  commitUnitEdit();
  selectUnitsPageUnit(state.currentUnit, false);
  pageUnitsGrid(0);
  resumeUnitsTextEntry(entry);
}

}  // namespace

bool canMakeUnitsPageUnit() {
  const UnitsPageState& state = unitsPageState();
  return state.country >= 0 && state.country < kCountryCount && gameDatabase().units.size() < kUnitsListLimit &&
         nextFreeUnitId().has_value();
}

void insertNewUnit() {
  if (!canMakeUnitsPageUnit()) return;
  UnitsPageState& state = unitsPageState();
  std::vector<UnitRecord>& units = gameDatabase().units;
  std::optional<UnitRecord> made = newUnitRecord();
  if (!made) return;
  for (UnitRecord& unit : units) unit.newUnitMark = 0;
  // The mark finds the new record again after the rotation has moved it; older marks are cleared
  // first so that the search cannot stop at another unit.
  made->newUnitMark = 1;
  made->country = static_cast<uint8_t>(state.country);
  made->side = gameDatabase().countries[static_cast<size_t>(state.country)].side;
  units.push_back(*made);
  if (state.currentUnit >= 0 && static_cast<size_t>(state.currentUnit) < units.size() - 1 &&
      units.size() >= kUnitsInsertAfterCount) {
    // Moves the new unit from the end to just after the current one. With five units and current
    // unit 1, it goes from position 5 to 2, and the old 2 to 4 become 3 to 5.
    std::rotate(units.begin() + state.currentUnit + 1, units.end() - 1, units.end());
  }
  const auto marked =
      std::find_if(units.begin(), units.end(), [](const UnitRecord& unit) { return unit.newUnitMark != 0; });
  if (marked == units.end()) return;
  marked->newUnitMark = 0;
  relinkUnitsAfterListChange();
  selectUnitsPageUnit(static_cast<int16_t>(marked - units.begin()), false);
  pageUnitsGrid(0);
}

void deleteUnitsPageUnit() {
  UnitsPageState& state = unitsPageState();
  std::vector<UnitRecord>& units = gameDatabase().units;
  if (state.currentUnit < 0 || static_cast<size_t>(state.currentUnit) >= units.size()) return;
  ControlRecord* entry = suspendUnitsTextEntry();
  const int16_t index = state.currentUnit;
  units.erase(units.begin() + index);
  relinkUnitsAfterListChange();
  // After the erase, the same index names the unit that followed. If that one is not in the view,
  // the next neighbour is preferred, then the previous, and -1 remains when there is neither.
  int16_t chosen = index;
  if (!isUnitInUnitsView(index)) {
    int16_t next = -1;
    int16_t previous = -1;
    findNeighbourUnits(next, previous, index);
    chosen = next != -1 ? next : previous;
  }
  selectUnitsPageUnit(chosen, false);
  pageUnitsGrid(0);
  resumeUnitsTextEntry(entry);
}

// Takes the edit copy, not the record in the list. The whole record is kept, so one template
// serves both the view's paste and the whole paste.
void storeUnitsTemplate() {
  UnitsPageState& state = unitsPageState();
  UnitRecord* stored = currentUnitsTemplate();
  if (stored == nullptr) return;
  *stored = state.editCopy;
  state.templateStored[static_cast<size_t>(state.view)] = 1;
}

bool isUnitsTemplateStored() {
  const UnitsPageState& state = unitsPageState();
  return state.view >= 0 && state.view < kUnitsTemplateCount &&
         state.templateStored[static_cast<size_t>(state.view)] != 0;
}

void pasteViewTemplate() {
  UnitsPageState& state = unitsPageState();
  if (state.currentUnit < 0 || !isUnitsTemplateStored()) return;
  ControlRecord* entry = suspendUnitsTextEntry();
  // The template pointer cannot be null here, since isUnitsTemplateStored has checked the same
  // view range.
  pasteUnitTemplateFields(state.view, *currentUnitsTemplate(), state.editCopy);
  finishUnitsTemplatePaste(entry);
}

void pasteWholeTemplate() {
  UnitsPageState& state = unitsPageState();
  if (state.currentUnit < 0 || !isUnitsTemplateStored()) return;
  ControlRecord* entry = suspendUnitsTextEntry();
  const uint16_t ownId = state.editCopy.uniqueId;
  state.editCopy = *currentUnitsTemplate();
  // Without this the unit would take over the id held in the template, and two units could share
  // it. Everything else, country and side included, comes from the template.
  state.editCopy.uniqueId = ownId;
  finishUnitsTemplatePaste(entry);
}

}  // namespace vostrel
