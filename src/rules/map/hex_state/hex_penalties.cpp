/*
 * Builds for each hex of the play area the penalty that each side exerts there, in two stages. The
 * level sums interdiction and units; the value starts from the level and adds terrain, markers,
 * residue or congestion, strong points and the zones of combat units. Levels must therefore be
 * recomputed before values. Both stages first set every cell, then let the records add to their
 * own and neighbouring hexes. The value stage ends by redrawing the territory fringe.
 */
#include "rules/map/hex_state/hex_penalties.h"

#include <algorithm>
#include <array>

#include "data/game_database.h"
#include "rules/map/geometry/active_map_geometry.h"
#include "rules/map/hex_state/country_sides.h"
#include "rules/map/geometry/hex_map_passes.h"
#include "rules/map/geometry/play_area_passes.h"
#include "rules/map/hex_state/unit_states.h"

namespace vostrel {

namespace {

constexpr int kLevelCap = 15;
constexpr int kValueCap = 99;
constexpr int kFullPenalty = 0;  // index into a side's [full, reduced] penalty pairs
constexpr int kReducedPenalty = 1;
constexpr uint8_t kFortCancelsPenalty = 4;  // opPenaltyBonus
constexpr int kStrongPointHighValue = 10;   // from this top-step value on, a strong point exerts more
constexpr int kStrongPointLowPenalty = 2;
constexpr int kStrongPointHighPenalty = 4;

// Where one side's penalty is kept, and the interdiction bits it reads.
struct SidePenaltyFields {
  HexField level;
  HexField value;
  HexField airInterdict;
  HexField airInterdictReduced;
  HexField groundInterdict;
  HexField groundInterdictReduced;
};

// The initialisers are positional and share one type, so a swapped pair would still compile; keep
// them in the order of the struct's members.
constexpr SidePenaltyFields kSide1Fields{kPenaltyLevelS1,        kPenaltyValueS1,    kAirInterdictS1,
                                         kAirInterdictReducedS1, kGroundInterdictS1, kGroundInterdictReducedS1};
constexpr SidePenaltyFields kSide2Fields{kPenaltyLevelS2,        kPenaltyValueS2,    kAirInterdictS2,
                                         kAirInterdictReducedS2, kGroundInterdictS2, kGroundInterdictReducedS2};
constexpr std::array<int, 2> kSides{kSideAxis, kSideAllied};

// nullptr for a side byte that names neither side: such records exert nothing.
const SidePenaltyFields* penaltyFields(int side) {
  if (side == kSideAxis) return &kSide1Fields;
  if (side == kSideAllied) return &kSide2Fields;
  return nullptr;
}

// The sum is made in int and capped before it is narrowed: 13 + 4 with a cap of 15 stores 15.
// Amounts must not be negative, since a sum below 0 would wrap to a large unsigned number. As
// amounts only add up, the order of the records does not change the result.
void addCapped(HexCell& cell, HexField field, int amount, int cap) {
  setHexField(cell, field, static_cast<uint16_t>(std::min(cap, hexField(cell, field) + amount)));
}

// Only the play area is rebuilt, so an object outside it writes nothing on its own hex.
HexCell* ownHexInPlayArea(int column, int row) {
  if (!containsHex(playRect(activeScenario()), column, row)) return nullptr;
  return hexUnlessUnplaced(column, row);
}

template <typename Visit>
void forEachNeighbourInPlayArea(int column, int row, Visit&& visit) {
  NeighbourList neighbours;
  listNeighbourHexes(column, row, neighbours);
  for (const NeighbourHex& neighbour : neighbours) {
    // A neighbour outside the play area is listed as (-1, -1), which has no cell. The null check
    // also covers a play area that reaches past the map.
    HexCell* cell = hexAt(gameDatabase().hexMap, neighbour.column, neighbour.row);
    if (cell != nullptr) visit(*cell);
  }
}

// A zone of control reaches only the neighbours that are part of the map and held.
void addToNeighbours(int column, int row, HexField field, int amount, int cap) {
  forEachNeighbourInPlayArea(column, row, [&](HexCell& cell) {
    if (hasTerrainAndSide(cell)) addCapped(cell, field, amount, cap);
  });
}

bool exertsPenalty(const UnitRecord& unit) {
  return (unit.column != 0 || unit.row != 0) && unit.onMap != 0 && unit.withdrawn == 0;
}

// ---- Levels ----------------------------------------------------------------------

void addFullOrReduced(HexCell& cell, HexField level, HexField full, HexField reduced,
                      const std::array<uint8_t, 2>& penalty) {
  // Full interdiction wins when both bits are set; the two penalties are never added together.
  if (hexField(cell, full) != 0) {
    addCapped(cell, level, penalty[kFullPenalty], kLevelCap);
  } else if (hexField(cell, reduced) != 0) {
    addCapped(cell, level, penalty[kReducedPenalty], kLevelCap);
  }
}

// Air and ground interdiction are tested separately, so a hex may receive both. The side must be 1
// or 2, because both lookups are dereferenced unchecked. This overwrites the level, so it has to
// run before any unit adds to it.
void resetLevelToInterdiction(HexCell& cell, int side, bool goodAir) {
  const SidePenaltyFields& fields = *penaltyFields(side);
  const SideRecord& rules = *sideRecord(side);
  setHexField(cell, fields.level, 0);
  addFullOrReduced(cell, fields.level, fields.airInterdict, fields.airInterdictReduced,
                   goodAir ? rules.goodAirPenalty : rules.badAirPenalty);
  addFullOrReduced(cell, fields.level, fields.groundInterdict, fields.groundInterdictReduced, rules.groundPenalty);
}

int levelContribution(const UnitRecord& unit) {
  switch (unit.unitType) {
    case kUnitTypeSupport:
    case kUnitTypeArtillery:
    case kUnitTypeHeadquarters: return 1;
    // The step index counts from 0, so a combat unit at index 2 contributes 3.
    case kUnitTypeCombat: return unit.topStepIndex + 1;
    default: return 0;
  }
}

// One dug-in fort unit in any slot is enough for the whole stack. The answer comes from the cell's
// unit slots, so the stacks must be up to date before levels are computed.
bool hexHoldsFort(const HexCell& cell) {
  for (int slot = 0; slot < kUnitSlotCount; ++slot) {
    const UnitRecord* listed = recordAt(gameDatabase().units, unitSlot(cell, slot));
    if (listed != nullptr && listed->entrenchClass == kEntrenchFort) return true;
  }
  return false;
}

// A fort shelters the units in its hex, and so reduces the penalty they exert,
// by what the unit's own country allows.
int reducedByFort(int contribution, const UnitRecord& unit) {
  const CountryRecord* country = countryRecord(unit.country);
  const int bonus = country != nullptr ? country->opPenaltyBonus : 0;
  // A large enough bonus cancels the contribution outright instead of being subtracted: a
  // contribution of 6 becomes 3 with a bonus of 3, but 0 with a bonus of 4.
  if (bonus >= kFortCancelsPenalty) return 0;
  return std::max(0, contribution - bonus);
}

void addUnitLevel(const UnitRecord& unit) {
  const SidePenaltyFields* fields = penaltyFields(unit.side);
  const HexCell* hex = hexUnlessUnplaced(unit.column, unit.row);
  if (fields == nullptr || hex == nullptr || !exertsPenalty(unit)) return;
  int contribution = levelContribution(unit);
  if (hexHoldsFort(*hex)) contribution = reducedByFort(contribution, unit);
  if (contribution == 0) return;
  // A unit outside the play area has no own cell here, yet a combat unit there still reaches
  // neighbours inside. The other contributing types count in their own hex only.
  if (HexCell* own = ownHexInPlayArea(unit.column, unit.row)) addCapped(*own, fields->level, contribution, kLevelCap);
  if (unit.unitType == kUnitTypeCombat) addToNeighbours(unit.column, unit.row, fields->level, contribution, kLevelCap);
}

// ---- Values ----------------------------------------------------------------------

// A minefield or delay detachment adds to its owner's value.
void addMarkerPenalty(HexCell& cell) {
  if (hexField(cell, kMarkerLevel) == 0) return;
  // The marker stores its side as 0 for side 1 and non-zero for side 2, not as a side number.
  const int owner = hexField(cell, kMarkerSide) == 0 ? kSideAxis : kSideAllied;
  int penalty = sideRecord(owner)->minePenalty;
  if (hexField(cell, kMarkerIsDetachment) != 0) {
    const CountryRecord* country = countryRecord(hexField(cell, kMarkerCountry));
    // Replaces the mine penalty set above, so a detachment whose country is unknown adds nothing.
    penalty = country != nullptr ? country->detachPenalty : 0;
  }
  addCapped(cell, penaltyFields(owner)->value, penalty, kValueCap);
}

// Congestion, when there is any, counts instead of residue.
int residueAndCongestionPenalty(const HexCell& cell) {
  const WeatherRecord& weather = gameDatabase().sideRules.weather;
  // The first mark found decides, heavy before light, so marks are not summed.
  if (hexField(cell, kHeavyCongestionMark) != 0) return weather.heavyCongestion;
  if (hexField(cell, kLightCongestionMark) != 0) return weather.lightCongestion;
  if (hexField(cell, kHeavyResidueMark) != 0) return weather.heavyResidue;
  if (hexField(cell, kLightResidueMark) != 0) return weather.lightResidue;
  return 0;
}

// A hex taken this turn counts as enemy ground for both sides until control settles.
void addHexPenalties(HexCell& cell) {
  const uint16_t control = hexField(cell, kControl);
  const TerrainTypeRecord& terrain = gameDatabase().terrainTypes[hexField(cell, kTerrain)];
  // The S1 field holds what side 1 exerts, so ground held by side 1 adds there and ground held by
  // side 2 adds to S2. A hex taken this turn equals neither settled value and passes both tests.
  if (control != kControlSide2) addCapped(cell, kPenaltyValueS1, terrain.enemyControlPenalty2, kValueCap);
  if (control != kControlSide1) addCapped(cell, kPenaltyValueS2, terrain.enemyControlPenalty, kValueCap);
  addMarkerPenalty(cell);
  const int rubble = residueAndCongestionPenalty(cell);
  addCapped(cell, kPenaltyValueS1, rubble, kValueCap);
  addCapped(cell, kPenaltyValueS2, rubble, kValueCap);
}

int strongPointValue(const StrongPointRecord& strongPoint) {
  // A step index past the last step has no defence entry. The resulting 0 still earns the low
  // penalty in addStrongPointValue.
  if (strongPoint.topStepIndex >= kStrongPointSteps) return 0;
  return strongPoint.stepDefence[strongPoint.topStepIndex];
}

void addStrongPointValue(const StrongPointRecord& strongPoint) {
  const SidePenaltyFields* fields = penaltyFields(strongPoint.side);
  if (fields == nullptr || hexUnlessUnplaced(strongPoint.column, strongPoint.row) == nullptr ||
      strongPoint.onMap == 0 || strongPoint.destroyed != 0) {
    return;
  }
  // The penalty has two grades only: a top-step value of 9 gives 2, a value of 10 gives 4.
  const int penalty =
      strongPointValue(strongPoint) < kStrongPointHighValue ? kStrongPointLowPenalty : kStrongPointHighPenalty;
  if (HexCell* own = ownHexInPlayArea(strongPoint.column, strongPoint.row)) {
    addCapped(*own, fields->value, penalty, kValueCap);
  }
  addToNeighbours(strongPoint.column, strongPoint.row, fields->value, penalty, kValueCap);
}

// Follows the unit wherever it stands now; its own hex already has it in the level.
void addCombatUnitZone(const UnitRecord& unit) {
  const SidePenaltyFields* fields = penaltyFields(unit.side);
  if (fields == nullptr || unit.unitType != kUnitTypeCombat || !exertsPenalty(unit)) return;
  // Unlike in addUnitLevel, a fort in the unit's hex does not reduce this amount.
  addToNeighbours(unit.column, unit.row, fields->value, unit.topStepIndex + 1, kValueCap);
}

// ---- Fringe ----------------------------------------------------------------------

const HexField* territoryFringe(uint16_t control) {
  // A hex taken this turn already counts as the taker's territory here, whereas addHexPenalties
  // treats it as belonging to neither side.
  if (control == kControlSide1 || control == kControlTakenBySide1) return &kFringeS1;
  if (control == kControlSide2 || control == kControlTakenBySide2) return &kFringeS2;
  return nullptr;
}

}  // namespace

void recomputeHexPenaltyLevels() {
  // Read once for the whole pass; any condition other than good selects the bad-air penalties.
  const bool goodAir = airCondition(gameState()) == kConditionGood;
  forEachPlayAreaHex([goodAir](int, int, HexCell& cell) {
    for (const int side : kSides) resetLevelToInterdiction(cell, side, goodAir);
  });
  // Must wait until every cell is reset: a unit also writes to neighbours, and a reset reaching
  // them later would wipe its share.
  for (const UnitRecord& unit : gameDatabase().units) addUnitLevel(unit);
}

void recomputeHexPenaltyValues() {
  forEachPlayAreaHex([](int, int, HexCell& cell) {
    // Overwriting with the level discards the previous value, so repeated calls do not pile up.
    // Cells without terrain or a holder keep just the level at this point.
    setHexField(cell, kPenaltyValueS1, hexField(cell, kPenaltyLevelS1));
    setHexField(cell, kPenaltyValueS2, hexField(cell, kPenaltyLevelS2));
    if (hasTerrainAndSide(cell)) addHexPenalties(cell);
  });
  // These add to neighbouring hexes too, so they come after the pass that sets every cell's
  // starting value.
  for (const StrongPointRecord& strongPoint : gameDatabase().strongPoints) addStrongPointValue(strongPoint);
  for (const UnitRecord& unit : gameDatabase().units) addCombatUnitZone(unit);
  markTerritoryFringe(false);
}

// With keepMarks the old marks stay and new ones join them, since marking only ever writes 1. A
// hex where the two territories meet can carry both fringes.
void markTerritoryFringe(bool keepMarks) {
  if (!keepMarks) {
    // Clearing needs its own pass: done in the marking loop, it would erase marks that an earlier
    // hex had just put on its neighbour.
    forEachPlayAreaHex([](int, int, HexCell& cell) {
      setHexField(cell, kFringeS1, 0);
      setHexField(cell, kFringeS2, 0);
    });
  }
  forEachPlayAreaHex([](int column, int row, HexCell& cell) {
    const HexField* fringe = territoryFringe(hexField(cell, kControl));
    if (fringe == nullptr) return;
    setHexField(cell, *fringe, 1);
    forEachNeighbourInPlayArea(column, row, [fringe](HexCell& neighbour) { setHexField(neighbour, *fringe, 1); });
  });
}

}  // namespace vostrel
