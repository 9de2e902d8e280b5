/*
 * Finds a unit's sea lane, from its arrival status if it has one, otherwise by trying the lanes in
 * order against its side or country and its hex.
 */
#include "rules/units/lookups/unit_lane.h"

#include "data/game_database.h"
#include "rules/map/hex_state/unit_states.h"

namespace vostrel {

namespace {

constexpr uint8_t kLaneForSide1 = 1;
constexpr uint8_t kLaneForSide2 = 2;
constexpr uint8_t kFirstCountryLaneRule = 3;
constexpr uint8_t kLastCountryLaneRule = 9;

// Rules 3 to 9 name countries 0 to 6, so rule 5 admits country 2; a rule above 9 admits every
// unit.
bool laneAdmits(uint8_t laneRule, const UnitRecord& unit) {
  if (laneRule == 0) return false;
  if (laneRule == kLaneForSide1) return unit.side == kSideAxis;
  if (laneRule == kLaneForSide2) return unit.side == kSideAllied;
  if (laneRule <= kLastCountryLaneRule) return unit.country == laneRule - kFirstCountryLaneRule;
  return true;
}

}  // namespace

int unitTerrainFeatureCode(int unitIndex, int* laneMovement) {
  const UnitRecord* unit = recordAt(gameDatabase().units, unitIndex);
  if (unit == nullptr) return -1;
  // A status below the first embarked one gives a negative number that need not be -1: status 1
  // gives -4. Callers should therefore test for less than 0.
  if (unit->arrivalStatus != 0) return unit->arrivalStatus - kFirstEmbarkedStatus;
  const HexCell* cell = hexAt(gameDatabase().hexMap, unit->column, unit->row);
  for (int lane = 0; lane < kLaneCount; ++lane) {
    const TerrainTypeRecord& type = gameDatabase().terrainTypes[static_cast<size_t>(kTerrainFirstLane + lane)];
    if (!laneAdmits(type.laneRule, *unit)) continue;
    if (laneMovement != nullptr) *laneMovement = type.moveCostGood[0];
    if (cell != nullptr && hexField(*cell, laneFlagField(lane + 1)) != 0) return lane;
  }
  return -1;
}

}  // namespace vostrel
