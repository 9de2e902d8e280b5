#include <algorithm>
#include <optional>

#include "data/game_database.h"
#include "game/battle/battle_setup_panel.h"
#include "game/battle/battle_setup_state.h"
#include "game/hexes/contents/hex_contents_state.h"
#include "game/panels/redraw_request_ids.h"
#include "game/panels/redraw_requests.h"
#include "rules/battles/battle_setup.h"
#include "rules/map/geometry/active_map_geometry.h"
#include "rules/map/geometry/play_area_passes.h"
#include "rules/map/selection/selected_stack.h"
#include "rules/map/selection/stack_selection.h"

namespace vostrel {

namespace {

bool standsIn(const BattleAttackerEntry& entry, int32_t column, int32_t row) {
  return entry.unit != -1 && entry.col == column && entry.row == row;
}

bool isAttacker(const BattleRecord& record, int16_t unit) {
  return std::any_of(record.attackers.begin(), record.attackers.end(),
                     [unit](const BattleAttackerEntry& entry) { return entry.unit == unit; });
}

// Attackers count only in a neighbour that is part of the battle's ground:
// inside the scenario's area, with terrain, held by a side.
bool holdsAttackers(const BattleRecord& record, const NeighbourHex& hex) {
  const HexCell* cell = hexAt(gameDatabase().hexMap, hex.column, hex.row);
  if (hex.column == -1 || cell == nullptr || !hasTerrainAndSide(*cell)) return false;
  return std::any_of(record.attackers.begin(), record.attackers.end(),
                     [&hex](const BattleAttackerEntry& entry) { return standsIn(entry, hex.column, hex.row); });
}

// The first neighbour after the one shown last that holds attackers, from
// north clockwise, starting again at north after the last.
std::optional<NeighbourHex> nextNeighbourWithAttackers(const BattleRecord& record, const NeighbourList& neighbours,
                                                       int lastShown) {
  std::optional<NeighbourHex> first;
  for (int index = 0; index < kHexDirectionCount; ++index) {
    const NeighbourHex& hex = neighbours[static_cast<size_t>(index)];
    if (!holdsAttackers(record, hex)) continue;
    if (index > lastShown) return hex;
    if (!first) first = hex;
  }
  return first;
}

// Fills the stack's free unit slots in turn; what does not fit is left out.
class StackFiller {
public:
  explicit StackFiller(StackMoveRecord& stack) : stack_(stack) {}
  void add(int16_t unit) {
    if (next_ < stack_.units.size()) stack_.units[next_++] = unit;
  }

private:
  StackMoveRecord& stack_;
  size_t next_ = 0;
};

// The hex's attackers in entry order, then the hex's other units from its
// last slot to its first. Answers the neighbour index of the hex, or -1 when
// it is no neighbour of the target.
int showHexStack(BattleRecord& record, const NeighbourList& neighbours, int16_t column, int16_t row) {
  StackMoveRecord& stack = selectedStack();
  stack.units.fill(-1);
  stack.movingUnits.fill(-1);
  stack.startCol = column;
  stack.startRow = row;
  stack.selected = 1;
  StackFiller filler(stack);
  int neighbourIndex = -1;
  for (int index = 0; index < kHexDirectionCount; ++index) {
    const NeighbourHex& hex = neighbours[static_cast<size_t>(index)];
    if (hex.column != column || hex.row != row) continue;
    neighbourIndex = index;
    for (const BattleAttackerEntry& entry : record.attackers) {
      if (standsIn(entry, column, row)) filler.add(entry.unit);
    }
  }
  if (const HexCell* cell = hexAt(gameDatabase().hexMap, column, row)) {
    for (int slot = kUnitSlotCount - 1; slot >= 0; --slot) {
      const int16_t unit = unitSlot(*cell, slot);
      if (unit != kNoIndex && !isAttacker(record, unit)) filler.add(unit);
    }
  }
  return neighbourIndex;
}

}  // namespace

void showBattleAttackersInHex(int16_t column, int16_t row) {
  BattleRecord& record = currentBattleRecord(0);
  const int lastShown = lastShownNeighbour(record);
  clearSelection(false, false);
  NeighbourList neighbours;
  listNeighbourHexes(record.targetCol, record.targetRow, neighbours);
  if (column == -1) {
    const std::optional<NeighbourHex> next = nextNeighbourWithAttackers(record, neighbours, lastShown);
    if (!next) {
      // No neighbour holds attackers: the column shows no stack.
      setPanelStackMove(nullptr);
      requestPanelRedraw(kStackPanelSlotsRequest, 1);
      return;
    }
    column = static_cast<int16_t>(next->column);
    row = static_cast<int16_t>(next->row);
  }
  const int neighbourIndex = showHexStack(record, neighbours, column, row);
  if (neighbourIndex != -1) lastShownNeighbour(record) = static_cast<uint8_t>(neighbourIndex);
  setPanelStackMove(&selectedStack());
  requestPanelRedraw(kStackPanelSlotsRequest, 1);
  selectHex(column, row);
}

}  // namespace vostrel
