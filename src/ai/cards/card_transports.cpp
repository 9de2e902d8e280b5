#include "ai/cards/card_transports.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "ai/ai_work_marks.h"
#include "ai/cards/card_state.h"
#include "ai/cards/card_steps.h"
#include "ai/moves/area_queries.h"
#include "data/game_database.h"
#include "data/records/ai/ai_operation_record.h"
#include "rules/dice.h"
#include "rules/map/movement/move_search.h"
#include "rules/map/queries/map_queries_units.h"
#include "rules/map/selection/stack_selection_actions.h"
#include "rules/units/lookups/unit_lane.h"
#include "rules/units/orders/landing_orders.h"
#include "rules/units/orders/transport_boarding.h"
#include "rules/units/orders/unit_transport.h"

namespace vostrel {

namespace {

// `attackingUnitsRule`: which unit types the card carries.
constexpr uint8_t kCardTransportAnyType = 0;
constexpr uint8_t kCardTransportSupport = 1;
constexpr uint8_t kCardTransportArtillery = 2;
constexpr uint8_t kCardTransportLastCombatRule = 5;

// A unit the transport may carry can board it where it stands now.
constexpr int kCardTransportMayBoard = 2;

// Reach costs of the movement search count from this at the start hex.
constexpr int kCardTransportStartCost = 10;

bool cardTransportTakesType(uint8_t unitType, uint8_t rule) {
  if (rule == kCardTransportAnyType) return true;
  if (rule == kCardTransportSupport) return unitType == kUnitTypeSupport;
  if (rule == kCardTransportArtillery) return unitType == kUnitTypeArtillery;
  return rule <= kCardTransportLastCombatRule && unitType == kUnitTypeCombat;
}

bool cardTransportMayCarry(int unit, uint8_t mode) {
  const UnitRecord* record = unitRecordAt(unit);
  if (record == nullptr) return false;
  switch (mode) {
    case kCardCarryOnFoot:
      return true;
    case kCardCarryByTrucks:
    case kCardCarryByTrains:
    case kCardCarryByShips:
      return unitTransportStatus(unit, mode, false, false) == kCardTransportMayBoard;
    case kCardCarryTruckEnabled:
    case kCardCarryTrainEnabled:
    case kCardCarryShipEnabled:
      // Only the unit's transport classes count, not where it stands.
      return unitTransportStatus(unit, mode - (kCardCarryTruckEnabled - kCardCarryByTrucks), false, false) != 0;
    default:
      return false;
  }
}

bool isCardTransportCandidate(int unit, const AiOperationRecord& card) {
  const UnitRecord* record = unitRecordAt(unit);
  if (record == nullptr || record->side != gameState().sideToMove) return false;
  const int16_t country = aiCardState().cardCountry;
  if (country != kWholeSide && record->country != country) return false;
  // A unit done for the turn is out of every later card.
  if (record->cardTransportable == 0 || isDoneForTheTurn(unit)) return false;
  return cardTransportTakesType(record->unitType, card.attackingUnitsRule) &&
         cardTransportMayCarry(unit, card.transportMode);
}

int32_t cardTransportStrength(const UnitRecord& record) {
  const size_t top = record.topStepIndex;
  if (top >= record.stepAttack.size() || top >= record.stepDefence.size()) return 0;
  return 4 * static_cast<int32_t>(top) + record.stepAttack[top] + record.stepDefence[top];
}

// The strongest candidate on the area's ordinary hexes, slots from the top of
// each stack down; the first of equals. -1 when there is none.
int cardTransportPick(const AiOperationRecord& card) {
  int best = kNoCardUnit;
  int32_t bestStrength = 0;
  for (const AiAreaHex& hex : card.areaHexes) {
    if ((hex.flags & kKeyDefensiveHex) != 0) continue;
    const HexCell* cell = hexAt(gameDatabase().hexMap, hex.column, hex.row);
    if (cell == nullptr) continue;
    for (int slot = kUnitSlotCount - 1; slot >= 0; --slot) {
      const int unit = unitSlot(*cell, slot);
      if (!isCardTransportCandidate(unit, card)) continue;
      const int32_t strength = cardTransportStrength(*unitRecordAt(unit));
      if (best == kNoCardUnit || strength > bestStrength) {
        best = unit;
        bestStrength = strength;
      }
    }
  }
  return best;
}

// Room is asked for the carried unit's own country: the current country is
// whichever the last mover or strike of the turn left behind, and minor
// countries do not share hexes.
bool cardKeyHexHasRoom(const AiAreaHex& hex, const UnitRecord& carried) {
  return (hex.flags & kKeyDefensiveHex) != 0 && hexHasRoomForCountry(carried.country, hex.column, hex.row, nullptr);
}

bool cardKeyHexReachable(const UnitRecord& record, const AiAreaHex& hex) {
  const int pathCost = pathCostAt(hex.column, hex.row);
  return pathCost != 0 && pathCost - kCardTransportStartCost <= unitOperationPoints(record);
}

// The reachable key hexes with room, in area order.
std::vector<const AiAreaHex*> cardTransportDestinations(const UnitRecord& record, const AiOperationRecord& card) {
  std::vector<const AiAreaHex*> destinations;
  for (const AiAreaHex& hex : card.areaHexes) {
    if (cardKeyHexHasRoom(hex, record) && cardKeyHexReachable(record, hex)) destinations.push_back(&hex);
  }
  return destinations;
}

void boardCardTransport(int unit, uint8_t mode) {
  if (mode != kCardCarryByTrucks && mode != kCardCarryByTrains && mode != kCardCarryByShips) return;
  issueLoadTransport(static_cast<int16_t>(unit), mode);
  if (mode != kCardCarryByShips) return;
  UnitRecord* record = unitRecordAt(unit);
  if (record == nullptr) return;
  // Put to sea on the lane it stands on, before it moves.
  record->atSea = 1;
  const int lane = unitTerrainFeatureCode(unit, nullptr);
  if (lane >= 0 && lane < kLaneCount) record->shipLane = static_cast<uint8_t>(lane);
}

// The unit carried in the last step comes ashore where its move ended.
void landCardUnit(const AiOperationRecord* card) {
  AiCardState& state = aiCardState();
  const int unit = state.cardUnit;
  --state.cardActionsLeft;
  if (UnitRecord* record = unitRecordAt(unit)) {
    if (card != nullptr && card->endRule == kCardEndTerminateTurn) aiUnitMarks(unit).cardCommitted = 1;
    record->atSea = 0;
    record->shipLane = 0;
    issueUnitLands(static_cast<int16_t>(unit));
  }
  clearCardTarget();
}

}  // namespace

int16_t stepTransportCard() {
  AiCardState& state = aiCardState();
  const AiOperationRecord* card = currentCardRecord();
  if (state.cardUnit != kNoCardUnit) landCardUnit(card);
  // A mode the designer's tools never write carries nothing.
  if (card == nullptr || card->transportMode > kCardCarryShipEnabled) return 0;
  if (state.cardActionsLeft <= 0) return 0;

  const int unit = cardTransportPick(*card);
  if (unit == kNoCardUnit) return 0;
  bool anyRoom = false;
  for (const AiAreaHex& hex : card->areaHexes) anyRoom = anyRoom || cardKeyHexHasRoom(hex, *unitRecordAt(unit));
  state.cardUnit = static_cast<int16_t>(unit);
  if (!anyRoom) return 0;

  boardCardTransport(unit, card->transportMode);
  searchUnitMoveRange(unit, false, 0, false);
  const std::vector<const AiAreaHex*> destinations = cardTransportDestinations(*unitRecordAt(unit), *card);
  if (destinations.empty()) return 0;
  const int16_t faces = static_cast<int16_t>(std::min<size_t>(destinations.size(), INT16_MAX));
  const int16_t roll = rollDice(1, faces, 0);
  const AiAreaHex& target = *destinations[static_cast<size_t>(std::clamp<int16_t>(roll, 1, faces) - 1)];
  state.cardTargetColumn = target.column;
  state.cardTargetRow = target.row;
  selectUnitForMove(unit, target.column, target.row);
  return 1;
}

}  // namespace vostrel
