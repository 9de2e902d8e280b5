/*
 * Takes a placement from the map click through the posted order to the game state, and back again
 * on a cancel. issuePlacement packs the panel's chosen slot and the clicked hex into an order
 * body; executePlacement writes the slot state, its target and the hex mark, and
 * executeCancelPlacement reverses those three. They have to stay in step, since the cancel finds
 * the hex to free through the stored target. Each stage checks the body's range first.
 */
#include "rules/placements/placement_orders.h"

#include "data/game_database.h"
#include "rules/map/hex_state/country_sides.h"
#include "rules/map/map_view_services.h"
#include "rules/orders/order_codes.h"
#include "rules/orders/order_pipeline.h"
#include "rules/orders/replay/replay_state.h"
#include "rules/orders/undo/placement_undo.h"
#include "rules/orders/undo/undo_snapshot.h"
#include "rules/placements/air_strike.h"
#include "rules/placements/interdiction_zones.h"
#include "rules/placements/placement_panel.h"
#include "rules/placements/placement_targets.h"
#include "rules/records/order_body_codec.h"

namespace vostrel {

namespace {

// Indexes the country's table without a bounds check, so the body must have passed
// isPlacementBodyInRange; the same goes for slotTarget.
int16_t& slotState(CountryRecord& country, const PlacementOrderBody& body) {
  return country.assetSlots[static_cast<size_t>(body.placementKind)][static_cast<size_t>(body.assetSlot)];
}

AssetTarget& slotTarget(CountryRecord& country, const PlacementOrderBody& body) {
  return country.assetTargets[static_cast<size_t>(body.placementKind)][static_cast<size_t>(body.assetSlot)];
}

void setPlacementMarkAt(int column, int row, bool marked) {
  if (HexCell* cell = hexAt(gameDatabase().hexMap, column, row)) setHexField(*cell, kPlacementMark, marked ? 1 : 0);
}

void redrawPanelAndMap() {
  mapView().requestPanelRedraw(kPlacementPanelRedraw, kPanelRedrawLevel);
  mapView().requestPanelRedraw(kMapRedrawRequest, kRedrawWholeMap);
}

bool isStrikeKind(int16_t kind) { return kind == kAssetAirStrike1 || kind == kAssetAirStrike2; }

}  // namespace

bool isPlacementBodyInRange(const PlacementOrderBody& body) {
  if (body.assetSlot < 0 || body.assetSlot >= kAssetSlots) return false;
  if (body.placementKind < kAssetGroundInterdiction || body.placementKind > kAssetAirStrike2) return false;
  return countryRecord(body.countryIndex) != nullptr && hexAt(gameDatabase().hexMap, body.column, body.row) != nullptr;
}

void issuePlacement(int16_t col, int16_t row) {
  const PlacementPanelState& panel = placementPanel();
  if (panel.chosenSlot < 0) return;
  const HexCell* cell = hexAt(gameDatabase().hexMap, col, row);
  // The target highlight sits on hexes that markPlacementTargets refused, so a highlighted hex is
  // no valid target; the placement mark means a hex is already used.
  if (cell == nullptr || hexField(*cell, kPlacementMark) != 0 || hexField(*cell, kTargetHighlight) != 0) return;
  const GameState& state = gameState();
  const PlacementOrderBody body{col, row, panel.chosenSlot, state.placementAsset, state.currentCountry};
  if (!isPlacementBodyInRange(body)) return;
  // The old snapshot goes first, and the new one is taken before the order is posted so that it
  // holds the state from before the placement.
  dropUndoSnapshot();
  takePlacementUndoSnapshot(body);
  postOrder(kOrderPlacement, encodeOrderBody(body));
}

void executePlacement(const PlacementOrderBody& body, bool /*isLocal*/, bool recorded) {
  if (!isPlacementBodyInRange(body)) return;
  CountryRecord& country = *countryRecord(body.countryIndex);
  slotState(country, body) = kAssetSlotPlaced;
  slotTarget(country, body) = {body.column, body.row};
  setPlacementMarkAt(body.column, body.row, true);
  // A replay shows the strike through its own recorded fire order, and the
  // zones and panels belong to the live game.
  if (playbackState() == kReplayPlaying) return;

  if (recorded) mapView().centreViewOn(body.column, body.row, false, false);
  endPlacementMode();
  // Runs after the slot and target are written, so the rebuilt area can take the new placement
  // into account.
  rebuildInterdictionArea();
  if (isStrikeKind(body.placementKind)) executeAirStrike(body.column, body.row, body.placementKind);
  redrawPanelAndMap();
  PlacementPanelState& panel = placementPanel();
  // With no slot chosen, issuePlacement ignores further map clicks until the panel sets another
  // one.
  panel.chosenSlot = -1;
  panel.chosenKind = -1;
}

void executeCancelPlacement(const PlacementOrderBody& body) {
  if (!isPlacementBodyInRange(body)) return;
  CountryRecord& country = *countryRecord(body.countryIndex);
  slotState(country, body) = kAssetSlotAvailable;
  AssetTarget& target = slotTarget(country, body);
  // A slot never placed has no hex to free.
  if (target != AssetTarget{}) setPlacementMarkAt(target.column, target.row, false);
  // Must follow the unmarking, because target refers to the stored entry itself. Once it is empty,
  // a second cancel of the same slot unmarks nothing.
  target = {};
  rebuildInterdictionArea();
  dropUndoSnapshot();
  redrawPanelAndMap();
}

}  // namespace vostrel
