/*
 * Turns a pointer position into a hover record and, on a press, carries that record out. Finding
 * the hover changes nothing: it looks up the box, slot and unit under the pointer, then picks an
 * action or a mark from the selection and the view. Performing reads the hover stored in the
 * screen state, so it has to be up to date before a press is handled. Orders are written into the
 * selected unit's entry choice, while selections change only the screen state.
 */
#include "screens/reinforcements/pointer/reinforcement_pointer.h"

#include <cstddef>

#include "data/game_database.h"
#include "data/records/map/hex_cell.h"
#include "rules/arrivals/oma_entry.h"
#include "rules/arrivals/unit_arrival_fields.h"
#include "rules/map/hex_state/country_sides.h"

namespace vostrel {

namespace {

constexpr uint8_t kReinforcementTypeLeaveOnly = 2;
constexpr uint8_t kReinforcementTypeExitOnly = 3;

// The right and bottom edges are outside: left 10 with width 5 covers 10 to 14, so rectangles that
// touch never both match.
bool isInsideReinforcementRect(int32_t x, int32_t y, int32_t left, int32_t top, int32_t width, int32_t height) {
  return x >= left && x < left + width && y >= top && y < top + height;
}

int16_t reinforcementBoxAt(int32_t x, int32_t y) {
  for (int oma = 0; oma < kOmasPerSide; ++oma) {
    const ReinforcementBox& box = reinforcementBox(oma);
    if (isInsideReinforcementRect(x, y, box.x, box.y, kReinforcementBoxWidth, kReinforcementBoxHitHeight)) {
      return static_cast<int16_t>(oma);
    }
  }
  return -1;
}

// The OMA must be a valid box index; slot positions are relative to the box's corner.
int16_t reinforcementSlotAt(int16_t oma, int32_t x, int32_t y) {
  const ReinforcementBox& box = reinforcementBox(oma);
  for (int slot = 0; slot < kReinforcementSlots; ++slot) {
    if (isInsideReinforcementRect(x, y, box.x + reinforcementSlotX(slot), box.y + reinforcementSlotY(slot),
                     kReinforcementSlotSize, kReinforcementSlotSize)) {
      return static_cast<int16_t>(slot);
    }
  }
  return -1;
}

bool isReinforcementOmaInUse(int16_t side, int16_t oma) {
  const OmaRecord* record = sideOmaRecord(side, oma);
  return record != nullptr && record->active != 0;
}

int16_t reinforcementMarkerAt(int16_t oma, int32_t x, int32_t y) {
  for (int entry = 0; entry < kOmaPositions; ++entry) {
    if (isInsideReinforcementRect(x, y, reinforcementMarkerX(oma, entry), reinforcementMarkerY(oma, entry),
                     kReinforcementMarkerWidth, kReinforcementMarkerHeight)) {
      return static_cast<int16_t>(entry);
    }
  }
  return -1;
}

// The box targets of a selected unit in the standard view.
void findReinforcementBoxTarget(const ReinforcementScreenState& state, const UnitRecord& unit, ReinforcementHover& hover,
                           int32_t y) {
  // The unit's OMA index counts from 1 and the boxes from 0. An index of 0 becomes -1, which
  // matches no box the pointer can be over.
  const int16_t ownOma = static_cast<int16_t>(unit.omaIndex - 1);
  if (hover.oma == ownOma) {
    // The unit's own box only takes an order back; with no order given there is nothing to do
    // there.
    if (omaEntryChoice(unit) != 0) {
      hover.action = kReinforcementActionClearOrder;
    } else {
      hover.mark = kReinforcementMarkNotPossible;
    }
    return;
  }
  if (!isReinforcementOmaInUse(state.side, hover.oma)) {
    hover.mark = kReinforcementMarkNotPossible;
    return;
  }
  const bool direct = state.linkDistance[static_cast<size_t>(hover.oma)] == 1;
  // Only an OMA one link away can be moved to. Its top strip is left out, so a press there still
  // selects the OMA itself: with the box at y 100 and a strip of 12, the order starts at y 112.
  if (direct && y >= reinforcementBox(hover.oma).y + kReinforcementBoxTopStrip) {
    hover.action = kReinforcementActionMoveOn;
    // The order carries the box's number, not its index from 0.
    hover.number = reinforcementBox(hover.oma).number;
    hover.mark = kReinforcementMarkNumber;
    return;
  }
  hover.action = kReinforcementActionSelectOma;
}

void findReinforcementOutsideTarget(const ReinforcementScreenState& state, const UnitRecord& unit,
                               ReinforcementHover& hover, int32_t x, int32_t y) {
  const int16_t ownOma = static_cast<int16_t>(unit.omaIndex - 1);
  // The range test comes first, because the marker positions are looked up by OMA and a unit
  // without one has no markers.
  const int16_t entry = ownOma >= 0 && ownOma < kOmasPerSide ? reinforcementMarkerAt(ownOma, x, y) : -1;
  if (entry < 0) {
    hover.mark = kReinforcementMarkNotPossible;
    return;
  }
  hover.mark = reinforcementEntryMark(state.side, ownOma, entry);
  // A blocked or impossible entry keeps its mark but gets no action, so pressing it does nothing.
  if (hover.mark != kReinforcementMarkEntry) return;
  hover.action = kReinforcementActionEnter;
  hover.number = entry;
}

}  // namespace

// Checks run from the record to the hex: the OMA and entry must exist, the position must be set (a
// column or row of 0 means it is not), and the OMA must let units enter. Only then does control of
// the hex by the opposing side make the entry blocked.
int16_t reinforcementEntryMark(int16_t side, int16_t oma, int16_t entry) {
  const OmaRecord* record = sideOmaRecord(side, oma);
  if (record == nullptr || entry < 0 || entry >= kOmaPositions) return kReinforcementMarkNotPossible;
  const size_t position = static_cast<size_t>(entry);
  const int column = record->positionColumn[position];
  const int row = record->positionRow[position];
  // An OMA that units only leave by draws no entries to press.
  if (column == 0 || row == 0 || record->omaType == kReinforcementTypeLeaveOnly || record->omaType == kReinforcementTypeExitOnly) {
    return kReinforcementMarkNotPossible;
  }
  const HexCell* cell = hexAt(gameDatabase().hexMap, column, row);
  if (cell != nullptr && hexField(*cell, kControl) == opposingSide(side)) return kReinforcementMarkBlocked;
  return kReinforcementMarkEntry;
}

ReinforcementHover findReinforcementHover(const ReinforcementScreenState& state,
                                          const ReinforcementPlacement& placement, int32_t x, int32_t y) {
  ReinforcementHover hover;
  hover.oma = reinforcementBoxAt(x, y);
  if (hover.oma >= 0) {
    // Slots are searched only inside the box found, and a slot may be empty, in which case the
    // unit from the placement stays negative.
    hover.slot = reinforcementSlotAt(hover.oma, x, y);
    if (hover.slot >= 0) {
      hover.unit = placement.slots[static_cast<size_t>(hover.oma)][static_cast<size_t>(hover.slot)];
    }
  }
  const std::vector<UnitRecord>& units = gameDatabase().units;
  const bool unitSelected = state.selectedUnit >= 0 && static_cast<size_t>(state.selectedUnit) < units.size();
  // Without a selected unit there are no orders to give, so only units and OMAs in use can be
  // picked.
  if (!unitSelected) {
    if (hover.unit >= 0) {
      hover.action = kReinforcementActionSelectUnit;
    } else if (hover.oma >= 0 && isReinforcementOmaInUse(state.side, hover.oma)) {
      hover.action = kReinforcementActionSelectOma;
    }
    return hover;
  }
  // Tested before the view, so that units can be selected and deselected in every view, while
  // orders need the standard one.
  if (hover.unit >= 0) {
    hover.action = hover.unit == state.selectedUnit ? kReinforcementActionDeselect : kReinforcementActionSelectUnit;
    return hover;
  }
  if (state.view != kReinforcementViewStandard) {
    hover.mark = kReinforcementMarkBlocked;
    return hover;
  }
  const UnitRecord& unit = units[static_cast<size_t>(state.selectedUnit)];
  if (hover.oma >= 0) {
    findReinforcementBoxTarget(state, unit, hover, y);
  } else {
    findReinforcementOutsideTarget(state, unit, hover, x, y);
  }
  return hover;
}

bool performReinforcementAction(ReinforcementScreenState& state) {
  const ReinforcementHover hover = state.hover;
  std::vector<UnitRecord>& units = gameDatabase().units;
  // Stays null for an index out of range; the order actions below return false on it instead of
  // writing.
  UnitRecord* selected = state.selectedUnit >= 0 && static_cast<size_t>(state.selectedUnit) < units.size()
                             ? &units[static_cast<size_t>(state.selectedUnit)]
                             : nullptr;
  switch (hover.action) {
    case kReinforcementActionSelectOma:
      // The page belongs to the OMA it was turned for.
      if (hover.oma != state.selectedOma) state.page = 0;
      state.selectedOma = hover.oma;
      [[fallthrough]];
    // Selecting an OMA also drops the selected unit, which is why it runs on into the deselection.
    case kReinforcementActionDeselect:
      state.selectedUnit = -1;
      state.selectedSlot = -1;
      state.highlightedFormation = -1;
      return true;
    case kReinforcementActionSelectUnit:
      if (hover.unit < 0 || static_cast<size_t>(hover.unit) >= units.size()) return false;
      state.selectedUnit = hover.unit;
      // Compared before selectedOma is overwritten, or the change of OMA would go unnoticed and
      // the old page would stay.
      if (hover.oma != state.selectedOma) state.page = 0;
      state.selectedOma = hover.oma;
      state.selectedSlot = hover.slot;
      // With the formation display off, the highlighted formation keeps its former value.
      if (state.formationDisplay != 0) state.highlightedFormation = units[static_cast<size_t>(hover.unit)].formationIndex;
      return true;
    case kReinforcementActionMoveOn:
      if (selected == nullptr) return false;
      // One byte holds both kinds of order, and 0 means none. Box numbers are stored as they are,
      // entries from kFirstPositionChoice upwards, so the two ranges must not overlap.
      omaEntryChoice(*selected) = static_cast<uint8_t>(hover.number);
      return true;
    case kReinforcementActionEnter:
      if (selected == nullptr) return false;
      // The entry counts from 0: if the first position choice were 20, entry 3 would be stored as
      // 23.
      omaEntryChoice(*selected) = static_cast<uint8_t>(kFirstPositionChoice + hover.number);
      return true;
    case kReinforcementActionClearOrder:
      if (selected == nullptr) return false;
      omaEntryChoice(*selected) = 0;
      return true;
    default: return false;
  }
}

}  // namespace vostrel
