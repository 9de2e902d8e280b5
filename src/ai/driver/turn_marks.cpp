#include "ai/driver/turn_marks.h"

#include <algorithm>

#include "ai/ai_work_marks.h"
#include "ai/moves/pending_move.h"
#include "data/game_database.h"
#include "data/records/game_state.h"
#include "rules/map/geometry/play_area_passes.h"
#include "rules/map/queries/map_queries.h"
#include "rules/map/queries/map_queries_units.h"

namespace vostrel {

namespace {

constexpr uint8_t kLargestStoredDistance = 255;

}  // namespace

void resetAiUnitMarks() {
  // With the marks gone, the garrisons of key and vital hexes are chosen again.
  rearmKeyHexHolders();
  const std::vector<UnitRecord>& units = gameDatabase().units;
  for (size_t index = 0; index < units.size(); ++index) {
    AiUnitMarks& marks = aiUnitMarks(static_cast<int>(index));
    marks.aiAttackCandidate = 0;
    marks.aiFinished = static_cast<uint8_t>(marks.cardCommitted != 0 || unitOperationPoints(units[index]) == 0);
  }
}

void clearAbandonedTargetMarks() {
  forEachPlayAreaHex([](int, int, HexCell& cell) { setHexField(cell, kAiMark23, 0); });
}

uint8_t storedEnemyDistance(int16_t distance) {
  // The hex keeps the low byte of "no enemy", as the formation moves expect;
  // a real distance too long for the byte must not wrap round to a short one.
  if (distance == kNoEnemyDistance) return static_cast<uint8_t>(kNoEnemyDistance & 0xff);
  return static_cast<uint8_t>(std::clamp<int16_t>(distance, 0, kLargestStoredDistance));
}

void markEnemyDistances(int16_t) {
  const int side = gameState().sideToMove;
  forEachPlayAreaHex([](int, int, HexCell& cell) { setHexField(cell, kRouteExcluded, 0); });
  forEachPlayAreaHex([side](int column, int row, HexCell& cell) {
    if (!hasTerrainAndSide(cell)) return;
    const int16_t distance = distanceToNearestEnemyCombatUnit(column, row, side, false, false);
    setHexField(cell, kNearestEnemyDistance, storedEnemyDistance(distance));
  });
}

}  // namespace vostrel
