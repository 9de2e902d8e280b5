/*
 * Decides which of a side's supply sources operate this turn and sets the flags that tracing and
 * marking read. updateSupplySources activates arrived sources, evaluates them all and then
 * rebuilds the hex index. The turn flags are worked out afresh by each evaluation, while
 * destroyed, activated, dumpTurns and rebuildTurns carry over between turns. A real evaluation
 * uses up countdowns, so it must run once a turn; further ones need preview.
 */
#include "rules/supply/supply_sources.h"

#include "data/game_database.h"
#include "rules/map/queries/map_queries.h"
#include "rules/map/geometry/object_indexes.h"
#include "rules/map/geometry/play_area_passes.h"

namespace vostrel {

namespace {

// The values of whenCaptured. With any other value a captured source does not operate, and no flag
// tells why.
constexpr uint8_t kCapturedStops = 0;
constexpr uint8_t kCapturedDestroyed = 1;
constexpr uint8_t kCapturedOperatesForEnemy = 2;

uint16_t controlOfHex(SourceHex hex) {
  const HexCell* cell = hexAt(gameDatabase().hexMap, hex.column, hex.row);
  return cell == nullptr ? kControlNone : hexField(*cell, kControl);
}

bool hexHasTerrainAndControl(SourceHex hex) {
  const HexCell* cell = hexAt(gameDatabase().hexMap, hex.column, hex.row);
  return cell != nullptr && hasTerrainAndSide(*cell);
}

void clearTurnFlags(SupplySourceRecord& source) {
  source.stoppedCaptured = 0;
  source.stoppedByEnemy = 0;
  source.operatesForEnemy = 0;
  source.dumpInUse = 0;
  source.notYetActive = 0;
  source.operating = 0;
}

// A drop zone waits until it is activated, which activateArrivedSources does not do for it. Other
// sources wait only if they have an arrival turn.
bool isWaitingForActivation(const SupplySourceRecord& source) {
  if (source.activated != 0) return false;
  return source.kind == kSupplyKindDropZone || source.arrivalTurn != 0;
}

// A dump or drop zone on its side's ground works while its countdown lasts;
// once run down it closes for good.
bool keepsDumpWorking(SupplySourceRecord& source, bool preview) {
  // With dumpTurns 2 the dump works for two evaluations, 2 to 1 and 1 to 0, and the third destroys
  // it. In a preview an empty dump does not work either, but stays undestroyed.
  if (source.dumpTurns != 0) {
    source.dumpInUse = 1;
    if (!preview) --source.dumpTurns;
    return true;
  }
  if (!preview) source.destroyed = 1;
  return false;
}

// A source on ground the other side holds.
bool keepsWorkingWhenCaptured(SupplySourceRecord& source, bool preview) {
  switch (source.whenCaptured) {
    case kCapturedStops: source.stoppedCaptured = 1; return false;
    case kCapturedDestroyed:
      if (!preview) source.destroyed = 1;
      return false;
    case kCapturedOperatesForEnemy: source.operatesForEnemy = 1; return true;
    default: return false;
  }
}

void activateArrivedSources(int side) {
  for (SupplySourceRecord& source : gameDatabase().supplySources) {
    if (source.side != side || source.kind == kSupplyKindDropZone || source.arrivalTurn == 0) continue;
    if (source.activated != 0 || gameState().turn < source.arrivalTurn) continue;
    // If another side holds the hex on the arrival turn, the source stays inactive and is tried
    // again at each later update.
    if (controlOfHex(supplySourceHex(source)) == side) source.activated = 1;
  }
}

}  // namespace

SourceHex supplySourceHex(const SupplySourceRecord& source) {
  if (source.kind == kSupplyKindDropZone) return {source.dropColumn, source.dropRow};
  return {source.column, source.row};
}

int evaluateSupplySource(SupplySourceRecord& source, bool preview) {
  if (source.destroyed != 0) return 0;
  // Cleared before any test, so each early return below leaves the source not operating.
  clearTurnFlags(source);
  if (isWaitingForActivation(source)) {
    source.notYetActive = 1;
    return 0;
  }
  const SourceHex hex = supplySourceHex(source);
  bool ok = hexHasTerrainAndControl(hex);
  // An enemyDistance of 0 turns the rule off. With 2, an enemy combat unit at distance 2 stops the
  // source and one at 3 does not.
  if (source.enemyDistance != 0 &&
      distanceToNearestEnemyCombatUnit(hex.column, hex.row, source.side, false, false) <= source.enemyDistance) {
    source.stoppedByEnemy = 1;
    ok = false;
  }
  const uint16_t control = controlOfHex(hex);
  // The call has effects and does not depend on ok, so a dump's countdown also runs in a turn when
  // a near enemy stops it. Testing ok first would change that.
  if (source.kind != kSupplyKindSource && control == source.side && !keepsDumpWorking(source, preview)) ok = false;
  if (control != kControlNone && control != source.side && !keepsWorkingWhenCaptured(source, preview)) ok = false;
  if (ok && source.rebuildTurns != 0) {
    // A source being rebuilt does not operate; bad conditions hold the work up.
    if (!preview && gameState().conditionValue == 0) --source.rebuildTurns;
    return 0;
  }
  if (!ok) return 0;
  source.operating = 1;
  return 1;
}

void updateSupplySources(int side, bool preview) {
  activateArrivedSources(side);
  std::vector<SupplySourceRecord>& sources = gameDatabase().supplySources;
  for (SupplySourceRecord& source : sources) {
    if (source.side == side && source.kind == kSupplyKindSource) evaluateSupplySource(source, preview);
  }
  for (SupplySourceRecord& source : sources) {
    if (source.side == side && source.kind != kSupplyKindSource) evaluateSupplySource(source, preview);
  }
  recomputeHexSupplySourceIndex(false, false);
}

}  // namespace vostrel
