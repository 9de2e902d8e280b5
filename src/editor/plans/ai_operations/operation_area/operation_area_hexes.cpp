/*
 * Edits a working copy of an operation's hexes, held as a list together with a grid giving each
 * map hex's position in it. Editing starts by copying the source, building that grid and marking
 * the hexes outside the region on the map cells. A click is first checked against the play area,
 * terrain, marks and holder, and then paints, fills or changes a class or flag. Whatever adds,
 * drops or moves list entries must bring the grid up to date, or lookups return the wrong hex. The
 * operation itself changes when storeOperationHexList commits a list.
 */
#include "editor/plans/ai_operations/operation_area/operation_area_hexes.h"

#include <algorithm>
#include <vector>

#include "editor/plans/area_painter/area_hex_tools.h"
#include "data/formation_lookup.h"
#include "data/game_database.h"
#include "data/records/map/hex_cell.h"
#include "editor/plans/ai_operations/edit_operations/edit_operation_records.h"
#include "editor/plans/ai_operations/edit_operations/edit_operations_state.h"
#include "editor/plans/ai_operations/operation_area/operation_area_state.h"
#include "game/hexes/value_overlays/hex_value_overlay.h"
#include "rules/map/display_switches.h"

namespace vostrel {

namespace {

constexpr int kOperationAreaGridSide = 256;
constexpr int kOperationAreaRegionSlots = 6;
constexpr uint8_t kOperationAreaActive = 1;

size_t operationAreaGridIndex(int column, int row) {
  // Column 2, row 3 gives 515. Both values must lie in 0 to 255: row 256 of column 0 would share
  // index 256 with column 1, row 0.
  return static_cast<size_t>(column * kOperationAreaGridSide + row);
}

HexCell* operationAreaCell(int column, int row) { return hexAt(gameDatabase().hexMap, column, row); }

void setRectRegionMarks(bool outside) {
  const ScenarioRect rect = playRect(activeScenario());
  for (int c = rect.firstColumn; c < rect.endColumn; ++c) {
    for (int r = rect.firstRow; r < rect.endRow; ++r) {
      if (HexCell* cell = operationAreaCell(c, r)) setHexField(*cell, kAiOperationAreaMark, outside ? 1 : 0);
    }
  }
}

void clearRegionMarksOfArea(const FormationAreaRecord& area) {
  for (const AreaHex& hex : area.hexes) {
    if (HexCell* cell = operationAreaCell(hex.column, hex.row)) setHexField(*cell, kAiOperationAreaMark, 0);
  }
}

const FormationAreaRecord* activeOperationArea(int formation, int slot, int variant) {
  const int16_t index = findFormationArea(formation, slot, variant, false);
  const FormationAreaRecord* area = recordAt(gameGlobals().formationAreas, index);
  // A record that exists but is not active counts as no area.
  return area != nullptr && area->active == kOperationAreaActive ? area : nullptr;
}

// The side holding a clicked hex the page may use, 0 for one it passes over.
uint16_t operationAreaHexSide(int column, int row) {
  if (!containsHex(playRect(activeScenario()), column, row)) return kControlNone;
  const HexCell* cell = operationAreaCell(column, row);
  // A marked hex answers like one without a holder, so a click outside the region is refused by
  // the same test.
  if (cell == nullptr || hexField(*cell, kTerrain) == 0 || hexField(*cell, kAiOperationAreaMark) != 0) {
    return kControlNone;
  }
  return hexField(*cell, kControl);
}

// The class or flag of a list key applied to a listed hex.
void applyOperationAreaListKey(AiAreaHex& hex, int16_t key, bool removing) {
  const int entry = key - kOperationAreaFirstListKey;
  if (entry < kOperationAreaFirstFlagEntry) {
    // Classes replace one another, while flags add up. Removing clears whatever class the hex has:
    // with the primary key armed, a hex of class 3 also ends with none.
    const AiAreaHexFlags hexClass = removing ? 0 : static_cast<AiAreaHexFlags>(entry + 1);
    hex.flags = static_cast<AiAreaHexFlags>((hex.flags & ~kHexClassMask) | hexClass);
    return;
  }
  const AiAreaHexFlags flag = operationAreaEntryFlag(entry);
  if (flag == kVitalDefensiveHex) {
    setVitalDefensiveHex(hex, !removing);
  } else if (removing) {
    hex.flags = static_cast<AiAreaHexFlags>(hex.flags & ~flag);
  } else {
    hex.flags = static_cast<AiAreaHexFlags>(hex.flags | flag);
  }
}

}  // namespace

void startOperationAreaEditing() {
  OperationAreaState& state = operationAreaState();
  state.hexes.clear();
  if (state.source != nullptr) state.hexes = *state.source;
  reindexOperationAreaHexes();
  state.centre = averageHexPlace(state.hexes);
  // An empty list has no place to centre on, so no centring is requested.
  state.centringPending = !state.hexes.empty();
  markRegionHexes();
  if (!state.clipboardFull) state.clipboard.clear();
  state.removing = 0;
  state.showAll = 0;
}

void reindexOperationAreaHexes() {
  OperationAreaState& state = operationAreaState();
  // Emptied first, so that hexes dropped from the list do not keep an old position.
  std::ranges::fill(state.listedAt, kOperationAreaUnlisted);
  // Positions are signed 16-bit values, which is why the limit applies. If a hex is listed twice,
  // the later entry is the one found.
  for (size_t at = 0; at < state.hexes.size() && at < kOperationAreaHexLimit; ++at) {
    state.listedAt[operationAreaGridIndex(state.hexes[at].column, state.hexes[at].row)] = static_cast<int16_t>(at);
  }
}

AiAreaHex* listedOperationAreaHex(int column, int row) {
  if (column < 0 || row < 0 || column >= kOperationAreaGridSide || row >= kOperationAreaGridSide) return nullptr;
  OperationAreaState& state = operationAreaState();
  const int16_t at = state.listedAt[operationAreaGridIndex(column, row)];
  // A position past the end is refused, in case the list shrank before the grid was rebuilt.
  if (at == kOperationAreaUnlisted || static_cast<size_t>(at) >= state.hexes.size()) return nullptr;
  // The pointer leads into the list itself, so it must not be kept across a change that adds or
  // drops hexes.
  return &state.hexes[static_cast<size_t>(at)];
}

void markRegionHexes() {
  setDisplayOption(SWITCH_VALUE_OVERLAY_KIND, kOperationAreaOverlayKind);
  setDisplayOption(SWITCH_VALUE_OVERLAY, 1);
  // Old marks go first, so the early returns below leave the map unmarked.
  setRectRegionMarks(false);
  const OperationAreaState& state = operationAreaState();
  if (state.variant == 0 || state.formation == kOperationAreaNoFormation) return;
  // The state counts variants from 1, with 0 for none; the area lookup counts from 0.
  const int variant = state.variant - 1;
  if (state.region != 0) {
    const FormationAreaRecord* area = activeOperationArea(state.formation, state.region, variant);
    if (area == nullptr) return;
    setRectRegionMarks(true);
    clearRegionMarksOfArea(*area);
    return;
  }
  // Everything is marked once and each active region then clears its own hexes, which leaves their
  // union free. With no active region at all, the whole play area stays marked, unlike a chosen
  // region without an area.
  setRectRegionMarks(true);
  for (int slot = 1; slot <= kOperationAreaRegionSlots; ++slot) {
    if (const FormationAreaRecord* area = activeOperationArea(state.formation, slot, variant)) {
      clearRegionMarksOfArea(*area);
    }
  }
}

void clearRegionHexMarks() { setRectRegionMarks(false); }

bool isHexOutsideOperationRegion(int column, int row) {
  const HexCell* cell = operationAreaCell(column, row);
  return cell != nullptr && hexField(*cell, kAiOperationAreaMark) != 0;
}

bool applyOperationAreaKey(int16_t key, int column, int row) {
  if (operationAreaHexSide(column, row) == kControlNone) return false;
  if (key == kOperationAreaPaintKey || key == kOperationAreaFillKey) {
    return paintOrFillAreaHexes(column, row, key == kOperationAreaPaintKey);
  }
  if (key < kOperationAreaFirstListKey || key >= kOperationAreaFirstListKey + kOperationAreaListEntries) return false;
  AiAreaHex* listed = listedOperationAreaHex(column, row);
  // Classes and flags belong to listed hexes, so an unlisted one must be painted first. Changing
  // them moves no entry and needs no reindexing.
  if (listed == nullptr) return false;
  applyOperationAreaListKey(*listed, key, operationAreaState().removing != 0);
  return true;
}

bool paintOrFillAreaHexes(int column, int row, bool single) {
  const uint16_t side = operationAreaHexSide(column, row);
  // Checked again because this can be called directly, and stricter than for a list key: the
  // holder must be side 1 or side 2.
  if (side != kControlSide1 && side != kControlSide2) return false;
  OperationAreaState& state = operationAreaState();
  const std::vector<AreaHex> candidates =
      single ? std::vector<AreaHex>{{static_cast<uint8_t>(column), static_cast<uint8_t>(row)}}
             : hexesReachedByFill(static_cast<int16_t>(column), static_cast<int16_t>(row), side, state.fillAllowance,
                                  state.fillMoveType);
  // One entry for each map hex lets the drops be gathered first and erased in a single pass, with
  // the positions staying valid during the loop.
  std::vector<bool> dropped(kOperationAreaGridHexes, false);
  bool changed = false;
  for (const AreaHex& hex : candidates) {
    // The starting hex was checked above, but a fill can reach marked hexes beyond it.
    if (isHexOutsideOperationRegion(hex.column, hex.row)) continue;
    const bool listed = listedOperationAreaHex(hex.column, hex.row) != nullptr;
    if (state.removing != 0) {
      dropped[operationAreaGridIndex(hex.column, hex.row)] = listed;
      changed = changed || listed;
    } else if (!listed && state.hexes.size() < kOperationAreaHexLimit) {
      // The size before the append is the new hex's position: with 5 listed it gets 5. Writing it
      // at once also keeps a repeated candidate from being added twice. At the limit, further
      // hexes are passed over.
      state.listedAt[operationAreaGridIndex(hex.column, hex.row)] = static_cast<int16_t>(state.hexes.size());
      state.hexes.push_back({0, hex.column, hex.row});
      changed = true;
    }
  }
  if (changed && state.removing != 0) {
    std::erase_if(state.hexes,
                  [&](const AiAreaHex& hex) { return dropped[operationAreaGridIndex(hex.column, hex.row)]; });
    // Erasing shifts the later entries down, so their positions have to be rebuilt.
    reindexOperationAreaHexes();
  }
  return changed;
}

bool cutNonRegionHexes(bool apply) {
  std::vector<AiAreaHex>& hexes = operationAreaState().hexes;
  const auto outside = [](const AiAreaHex& hex) { return isHexOutsideOperationRegion(hex.column, hex.row); };
  if (!apply) return std::ranges::any_of(hexes, outside);
  const bool cut = std::erase_if(hexes, outside) != 0;
  if (cut) reindexOperationAreaHexes();
  return cut;
}

void copyAreaHexes() {
  OperationAreaState& state = operationAreaState();
  // Copying an empty list keeps the earlier clipboard.
  if (state.hexes.empty()) return;
  state.clipboard = state.hexes;
  state.clipboardFull = true;
}

bool pasteAreaHexes() {
  OperationAreaState& state = operationAreaState();
  if (state.clipboard.empty()) return false;
  // The paste replaces the whole list and does not merge; its hexes are not tested against the
  // region here.
  state.hexes = state.clipboard;
  reindexOperationAreaHexes();
  return true;
}

void countAreaFlags() {
  OperationAreaState& state = operationAreaState();
  state.flagCounts.fill(0);
  for (const AiAreaHex& hex : state.hexes) {
    const int hexClass = hex.flags & kHexClassMask;
    // Class 2 counts in slot 1. A hex adds to one class at most, but to every flag it carries.
    if (hexClass != 0) ++state.flagCounts[static_cast<size_t>(hexClass - 1)];
    for (int entry = kOperationAreaFirstFlagEntry; entry < kOperationAreaListEntries; ++entry) {
      if ((hex.flags & operationAreaEntryFlag(entry)) != 0) ++state.flagCounts[static_cast<size_t>(entry)];
    }
  }
}

void storeOperationHexList(const std::vector<AiAreaHex>& hexes) {
  // The commit is handed no list, so the edit copy must hold the new hexes before it is called.
  editOperationsState().editCopy.areaHexes = hexes;
  commitEditedOperation();
}

}  // namespace vostrel
