#pragma once

#include <array>
#include <cstdint>

#include "data/records/crt_record.h"
#include "editor/page_grid/record_list/record_list_paging.h"

namespace vostrel {

// The combat tables page (screen 19): the scenario's combat results tables,
// edited a column at a time through a copy of the current table.

inline constexpr int16_t kCrtNameLength = 20;
// Table numbers outside the page are bytes (list index + 1).
inline constexpr size_t kMostCrts = 255;

// The table's side, whose terrain lists offer it: 0 both, 1 Axis, 2 Allied.
inline uint8_t& crtTableSide(CrtRecord& table) { return table.reserved1; }
inline uint8_t crtTableSide(const CrtRecord& table) { return table.reserved1; }
// Set only on a table while it is being inserted, to find it again.
inline uint8_t& crtNewTableMark(CrtRecord& table) { return table.reserved3; }

// The selected column's results, threshold and retreat, which its fields edit.
struct CrtColumnView {
  std::array<uint8_t, kCrtRows> attacker{};
  std::array<uint8_t, kCrtRows> defender{};
  uint8_t overrun = 0;
  uint8_t retreat = 0;
};

// The page's state, kept for the whole run so the page reopens as it was left.
struct CombatTablesState {
  int16_t current = -1;
  CrtRecord editCopy;
  std::array<char, kCrtNameLength + 1> nameField{};
  CrtRecord clipboard;
  int16_t copied = 0;
  int16_t editMode = 1;  // 1 the fields, 0 the whole table drawn
  int16_t column = 0;
  int16_t drawnNeighbourColumn = -1;
  CrtColumnView columnView;
  RecordListPage listPage;
  int16_t next = -1;
  int16_t previous = -1;
  int16_t switchA = 0;
  int16_t switchB = 0;
  int16_t firstDrawDone = 0;
};

CombatTablesState& combatTablesState();
void resetCombatTablesState();

// Whether the index names a table of the list.
bool isValidCrtIndex(int16_t index);

}  // namespace vostrel
