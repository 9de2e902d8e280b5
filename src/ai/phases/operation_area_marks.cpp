#include <algorithm>
#include <cstdint>

#include "ai/phases/action_cycle.h"
#include "ai/phases/phase_state.h"
#include "data/game_database.h"
#include "rules/map/geometry/play_area_passes.h"

namespace vostrel {

int16_t markOperationArea() {
  forEachPlayAreaHex([](int, int, HexCell& cell) {
    setHexField(cell, kAiWorkMark, 0);
    cell.words[kAiMarkWord] = 0;
  });
  const AiOperationRecord* operation = currentOperationRecord();
  if (operation == nullptr) return 0;
  // Only the play area is cleared for the next operation, so an area hex
  // beyond it, which no rule uses, is left unmarked.
  const ScenarioRect area = playRect(activeScenario());
  for (const AiAreaHex& entry : operation->areaHexes) {
    HexCell* cell = hexAt(gameDatabase().hexMap, entry.column, entry.row);
    if (cell == nullptr || !containsHex(area, entry.column, entry.row)) continue;
    setHexField(*cell, kAiWorkMark, 1);
    cell->words[kAiMarkWord] = entry.flags;
  }
  return static_cast<int16_t>(std::min<size_t>(operation->areaHexes.size(), INT16_MAX));
}

}  // namespace vostrel
