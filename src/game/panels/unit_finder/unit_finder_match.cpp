/*
 * Decides which units the finder lists and under which category. takesPartInFinder filters by
 * country and presence in play; matchesFinderCategory then tests one category and repeats none of
 * those checks, so a caller needs both answers. Neither keeps any state between calls.
 */
#include "game/panels/unit_finder/unit_finder_match.h"

#include "data/game_database.h"
#include "rules/map/geometry/hex_map_passes.h"
#include "rules/map/hex_state/unit_states.h"
#include "rules/map/queries/map_queries_units.h"
#include "rules/map/movement/stack_entrenchment.h"

namespace vostrel {

namespace {

constexpr uint8_t kFieldArtillery = 1;       // artilleryType
constexpr int16_t kFirstSupportKindCategory = 7;
constexpr int16_t kLastSupportKindCategory = 10;

bool isType(const UnitRecord& unit, uint8_t type) { return unit.unitType == type; }

bool firesIndirectlyNow(const UnitRecord& unit) {
  return isType(unit, kUnitTypeArtillery) && unit.ifAttackRating != 0 && unit.canAct == kCanActAndAttack;
}

// A unit already dug in looks for a hedgehog next.
bool mayEntrenchNow(int16_t index, const UnitRecord& unit) {
  // Headquarters are ruled out before either entrenchment rule is asked.
  if (isType(unit, kUnitTypeHeadquarters)) return false;
  const int restriction = unit.entrenchClass != 0 ? hedgehogRestriction(index) : entrenchRestriction(index);
  return restriction == kEntrenchAllowed;
}

// A hex without a terrain type is sea.
bool standsAtSea(const UnitRecord& unit) {
  const HexCell* cell = hexWithColumnAndRow(unit.column, unit.row);
  // A null cell counts as not at sea, although it has no terrain either.
  return cell != nullptr && hexField(*cell, kTerrain) == 0;
}

}  // namespace

bool takesPartInFinder(const UnitRecord& unit, int16_t country) {
  return unit.column != 0 && unit.row != 0 && unit.onMap != 0 && unit.withdrawn == 0 && unit.arrivalTurn == 0 &&
         unit.country == country;
}

// The index goes to the rules queries while the record supplies the fields, so both must describe
// the same unit. Categories overlap: a unit found under 4 is also found under 11, and 12 accepts
// every unit.
bool matchesFinderCategory(int16_t index, const UnitRecord& unit, int16_t category) {
  switch (category) {
    case 1: return canUnitRefit(index);
    case 2: return (isType(unit, kUnitTypeCombat) || isType(unit, kUnitTypeSupport)) && unit.reconBonus != 0;
    case 3: return !isType(unit, kUnitTypeArtillery) && unit.canRepairBridge != 0;
    case 4: return firesIndirectlyNow(unit) && unit.artilleryType == kFieldArtillery;
    case 5: return mayEntrenchNow(index, unit);
    case 6: return standsAtSea(unit);
    case 11: return firesIndirectlyNow(unit);
    case 12: return true;
    default: break;
  }
  if (category >= kFirstSupportKindCategory && category <= kLastSupportKindCategory) {
    // Categories 7 to 10 stand for support actions 1 to 4; category 9, for example, asks for
    // action 9 - 7 + 1 = 3.
    return isType(unit, kUnitTypeSupport) && unit.supportAction == category - kFirstSupportKindCategory + 1;
  }
  return false;
}

}  // namespace vostrel
