/*
 * Puts a unit on trucks, trains or a ship and keeps its country's transport count for the turn in
 * step. issueLoadTransport prepares the undo and posts the order, executeLoadTransport boards the
 * unit and takes one from the count, and undoLoadTransport gives it back. The count is handled
 * outside boardTransport, which changes the unit only.
 */
#include "rules/units/orders/transport_boarding.h"

#include <cstddef>

#include "data/game_database.h"
#include "rules/map/hex_state/country_sides.h"
#include "rules/map/map_view_services.h"
#include "rules/orders/order_codes.h"
#include "rules/orders/undo/unit_order_undo.h"
#include "rules/placements/placement_panel.h"
#include "rules/units/lookups/unit_lane.h"
#include "rules/units/orders/unit_order_issue.h"
#include "rules/units/orders/unit_order_refresh.h"
#include "rules/units/values/unit_readiness.h"
#include "rules/units/orders/unit_transport.h"

namespace vostrel {

namespace {

// Movement of a unit whose country gives its transport none.
constexpr uint8_t kDefaultTransportMovement = 20;

bool isTransportKind(int kind) { return kind >= kTransportByTrucks && kind <= kTransportByShips; }

// The unit goes to sea on the lane it stands on; the lane's movement, 0 when
// it stands on none.
uint8_t embarkOnLane(int unitIndex, UnitRecord& unit) {
  // The unit counts as at sea even when no lane is found; shipLane then keeps its old value, and
  // the returned 0 makes boardTransport fall back to 20.
  const int lane = unitTerrainFeatureCode(unitIndex, nullptr);
  unit.atSea = 1;
  if (lane < 0 || lane >= kLaneCount) return 0;
  unit.shipLane = static_cast<uint8_t>(lane);
  return gameDatabase().terrainTypes[static_cast<size_t>(kTerrainFirstLane + lane)].moveCostGood[0];
}

// The country's count of the transport kind for this turn; none when the
// country or turn names nothing.
uint8_t* turnTransportCount(const UnitRecord& unit, int kind) {
  CountryRecord* country = countryRecord(unit.country);
  const int turn = gameState().turn;
  if (country == nullptr || turn < 0 || turn >= kTurnTableEntries) return nullptr;
  // Kinds 1 to 3 lie side by side in the turn's entries, so trucks use offset 0, trains 1 and
  // ships 2.
  return &country->turnTable[static_cast<size_t>(turn)][kTurnEntryTrucks + static_cast<size_t>(kind - 1)];
}

void useCountryTransport(const UnitRecord& unit, int kind) {
  uint8_t* left = turnTransportCount(unit, kind);
  // Stopping at 0 keeps the unsigned count from wrapping to 255.
  if (left != nullptr && *left > 0) --*left;
}

}  // namespace

void boardTransport(int16_t unitIndex, int16_t kind) {
  UnitRecord* unit = recordAt(gameDatabase().units, unitIndex);
  if (unit == nullptr || !isTransportKind(kind)) return;
  const CountryRecord* country = countryRecord(unit->country);
  uint8_t movement = 0;
  if (kind == kTransportByTrucks && country != nullptr) movement = country->moveRoad;
  if (kind == kTransportByTrains && country != nullptr) movement = country->moveRail;
  if (kind == kTransportByShips) movement = embarkOnLane(unitIndex, *unit);
  if (movement == 0) movement = kDefaultTransportMovement;
  markUnitActed(*unit, 0, false);
  useUnitSupplyPoint(*unit);
  // Written after the two calls above, so the transport's movement stands whatever they do to the
  // points.
  unit->transportMode = static_cast<uint8_t>(kind);
  unit->operationPoints = movement;
  unit->extraOperationPoints = 0;
}

void executeLoadTransport(const UnitOrderBody& body, bool isLocal, bool noCount) {
  UnitRecord* unit = recordAt(gameDatabase().units, body.unitIndex);
  if (unit == nullptr || !isTransportKind(body.transportKind)) return;
  boardTransport(body.unitIndex, body.transportKind);
  if (!noCount) useCountryTransport(*unit, body.transportKind);
  if (!isLocal) return;
  refreshAfterUnitOrder(body, body.unitIndex);
  computePlacementAssets();
  MapViewServices& view = mapView();
  view.requestPanelRedraw(12, 1);
  view.requestPanelRedraw(3, 1);
  view.requestPanelRedraw(13, 2);
  view.requestPanelRedraw(2, 1);
}

void issueLoadTransport(int16_t unit, int16_t kind) {
  auto body = unitOrderBodyAtUnit(unit, kLoadTransportValue);
  if (!body) return;
  body->transportKind = kind;
  // Mark and snapshot must come before the post, which runs the order here at once; a later
  // snapshot would hold the unit already aboard.
  markOnlyOrderUnitForUndo(*body);
  takeLoadTransportUndoSnapshot(*body);
  postUnitOrder(kOrderLoadTransport, *body);
}

void undoLoadTransport(const UnitOrderBody& body) {
  const UnitRecord* unit = recordAt(gameDatabase().units, body.unitIndex);
  if (unit == nullptr || !isTransportKind(body.transportKind)) return;
  // The cap keeps 255 from wrapping to 0. The entry is looked up again from the unit's country and
  // the present turn, so it is the one the order used only while that turn lasts.
  if (uint8_t* left = turnTransportCount(*unit, body.transportKind); left != nullptr && *left < UINT8_MAX) ++*left;
  MapViewServices& view = mapView();
  view.requestPanelRedraw(12, 1);
  view.requestPanelRedraw(3, 1);
  view.requestPanelRedraw(13, 1);
}

}  // namespace vostrel
