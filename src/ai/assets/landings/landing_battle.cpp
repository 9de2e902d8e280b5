#include "ai/assets/landings/landing_choice.h"

#include <cstddef>

#include "ai/driver/computer_turn_driver.h"
#include "data/game_database.h"
#include "rules/battles/battle_commit.h"
#include "rules/battles/battle_setup.h"
#include "rules/map/geometry/active_map_geometry.h"
#include "rules/map/map_view_services.h"
#include "rules/map/marks/combat_hex_mark.h"
#include "rules/orders/order_pipeline.h"
#include "rules/records/battle_record.h"

namespace vostrel {

namespace {

// With "Not Specified" odds a landing battle needs "2 - 1".
constexpr int kLandingDefaultOdds = 6;

// The odds index the current battle reaches on its table; none when it has
// no attack.
int landingBattleOdds() {
  const BattleRecord& battle = currentBattleRecord(0);
  if (bitsOf(battle.oddsWord, kNoAttack) != 0) return -1;
  const CrtRecord* table = recordAt(gameDatabase().crts, battle.crtNumber - 1);
  const auto level = static_cast<size_t>(bitsOf(battle.oddsWord, kOddsLevel));
  if (table == nullptr || level >= table->columnOdds.size()) return -1;
  return table->columnOdds[level];
}

void markEveryUnitForBattle(uint8_t mark) {
  for (UnitRecord& unit : gameDatabase().units) unit.aiAttackMark = mark;
}

// Sets up the battle against the hex with every unit of the country's side
// that may join; true when its odds are good enough for the operation.
bool landingBattleAcceptable(const UnitRecord& record, const AiOperationRecord& operation, int column, int row) {
  markEveryUnitForBattle(1);
  setupBattleWithOptions(static_cast<int16_t>(column), static_cast<int16_t>(row), record.country, 0, 0, 0);
  markEveryUnitForBattle(0);
  const int odds = landingBattleOdds();
  const int wanted = operation.invasionOdds == 0 ? kLandingDefaultOdds : operation.invasionOdds;
  return odds >= 0 && odds >= wanted;
}

void fightLandingBattle(int column, int row) {
  setExecutingAiOrder();
  resolveBattle(1);
  stopOrPauseAfterBattle();
  markCombatHex(column, row, false);
  mapView().requestPanelRedraw(kMapRedrawRequest, kRedrawDirtyHexes);
}

}  // namespace

void attackFromLandingHex(const UnitRecord& record, const AiOperationRecord& operation) {
  NeighbourList neighbours;
  listNeighbourHexes(record.column, record.row, neighbours);
  for (const NeighbourHex& neighbour : neighbours) {
    const HexCell* cell = usableLandingNeighbour(neighbour.column, neighbour.row);
    const UnitRecord* top = cell != nullptr ? unitRecordAt(topUnit(*cell)) : nullptr;
    if (top == nullptr || top->side == record.side) continue;
    if (!landingBattleAcceptable(record, operation, neighbour.column, neighbour.row)) continue;
    fightLandingBattle(neighbour.column, neighbour.row);
    return;
  }
}

}  // namespace vostrel
