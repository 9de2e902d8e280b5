#pragma once

#include <cstdint>

#include "ai/ai_work_marks.h"
#include "ai/moves/supply_keeping.h"
#include "data/game_database.h"
#include "rules/map/geometry/play_area_passes.h"

namespace vostrel {

// While a unit values the hexes it might go to, its own finished mark is
// lifted: it is marked finished before it chooses, and would otherwise count
// as a finished friend already holding its own hex (an anti-aircraft unit
// would see its own hex's post taken) and beside the hexes around it, and
// leave a hex as good as any for another, only to come back the next turn.
class LiftedMover {
public:
  explicit LiftedMover(int unit) : unit_(unitRecordAt(unit) != nullptr ? unit : -1) {
    if (unit_ < 0) return;
    mark_ = aiUnitMarks(unit_).aiFinished;
    aiUnitMarks(unit_).aiFinished = 0;
  }
  ~LiftedMover() {
    if (unit_ >= 0) aiUnitMarks(unit_).aiFinished = mark_;
  }
  LiftedMover(const LiftedMover&) = delete;
  LiftedMover& operator=(const LiftedMover&) = delete;

private:
  int unit_;
  uint8_t mark_ = 0;
};

// Whether a destination scan passes over the hexes that would take a unit
// standing in supply out of it. Headquarters and guns go
// out of supply freely: a headquarters carries supply forward with it, so the
// marks of the turn start do not say where its side is supplied next, and
// guns stand back from the enemy at their range, where a line held to the
// supplied hexes leaves them out of reach of the fight.
enum class DestinationSupply { kKeepInSupply, kAnyHex };

// Calls visit(column, row, cell) on the unit's own hex first, then on every
// other hex of the play area in the usual order, with kKeepInSupply only
// those that keep the unit in supply. A destination choice that takes only a
// strictly better value thus keeps a unit where it stands when another hex is
// merely as good: two equal hexes would otherwise swap it back and forth turn
// after turn. Nothing for a unit that does not exist.
template <typename Visit>
void forEachDestinationHex(int unit, DestinationSupply supply, Visit&& visit) {
  const UnitRecord* record = unitRecordAt(unit);
  if (record == nullptr) return;
  const int ownColumn = record->column;
  const int ownRow = record->row;
  const ScenarioRect rect = playRect(activeScenario());
  const bool ownInArea = ownColumn >= rect.firstColumn && ownColumn < rect.endColumn && ownRow >= rect.firstRow &&
                         ownRow < rect.endRow;
  if (HexCell* own = ownInArea ? hexAt(gameDatabase().hexMap, ownColumn, ownRow) : nullptr) {
    visit(ownColumn, ownRow, *own);
  }
  const bool keepInSupply = supply == DestinationSupply::kKeepInSupply && standsInSupply(*record);
  forEachPlayAreaHex([&](int column, int row, HexCell& cell) {
    if (column == ownColumn && row == ownRow) return;
    if (!keepInSupply || suppliedFor(*record, cell)) visit(column, row, cell);
  });
}

}  // namespace vostrel
