/*
 * Keeps the units page's edit copy in step with the unit list: selecting a unit copies its record
 * into the page state, and committing writes that copy back over the same index. In between, the
 * fields and lists change only the page state, so an uncommitted edit never reaches the database.
 * The formation and unknown-type lists are windows of kUnitsListSlots rows, each with an offset
 * and a choice that together give a 1-based position, 0 meaning none. The popup items point at
 * strings held in the page state, so a window that moves has to be filled again. Reloading text
 * buffers while the designer is typing needs the suspend and resume pair around it.
 */
#include "editor/forces/units/units_selection.h"

#include <algorithm>

#include "data/game_database.h"
#include "editor/forces/units/fields/unit_field_controls.h"
#include "editor/forces/units/fields/unit_value_lists.h"
#include "editor/forces/units/grid/units_grid.h"
#include "editor/forces/units/units_detail_panel.h"
#include "editor/forces/units/units_page_state.h"
#include "game/counters/unit_counters.h"
#include "game/overview/overview_map.h"
#include "game/view/map_viewport.h"
#include "rules/formations/formation_rebuild.h"
#include "rules/map/hex_state/hex_stacks.h"
#include "rules/units/steps/unit_step_values.h"
#include "ui/popup_menu/popup_menu.h"
#include "ui/screen/screen_pages.h"
#include "ui/screen/text_entry/text_entry.h"

namespace vostrel {

namespace {

constexpr uint8_t kUnitsArrivesByAirDrop = 4;
// A resupply byte of 3 therefore reads as 75 %.
constexpr int kUnitsResupplyStep = 25;  // percent per step of the headquarters' resupply byte
constexpr size_t kUnitsFormationNameLength = 16;
constexpr size_t kUnitsUnknownNameLength = 22;

const FormationRecord* unitsFormationOf(const UnitRecord& unit) {
  return recordAt(gameDatabase().formations, unit.formationIndex);
}

// The unit's place in the formation list: its formation's index + 1, 0 when
// it has none or names none.
int32_t unitsFormationPosition(const UnitRecord& unit) {
  return unitsFormationOf(unit) != nullptr ? unit.formationIndex + 1 : 0;
}

// Copies at most kUnitsNameLength characters into a buffer one longer. The fill comes first
// because string::copy writes no terminator, and it also wipes the tail of a longer previous name.
void unitsCopyNameField(std::array<char, kUnitsNameLength + 1>& field, const std::string& name) {
  field.fill('\0');
  name.copy(field.data(), kUnitsNameLength);
}

// A name longer than its field stays whole until the designer changes what the field shows.
void unitsTakeNameField(const std::array<char, kUnitsNameLength + 1>& field, std::string& name) {
  const std::string shown(field.data());
  if (shown != name.substr(0, kUnitsNameLength)) name = shown;
}

// Keeps choice + offset equal to the unit's 1-based position, the sum commitUnitsFormationChoice
// compares against. A position three past the last slot gives an offset of 3 with the last slot
// chosen. Any position that fits the window leaves the list at its top.
void unitsPositionFormationWindow(UnitsPageState& state, const UnitRecord& unit) {
  const int32_t position = unitsFormationPosition(unit);
  if (position > kUnitsListSlots) {
    state.formationChoice = kUnitsListSlots;
    state.formationOffset = position - kUnitsListSlots;
  } else {
    state.formationChoice = static_cast<uint8_t>(position);
    state.formationOffset = 0;
  }
}

// Fills the window from unknownOffset on. Item 0 is the fixed "-" row for no type, so slot n lands
// in item n + 1 and choice n + 1 reads unknownSlotIds[n]. Slots past the last type get id 0 and an
// empty text.
void fillUnitsUnknownSlots(UnitsPageState& state) {
  PopupMenuItem* items = unitsUnknownGroupItems();
  items[0].text = "-                      ";
  for (int slot = 0; slot < kUnitsListSlots; ++slot) {
    const size_t type = static_cast<size_t>(state.unknownOffset + slot);
    std::string& text = state.unknownSlotTexts[static_cast<size_t>(slot)];
    uint16_t& id = state.unknownSlotIds[static_cast<size_t>(slot)];
    if (type < state.unknownTypes.size()) {
      const UnknownTypeRecord& record = state.unknownTypes[type];
      id = static_cast<uint16_t>(record.typeId);
      text = (std::to_string(id) + ": " + record.name).substr(0, kUnitsUnknownNameLength);
    } else {
      id = 0;
      text.clear();
    }
    // Assigning the string may move its characters, so the item's pointer is taken again after
    // each change.
    items[slot + 1].text = text.c_str();
  }
}

// The country's unknown types, with the window around the unit's own.
void loadUnitsUnknownGroups(UnitsPageState& state, uint16_t typeId) {
  state.unknownTypes.clear();
  for (const UnknownTypeRecord& type : gameDatabase().unknownTypes) {
    if (type.typeCountry == state.country) state.unknownTypes.push_back(type);
  }
  // Stays 0 when the id is not among the country's types, which selects the "-" row.
  int32_t position = 0;
  for (size_t index = 0; index < state.unknownTypes.size(); ++index) {
    if (state.unknownTypes[index].typeId == typeId) {
      position = static_cast<int32_t>(index + 1);
      break;
    }
  }
  // A type beyond position 13 is shown in slot 13 when the list has at least kUnitsListSlots
  // types: position 20 gives offset 7 and choice 13. A shorter list stays at offset 0, since its
  // whole length fits the window.
  state.unknownOffset =
      static_cast<int32_t>(state.unknownTypes.size()) >= kUnitsListSlots ? std::max(position - 13, 0) : 0;
  state.unknownChoice = static_cast<uint8_t>(position - state.unknownOffset);
  // Remembers which row the unit's own type was loaded on, so that scrolling can follow it and the
  // commit can tell a cleared choice from one that was never set.
  state.unknownLoadedPosition = static_cast<int16_t>(state.unknownChoice);
  fillUnitsUnknownSlots(state);
}

std::string unitsFormationText(const UnitRecord& unit) {
  const FormationRecord* formation = unitsFormationOf(unit);
  if (formation == nullptr) return "Not Allocated";
  return "[" + std::to_string(unit.formationIndex) + "] " + formation->name;
}

// Empty without a formation. A sub-formation number past the formation's entry names still shows
// its number, with nothing after the brackets.
std::string unitsSubFormationText(const UnitRecord& unit) {
  const FormationRecord* formation = unitsFormationOf(unit);
  if (formation == nullptr) return {};
  const std::string entry =
      unit.subFormation < formation->entryNames.size() ? formation->entryNames[unit.subFormation] : "";
  return "[" + std::to_string(unit.subFormation) + "] " + entry;
}

// Builds the lines from the record passed in, which during selection is the edit copy. They are
// snapshots: later changes to the copy do not show until this runs again.
void setUnitsStatusTexts(UnitsPageState& state, const UnitRecord& unit) {
  UnitsStatusTexts& texts = state.status;
  texts.nameLine = unit.name + " [" + std::to_string(unit.uniqueId) + "]";
  texts.evolution = getPopupItemText(unitValueItems(UnitValueList::evolution), unit.evolveKind);
  texts.arrival = getPopupItemText(unitValueItems(UnitValueList::arrival), unit.arrivalStatus);
  texts.alertLine = std::string(getPopupItemText(unitValueItems(UnitValueList::alert), unit.alertStatus)) + " Size " +
                    std::to_string(gameDatabase().units.size()) + " [ " + std::to_string(unit.uniqueId) + " / " +
                    std::to_string(unit.variantStatus) + " ]";
  texts.equipment = unit.equipment;
  // A headquarters gets no support line of its own, as the line describes what a unit receives
  // from its formation's headquarters.
  texts.hqSupport = unit.unitType == kUnitTypeHeadquarters ? std::string() : unitsHqSupportText(unit);
  texts.formation = unitsFormationText(unit);
  texts.subFormation = unitsSubFormationText(unit);
  texts.dropZone = unitsDropZoneText(unit);
}

void showUnitsUnitOnMap(const UnitRecord& unit) {
  // Column 0 with row 0 together mean that the unit has no place on the map, so there is nothing
  // to scroll to.
  if (isMapViewActive() == 0 || (unit.column == 0 && unit.row == 0)) return;
  markTargetHex(unit.column, unit.row);
  scrollViewToHex(unit.column, unit.row, true);
}

}  // namespace

// Follows unit to formation to headquarters, and either link missing gives "No HQ". The division
// drops fractions: a unit with 10 OPs under a headquarters with resupply byte 3 gets 10 + 750 /
// 100 = 17, shown as "75% [17 OPs]" and the headquarters' name.
std::string unitsHqSupportText(const UnitRecord& unit) {
  const FormationRecord* formation = unitsFormationOf(unit);
  const UnitRecord* hq = formation != nullptr ? recordAt(gameDatabase().units, formation->hqUnit) : nullptr;
  if (hq == nullptr) return "No HQ";
  const int percent = hq->opsResupplyPercent * kUnitsResupplyStep;
  const int ops = unit.unitOps + unit.unitOps * percent / 100;
  return std::to_string(percent) + "% [" + std::to_string(ops) + " OPs] " + hq->name;
}

// Looks for a drop zone on the unit's own hex. Supply sources of other kinds on that hex do not
// count, and the first match supplies the name.
std::string unitsDropZoneText(const UnitRecord& unit) {
  if (unit.arrivalStatus != kUnitsArrivesByAirDrop) return {};
  for (const SupplySourceRecord& source : gameDatabase().supplySources) {
    if (source.kind == kSupplyKindDropZone && source.column == unit.column && source.row == unit.row) {
      return "Drop Zone '" + source.name + "'";
    }
  }
  return "Illegal Parachute Drop";
}

ControlRecord* suspendUnitsTextEntry() {
  ControlRecord* control = getTextEntryControl();
  if (control != nullptr) endTextEntry();
  return control;
}

void resumeUnitsTextEntry(ControlRecord* control) {
  // A control that became hidden while the fields were reloaded does not get its text entry back.
  if (control == nullptr || control->requestedState == kControlStateHidden) return;
  beginTextEntry(*control);
}

// Item 0 is the fixed "No Formation" row, so slot n shows formation formationOffset + n in item n
// + 1. Must run after every change of formationOffset, or the rows would name other formations
// than the ones a choice selects.
void fillUnitsFormationSlots() {
  UnitsPageState& state = unitsPageState();
  const std::vector<FormationRecord>& formations = gameDatabase().formations;
  PopupMenuItem* items = unitsFormationItems();
  items[0].text = "No Formation     ";
  for (int slot = 0; slot < kUnitsListSlots; ++slot) {
    const size_t index = static_cast<size_t>(state.formationOffset + slot);
    std::string& name = state.formationSlotNames[static_cast<size_t>(slot)];
    name = index < formations.size() ? formations[index].name.substr(0, kUnitsFormationNameLength) : std::string();
    items[slot + 1].text = name.c_str();
  }
}

// Unlike the windowed lists, this one is not shifted: item n is terrain type n. Item 0 is
// therefore overwritten after the loop, where its text means no restriction.
void fillUnitsStartTerrainSlots() {
  UnitsPageState& state = unitsPageState();
  const auto& terrains = gameDatabase().terrainTypes;
  PopupMenuItem* items = unitsStartTerrainItems();
  for (size_t type = 0; type < state.terrainNames.size(); ++type) {
    state.terrainNames[type] = type < terrains.size() ? terrains[type].name.substr(0, 19) : std::string();
    items[type].text = state.terrainNames[type].c_str();
  }
  items[0].text = "Any terrain is ok";
}

// Moves the window by one row and refills its slots. The list is recognised by the address of its
// items; for any other list nothing changes and the answer is 1.
int16_t scrollUnitsFormationList(int16_t down, PopupMenuItem* items) {
  UnitsPageState& state = unitsPageState();
  if (items == unitsFormationItems()) {
    const int32_t formations = static_cast<int32_t>(gameDatabase().formations.size());
    if (down != 0 ? state.formationOffset + kUnitsListSlots >= formations : state.formationOffset <= 0) return 0;
    state.formationOffset += down != 0 ? 1 : -1;
    fillUnitsFormationSlots();
    return 1;
  }
  if (items == unitsUnknownGroupItems()) {
    const int32_t types = static_cast<int32_t>(state.unknownTypes.size());
    if (down != 0 ? types <= state.unknownOffset + kUnitsListSlots : state.unknownOffset <= 0) return 0;
    const int step = down != 0 ? 1 : -1;
    state.unknownOffset += step;
    // The slots move the other way, so the chosen type stays chosen.
    if (state.unknownLoadedPosition != 0) {
      state.unknownLoadedPosition = static_cast<int16_t>(state.unknownLoadedPosition - step);
      if (state.unknownLoadedPosition >= 0 && state.unknownLoadedPosition <= kUnitsListSlots) {
        state.unknownChoice = static_cast<uint8_t>(state.unknownLoadedPosition);
      }
    } else {
      // With no loaded row to follow, the choice itself carries the movement. A choice of 0
      // scrolled down wraps to 255, and scrolling back up brings it to 0 again.
      state.unknownChoice = static_cast<uint8_t>(state.unknownChoice - step);
    }
    fillUnitsUnknownSlots(state);
    return 1;
  }
  return 1;
}

// The text entry is ended before the buffers under it are replaced and restarted once they hold
// the new unit. The list windows are placed from the fresh copy, and the neighbours are searched
// only after currentUnit is set.
void selectUnitsPageUnit(int16_t index, bool keepFields) {
  UnitsPageState& state = unitsPageState();
  std::vector<UnitRecord>& units = gameDatabase().units;
  if (index < 0 || static_cast<size_t>(index) >= units.size()) index = -1;
  ControlRecord* entry = suspendUnitsTextEntry();
  state.formationOffset = 0;
  state.status.hqSupport.clear();
  if (index == -1) {
    state.currentUnit = -1;
    state.editCopy = UnitRecord{};
    state.status = UnitsStatusTexts{};
    state.formationChoice = 0;
  } else {
    state.currentUnit = index;
    UnitRecord& unit = state.editCopy;
    unit = units[static_cast<size_t>(index)];
    unitsPositionFormationWindow(state, unit);
    loadUnitsUnknownGroups(state, unit.unknownTypeId);
    // Changes only the edit copy, as do the supply values set for a headquarters below; the unit
    // list receives them at the next commit.
    if (unit.unitType == kUnitTypeHeadquarters) unit.antiTankShock = 0;
    setUnitsStatusTexts(state, unit);
    // The country indexes the array of remembered units, so a value outside it must not be used.
    if (unit.country < kCountryCount) state.rememberedUnit[unit.country] = index;
    showUnitsUnitOnMap(unit);
    if (unit.unitType == kUnitTypeHeadquarters) {
      unit.supplyMax = 1;
      unit.supplyStart = 1;
    }
  }
  // Also runs with no unit selected, when the blank edit copy empties both fields.
  unitsCopyNameField(state.nameField, state.editCopy.name);
  unitsCopyNameField(state.equipmentField, state.editCopy.equipment);
  bindUnitsStatusTexts();
  fillUnitsFormationSlots();
  if (!keepFields && isModalMode() != 0) setPageFieldsErase(1, state.view);
  resumeUnitsTextEntry(entry);
  drawUnitsDetailPanel();
  findNeighbourUnits(state.nextUnit, state.previousUnit, state.currentUnit);
  if (state.currentUnit != -1) drawOverviewViewBox(state.editCopy.column, state.editCopy.row, 0);
}

// Replaces the text buffers and reloads the unknown-type window around the copy's type. The
// formation window is left where it is.
void reloadUnitsEditFields() {
  UnitsPageState& state = unitsPageState();
  unitsCopyNameField(state.nameField, state.editCopy.name);
  unitsCopyNameField(state.equipmentField, state.editCopy.equipment);
  loadUnitsUnknownGroups(state, state.editCopy.unknownTypeId);
}

// Gathers the page's choices and buffers into the edit copy, lets the rules derive their values,
// then stores the whole record. Linking and headquarters support come after the store because they
// work on the unit list and not on the copy.
void commitUnitEdit() {
  UnitsPageState& state = unitsPageState();
  std::vector<UnitRecord>& units = gameDatabase().units;
  if (state.currentUnit < 0 || static_cast<size_t>(state.currentUnit) >= units.size()) return;
  UnitRecord& unit = state.editCopy;
  // The type changes only for a choice that names a row. A choice beyond the slots, such as a
  // wrapped 255, keeps it, and so does a 0 with loaded position 0, which means that there was no
  // type or that it has just scrolled off the top. A 0 with a loaded position above 0 is a real
  // "-" and clears the type.
  if (state.unknownChoice <= kUnitsListSlots && (state.unknownLoadedPosition > 0 || state.unknownChoice != 0)) {
    unit.unknownTypeId = state.unknownChoice == 0 ? 0 : state.unknownSlotIds[state.unknownChoice - 1u];
  }
  if (unit.unitType == kUnitTypeHeadquarters) unit.hqExtraOps = 0;
  // A value being typed counts before the steps are made from it.
  commitTextEntry();
  // The buffers are read after the text entry is committed, so a name still being typed is not
  // missed.
  unitsTakeNameField(state.nameField, unit.name);
  unitsTakeNameField(state.equipmentField, unit.equipment);
  unitStepValues(unit, true, unit.startKias);
  deriveUnitClassFromPicture(unit);
  units[static_cast<size_t>(state.currentUnit)] = unit;
  linkUnitsToFormations();
  computeUnitHqSupport();
  if (isMapViewActive() != 0) rebuildHexStacks(true, false, false);
}

// Changes only the edit copy; commitUnitEdit carries the result to the unit list. The early return
// for an unchanged position keeps the repeated polling from rewriting anything.
void commitUnitsFormationChoice() {
  UnitsPageState& state = unitsPageState();
  if (state.currentUnit < 0 || static_cast<size_t>(state.currentUnit) >= gameDatabase().units.size()) return;
  UnitRecord& unit = state.editCopy;
  const int32_t chosen = state.formationChoice + state.formationOffset;
  if (chosen == unitsFormationPosition(unit)) return;
  if (state.formationChoice == 0) {
    unit.formationIndex = -1;
    unit.formationKey = 0;
    return;
  }
  // A slot past the end of the list names no formation and changes nothing.
  const FormationRecord* formation = recordAt(gameDatabase().formations, chosen - 1);
  if (formation == nullptr) return;
  // Index and key are set together so that both name the same formation. Offset 3 with choice 5 is
  // position 8, which is formation index 7.
  unit.formationIndex = static_cast<int16_t>(chosen - 1);
  unit.formationKey = formation->formationKey;
}

}  // namespace vostrel
