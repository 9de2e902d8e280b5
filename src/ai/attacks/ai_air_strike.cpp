/*
 * Places an air strike in support of the attack held in the shared attack state: the target hex
 * and the attacking country come from there. A free slot is found first, then the placement marks
 * go on the map, then the aim point is settled, for a spreading strike by comparing the occupied
 * hexes around the target with those around its neighbours. The result leaves as a placement
 * order.
 */
#include "ai/attacks/support_fire.h"

#include "ai/attacks/unit_action.h"
#include "data/game_database.h"
#include "rules/map/geometry/active_map_geometry.h"
#include "rules/map/hex_state/country_sides.h"
#include "rules/orders/order_codes.h"
#include "rules/orders/order_pipeline.h"
#include "rules/placements/placement_targets.h"
#include "rules/records/order_bodies.h"
#include "rules/records/order_body_codec.h"

namespace vostrel {

namespace {

struct StrikeHex {
  int column = 0;
  int row = 0;
};

// Occupied hexes around a hex, by whose they are.
struct StrikeNeighbours {
  int own = 0;
  int enemy = 0;
};

// A neighbour that counts: on the map, with terrain and a controlling side.
const HexCell* strikeNeighbourCell(const NeighbourHex& neighbour) {
  const HexCell* cell = hexAt(gameDatabase().hexMap, neighbour.column, neighbour.row);
  if (cell == nullptr || hexField(*cell, kTerrain) == 0 || hexField(*cell, kControl) == 0) return nullptr;
  return cell;
}

// The hex itself is not counted, only its neighbours; an empty neighbour adds to neither side.
StrikeNeighbours countOccupiedAround(int column, int row) {
  StrikeNeighbours count;
  NeighbourList neighbours;
  listNeighbourHexes(column, row, neighbours);
  for (const NeighbourHex& neighbour : neighbours) {
    if (strikeNeighbourCell(neighbour) == nullptr) continue;
    int16_t own = 0;
    if (hexOccupantSide(neighbour.column, neighbour.row, own) == 0) continue;
    ++(own != 0 ? count.own : count.enemy);
  }
  return count;
}

// A hex off the map reads as highlighted, so callers refuse it with the same test.
bool carriesTargetHighlight(int column, int row) {
  const HexCell* cell = hexAt(gameDatabase().hexMap, column, row);
  return cell == nullptr || hexField(*cell, kTargetHighlight) != 0;
}

// A strike that may spread goes to the enemy hex next to the target with the
// most enemy hexes around it and none of the side's own, when that hits more
// than the target would; it is not placed where it would hit as many own
// hexes as enemy ones. False: no strike.
bool spreadStrike(StrikeHex& strike) {
  StrikeNeighbours here = countOccupiedAround(strike.column, strike.row);
  NeighbourList neighbours;
  listNeighbourHexes(strike.column, strike.row, neighbours);
  StrikeHex candidate;
  StrikeNeighbours best;
  bool found = false;
  for (const NeighbourHex& neighbour : neighbours) {
    if (strikeNeighbourCell(neighbour) == nullptr) continue;
    int16_t own = 0;
    if (hexOccupantSide(neighbour.column, neighbour.row, own) == 0 || own != 0) continue;
    if (carriesTargetHighlight(neighbour.column, neighbour.row)) continue;
    const StrikeNeighbours around = countOccupiedAround(neighbour.column, neighbour.row);
    // The enemy count must beat the best so far, which starts at 0: a candidate needs at least one
    // enemy neighbour, and on a tie the earlier one stays.
    if (around.own == 0 && around.enemy > best.enemy) {
      candidate = {neighbour.column, neighbour.row};
      best = around;
      found = true;
    }
  }
  // Own hexes around the target weigh double. With 3 enemy and 1 own there, the target scores 1,
  // so a neighbour with 2 enemy hexes takes the strike; with 3 enemy and no own, it would need 4.
  if (found && best.enemy > here.enemy - 2 * here.own) {
    strike = candidate;
    here = best;
  }
  // A tie refuses the strike, 0 against 0 included.
  return here.own < here.enemy;
}

// The allowance caps the slots already placed, wherever they lie. With only slot 0 placed, an
// allowance of 1 gives -1 and an allowance of 2 gives slot 1.
int freeStrikeSlot(const CountryRecord& country, int16_t kind, int16_t available) {
  const auto& slots = country.assetSlots[static_cast<size_t>(kind)];
  int used = 0;
  int free = -1;
  for (size_t slot = 0; slot < slots.size(); ++slot) {
    if (slots[slot] == kAssetSlotPlaced) {
      ++used;
    } else if (free == -1) {
      free = static_cast<int>(slot);
    }
  }
  return used >= available ? -1 : free;
}

uint8_t strikeSpread(const CountryRecord& country, int16_t kind) {
  return kind == kAssetAirStrike1 ? country.airStrike1Radius : country.airStrike2Radius;
}

}  // namespace

// A strong point decides before any unit, then the first filled unit slot. An empty hex also
// leaves isOwn at 0, so the return value must be tested before isOwn is read as enemy.
int16_t hexOccupantSide(int column, int row, int16_t& isOwn) {
  isOwn = 0;
  const HexCell* cell = hexAt(gameDatabase().hexMap, column, row);
  if (cell == nullptr) return 0;
  const int side = gameState().sideToMove;
  if (const StrongPointRecord* point = recordAt(gameDatabase().strongPoints, strongPoint(*cell))) {
    isOwn = point->side == side ? 1 : 0;
    return 1;
  }
  for (int slot = 0; slot < kUnitSlotCount; ++slot) {
    if (const UnitRecord* unit = unitRecordAt(unitSlot(*cell, slot))) {
      isOwn = unit->side == side ? 1 : 0;
      return 1;
    }
  }
  return 0;
}

int16_t placeAiAirStrike(int16_t available, int16_t kind) {
  if (kind != kAssetAirStrike1 && kind != kAssetAirStrike2) return 0;
  const AiAttackState& state = aiAttackState();
  const CountryRecord* country = countryRecord(state.attackingCountry);
  if (available == 0 || country == nullptr) return 0;
  const int slot = freeStrikeSlot(*country, kind, available);
  if (slot < 0) return 0;
  // Must come before the highlight tests below, which read these marks, and after the early
  // returns, which leave the map unmarked.
  markPlacementTargets(kind, true);
  StrikeHex strike{state.entry.targetColumn, state.entry.targetRow};
  // spreadStrike may move the strike, so the highlight test comes second and checks the final hex.
  if ((strikeSpread(*country, kind) != 0 && !spreadStrike(strike)) ||
      carriesTargetHighlight(strike.column, strike.row)) {
    // The placement marks are taken off the map again.
    markTargetHex(-1, -1);
    return 0;
  }
  const PlacementOrderBody body{static_cast<int16_t>(strike.column), static_cast<int16_t>(strike.row),
                                static_cast<int16_t>(slot), kind, state.attackingCountry};
  postOrder(kOrderPlacement, encodeOrderBody(body));
  return 1;
}

}  // namespace vostrel
