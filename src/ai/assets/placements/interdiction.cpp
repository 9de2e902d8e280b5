/*
 * Spends a country's air and ground interdiction allowances of the turn on the hexes that score
 * best. An operation's requests are turned into one allocation call per request and country, while
 * a call with country -1 fills the acting country's open slots of both kinds. For each slot the
 * valid targets are marked on the map, the marked hexes are scored by what lies within the radius,
 * and the winner is placed. The scoring reads those marks, so it must follow the marking for the
 * same kind.
 */
#include "ai/assets/placements/interdiction.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "ai/phases/phase_state.h"
#include "data/game_database.h"
#include "data/records/ai/ai_operation_record.h"
#include "data/records/forces/country_record.h"
#include "data/records/record_constants.h"
#include "rules/map/geometry/hex_geometry.h"
#include "rules/map/geometry/hex_map_passes.h"
#include "rules/map/geometry/play_area_passes.h"
#include "rules/map/hex_state/country_sides.h"
#include "rules/placements/placement_orders.h"
#include "rules/placements/placement_targets.h"
#include "rules/records/order_bodies.h"
#include "rules/units/values/country_weather_value.h"

namespace vostrel {

namespace {

// An aim hex pulls candidates up to 10 hexes away, 100 a hex nearer.
constexpr int kInterdictAimReach = 11;
// Subtracting the distance from 10 makes the pull fade to exactly 0 at the last hex inside the
// reach.
constexpr int kInterdictAimBase = 10;
constexpr int kInterdictAimPerHex = 100;

// Points for what a hex contains. They are small beside the 100 points that one hex of nearness to
// an aim hex is worth.
constexpr int kInterdictRoadValue = 2;
constexpr int kInterdictRailwayValue = 1;
constexpr int kInterdictObjectiveValue = 2;
constexpr int kInterdictHqValue = 2;
constexpr int kInterdictUnitValue = 1;
constexpr int kInterdictBridgeValue = 1;

constexpr int kInterdictSlotRounds = 2 * kAssetSlots;  // the air slots, then the ground slots

// The turn's allowances of a country; none outside its turn table.
struct InterdictAllowance {
  int air = 0;
  int ground = 0;
};

// Both entries are looked up for the current turn, so the allowance can change from turn to turn.
InterdictAllowance interdictAllowanceOf(const CountryRecord& country) {
  const int turn = gameState().turn;
  return {countryTurnEntry(country, turn, kTurnEntryAirInterdiction),
          countryTurnEntry(country, turn, kTurnEntryGroundInterdiction)};
}

// Counts the slots in the placed state; the asset kind is itself the index into the country's slot
// table.
int placedInterdictSlots(const CountryRecord& country, int16_t kind) {
  const auto& slots = country.assetSlots[static_cast<size_t>(kind)];
  return static_cast<int>(std::count(slots.begin(), slots.end(), kAssetSlotPlaced));
}

// Calls visit(cell) on the hexes within `radius` of the centre, inside the
// play area, that have terrain and a holder and are not excluded from the search.
template <typename Visit>
void forEachInterdictHexWithin(int column, int row, int radius, Visit&& visit) {
  // The box also takes in corner hexes farther off than the radius, which the distance test below
  // drops.
  const HexBox box = playAreaBoxAround(column, row, radius);
  HexMap& map = gameDatabase().hexMap;
  for (int hexColumn = box.firstColumn; hexColumn <= box.lastColumn; ++hexColumn) {
    for (int hexRow = box.firstRow; hexRow <= box.lastRow; ++hexRow) {
      HexCell* cell = hexAt(map, hexColumn, hexRow);
      if (cell == nullptr || !hasTerrainAndSide(*cell) || hexField(*cell, kRouteExcluded) != 0) continue;
      if (hexDistance(static_cast<int16_t>(column), static_cast<int16_t>(row), static_cast<int16_t>(hexColumn),
                      static_cast<int16_t>(hexRow)) > radius) {
        continue;
      }
      visit(*cell);
    }
  }
}

// The test for 0 matters when there is no opposing side: without it, hexes whose control field is
// 0 would count as enemy-held.
bool isHeldByInterdictEnemy(const HexCell& cell) {
  const int enemy = opposingSide(gameState().sideToMove);
  return enemy != 0 && hexField(cell, kControl) == enemy;
}

// Zones of both kinds count, so an air placement also keeps clear of the side's ground zones and
// the other way round.
bool hasOwnInterdictZone(const HexCell& cell) {
  switch (gameState().sideToMove) {
    case kControlSide1: return hexField(cell, kInterdictZoneGroundS1) != 0 || hexField(cell, kInterdictZoneAirS1) != 0;
    case kControlSide2: return hexField(cell, kInterdictZoneGroundS2) != 0 || hexField(cell, kInterdictZoneAirS2) != 0;
    default: return false;
  }
}

// What cutting one enemy hex off is worth: its roads, railway, objective,
// the enemy units in it and the bridges on its sides.
int interdictHexWorth(const HexCell& cell) {
  // A hex with a minor and a major road, a railway, one enemy headquarters and two bridges scores
  // 2 + 1 + 2 + 1 = 6: roads count once however many there are, and so do bridges.
  int worth = 0;
  if (hexField(cell, kLesserRoad) != 0 || hexField(cell, kMinorRoad) != 0 || hexField(cell, kMajorRoad) != 0) {
    worth += kInterdictRoadValue;
  }
  if (hexField(cell, kRailroad) != 0) worth += kInterdictRailwayValue;
  if (hexField(cell, kPlaceMarker) != 0) worth += kInterdictObjectiveValue;
  const int side = gameState().sideToMove;
  for (int slot = 0; slot < kUnitSlotCount; ++slot) {
    const UnitRecord* unit = recordAt(gameDatabase().units, unitSlot(cell, slot));
    if (unit == nullptr || unit->side == side) continue;
    worth += unit->unitType == kUnitTypeHeadquarters ? kInterdictHqValue : kInterdictUnitValue;
  }
  for (int direction = 0; direction < kHexsideCount; ++direction) {
    if ((hexsideBits(cell, direction) & kBridge) != 0) {
      worth += kInterdictBridgeValue;
      // One bridge is enough; further bridged sides add nothing.
      break;
    }
  }
  return worth;
}

// Covers the whole map, not just the play area, and does not write the valid-target mark that the
// scan reads next.
void clearPlacementExclusions() {
  for (auto& column : gameDatabase().hexMap) {
    for (HexCell& cell : column) setHexField(cell, kTargetHighlight, 0);
  }
}

// The starting value of -1 lies below a score of 0, so a hex worth nothing can still be chosen and
// a value left at -1 means that no hex qualified.
struct InterdictChoice {
  int value = -1;
  int column = -1;
  int row = -1;
};

InterdictChoice bestInterdictHex(int radius, int16_t aimColumn, int16_t aimRow) {
  InterdictChoice best;
  forEachPlayAreaHex([&](int column, int row, HexCell& cell) {
    // Column 0 and row 0 name no hex for a placement: such a hex winning the
    // scan would end the country's placements on an otherwise open map.
    if (column <= 0 || row <= 0 || hexField(cell, kValidTargetMark) == 0) return;
    const auto hexColumn = static_cast<int16_t>(column);
    const auto hexRow = static_cast<int16_t>(row);
    const auto reach = static_cast<int16_t>(radius);
    // The radius tested is that of the new placement, so a hex is passed over when one of the
    // side's zones lies anywhere within its reach.
    if (isClearOfOwnInterdiction(hexColumn, hexRow, reach) != 1) return;
    const int value = interdictionValue(hexColumn, hexRow, reach, aimColumn, aimRow);
    // The comparison is strict, so among equal scores the hex scanned first stays.
    if (value > best.value) best = {value, column, row};
  });
  return best;
}

// The countries a card's selection names: 0 every country of the side to
// move, n its n-th, all of them when it has no n-th.
std::vector<int16_t> selectedInterdictCountries(uint8_t selection) {
  std::vector<int16_t> countries;
  for (int16_t country = 0; country < kCountryCount; ++country) {
    // Countries without a side are left out even if the side to move were 0. The list runs in
    // ascending country index, which is what the n-th country counts by.
    if (countrySide(country) != 0 && countrySide(country) == gameState().sideToMove) countries.push_back(country);
  }
  // With three countries, a selection of 2 gives the second, while 5 gives all three.
  if (selection != 0 && selection <= countries.size()) return {countries[selection - 1u]};
  return countries;
}

// A 0 in either coordinate means that the request was left blank.
bool isInterdictRequestMade(const InterdictionRequest& request) { return request[0] != 0 && request[1] != 0; }

}  // namespace

// A named country gets at most one placement, of the kind asked for; -1 stands for the acting
// country, which goes through its open slots of both kinds. The aim hex steers the scoring without
// binding it: the placement may land elsewhere.
void allocateInterdiction(int16_t country, bool isAir, int16_t aimColumn, int16_t aimRow) {
  const bool explicitCountry = country != -1;
  const int16_t placer = explicitCountry ? country : aiPhaseState().actingCountry;
  const CountryRecord* record = countryRecord(placer);
  if (record == nullptr) return;
  InterdictAllowance allowance = interdictAllowanceOf(*record);
  const int placedAir = allowance.air != 0 ? placedInterdictSlots(*record, kAssetAirInterdiction) : 0;
  const int placedGround = allowance.ground != 0 ? placedInterdictSlots(*record, kAssetGroundInterdiction) : 0;
  // Zeroing the other kind's allowance shuts it out: its placed count always reaches 0, so the
  // check below depends on the requested kind alone, and its rounds in the loop are skipped.
  if (explicitCountry) (isAir ? allowance.ground : allowance.air) = 0;
  if (placedAir >= allowance.air && placedGround >= allowance.ground) return;

  const int airRadius = countryValueForWeather(placer);
  const int groundRadius = record->partisanRadius;
  // Set before targets are marked and not restored afterwards.
  gameState().currentCountry = placer;
  // This is the same work mark that the operation-area marking sets, so area marks on enemy-held
  // hexes do not outlast this call.
  forEachPlayAreaHex([](int, int, HexCell& cell) {
    if (isHeldByInterdictEnemy(cell)) setHexField(cell, kAiWorkMark, 0);
  });

  for (int round = 0; round < kInterdictSlotRounds; ++round) {
    const bool air = round < kAssetSlots;
    const int slot = round % kAssetSlots;
    // Takes the placed slots to be the lowest-numbered ones: with an allowance of 3 and 1 placed,
    // slots 1 and 2 are filled.
    if (slot < (air ? placedAir : placedGround) || slot >= (air ? allowance.air : allowance.ground)) continue;
    const int16_t kind = air ? kAssetAirInterdiction : kAssetGroundInterdiction;
    // Targets are marked anew for each slot. A kind without targets skips just this round, so
    // ground slots still get their turn when air has none.
    if (markPlacementTargets(kind, true) == 0) continue;
    clearPlacementExclusions();
    const InterdictChoice best = bestInterdictHex(air ? airRadius : groundRadius, aimColumn, aimRow);
    // Target hexes, but none clear of the side's own zones: the country is done.
    if (best.value < 0) return;
    executePlacement({static_cast<int16_t>(best.column), static_cast<int16_t>(best.row), static_cast<int16_t>(slot),
                      kind, placer},
                     false, false);
    // A request is used up by one placement; a further request counts the placed slots afresh.
    if (explicitCountry) return;
  }
}

void placeOperationInterdiction(int16_t operation) {
  const AiOperationRecord* record = sideOperationRecord(operation);
  if (record == nullptr) return;
  const std::vector<int16_t> countries = selectedInterdictCountries(record->countrySelection);
  // The requests are held by reference into the operation record and served in this order, air
  // before ground.
  const struct {
    const InterdictionRequest& hex;
    bool air;
  } requests[] = {{record->interdictAir1, true}, {record->interdictAir2, true}, {record->interdictGround1, false}};
  for (const auto& request : requests) {
    if (!isInterdictRequestMade(request.hex)) continue;
    for (const int16_t country : countries) {
      // Each country answers the request separately, so one request can bring a placement from
      // each selected country.
      allocateInterdiction(country, request.air, request.hex[0], request.hex[1]);
    }
  }
}

// Adds up the worth of the enemy-held, marked hexes within the radius. The result is meaningful
// only while the target marks of the current kind are on the map.
int16_t interdictionValue(int16_t column, int16_t row, int16_t radius, int16_t aimColumn, int16_t aimRow) {
  const HexCell* centre = hexAt(gameDatabase().hexMap, column, row);
  const bool enemyCentre = centre != nullptr && isHeldByInterdictEnemy(*centre);
  int sum = 0;
  forEachInterdictHexWithin(column, row, radius, [&](const HexCell& cell) {
    if (hexField(cell, kValidTargetMark) == 0 || !isHeldByInterdictEnemy(cell)) return;
    const int worth = interdictHexWorth(cell);
    // Around a centre the enemy does not hold, each hex is halved and rounded down before adding:
    // a worth of 5 gives 2 and a worth of 1 gives 0.
    sum += enemyCentre ? worth : worth / 2;
  });
  // An aim column of 0 means no aim hex, leaving the score to the surroundings alone.
  if (aimColumn != 0) {
    const int distance = hexDistance(column, row, aimColumn, aimRow);
    // On the aim hex itself this adds 1000, at distance 3 it adds 700, and at distance 10 nothing.
    if (distance < kInterdictAimReach) sum += (kInterdictAimBase - distance) * kInterdictAimPerHex;
  }
  return static_cast<int16_t>(sum);
}

// The centre hex is tested too. Hexes outside the play area, without terrain or a holder, or
// excluded from the search are not looked at, so a zone there does not block.
int16_t isClearOfOwnInterdiction(int16_t column, int16_t row, int16_t radius) {
  bool clear = true;
  forEachInterdictHexWithin(column, row, radius, [&](const HexCell& cell) {
    if (hasOwnInterdictZone(cell)) clear = false;
  });
  return clear ? 1 : 0;
}

}  // namespace vostrel
