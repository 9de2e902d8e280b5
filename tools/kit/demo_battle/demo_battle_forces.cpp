#include <vector>

#include "kit/demo_battle/demo_battle.h"
#include "kit/demo_battle/demo_battle_parts.h"
#include "kit/scenario_pieces.h"
#include "rules/map/hex_state/unit_states.h"

namespace vostrel::kit::demo {

CounterRowKind counterRowKind(CounterRow row) {
  switch (row) {
    case CounterRow::generic: return {0, kMoveClassLeg};
    case CounterRow::headquarters: return {kUnitTypeHeadquarters, kMoveClassWheel};
    case CounterRow::infantry: return {kUnitTypeCombat, kMoveClassLeg};
    case CounterRow::armour: return {kUnitTypeCombat, kMoveClassTrack};
    case CounterRow::motorised: return {kUnitTypeCombat, kMoveClassMech};
    case CounterRow::artillery: return {kUnitTypeArtillery, kMoveClassWheel};
    case CounterRow::support: return {kUnitTypeSupport, kMoveClassWheel};
    case CounterRow::supply: return {kUnitTypeSupply, kMoveClassSupply};
  }
  return {};
}

uint8_t counterBlockOfQuality(uint8_t quality, int variant) {
  if (quality == 3) return 3;
  if (quality == 1) return 4;
  return static_cast<uint8_t>(1 + variant % 2);
}

uint8_t qualityOfCounterBlock(int block) {
  if (block == 3) return 3;
  if (block == 4) return 1;
  return 2;
}

namespace {

// ---- Formations -------------------------------------------------------------------

// The combat steps below which the computer counts a formation worn out, and
// from which on it counts it at its optimum: its own units' steps (direct) and
// those of its country's whole chain of command (total). Optimum lies near
// three fifths of the full strength with every reinforcement in, worn out
// near a third.
struct CohesionSteps {
  int16_t directWornOut;
  int16_t directOptimum;
  int16_t totalWornOut;
  int16_t totalOptimum;
};

struct FormationSpec {
  const char* name;
  uint8_t country;
  uint8_t commandPatch;
  uint8_t superiorPatch;  // the corps of the same country, 0 for none
  CohesionSteps cohesion;
};

// In key order: formation key k is entry k - 1. Full strengths in steps: the
// Varnian divisions 13 each and their corps 2 (28 together), the Ostrelian and
// Kaledian brigades 8, the Westmark divisions 12 and 11 and their corps 2 (25).
const std::vector<FormationSpec>& formationSpecs() {
  static const std::vector<FormationSpec> specs = {
      {"XII Corps", kVarnia, 10, 0, {1, 2, 10, 17}},
      {"7th Grenadier Division", kVarnia, 11, 10, {5, 8, 10, 17}},
      {"3rd Armoured Division", kVarnia, 12, 10, {5, 8, 10, 17}},
      {"Ostrelian Mountain Brigade", kOstrelia, 20, 0, {3, 5, 3, 5}},
      {"II Corps", kWestmark, 30, 0, {1, 2, 9, 15}},
      {"4th Infantry Division", kWestmark, 31, 30, {4, 7, 9, 15}},
      {"9th Armoured Division", kWestmark, 32, 30, {4, 7, 9, 15}},
      {"1st Kaledian Airborne Brigade", kKaledia, 40, 0, {3, 5, 3, 5}}};
  return specs;
}

// ---- Units -------------------------------------------------------------------------

// How the computer places a gun or a support unit: anywhere its rules like,
// a gun only where its side's combat units cover it, or a support unit
// beside the combat units it serves.
enum class Placement : uint8_t { free, needsCombatCover, attachesToCombatUnits };

struct UnitSpec {
  const char* name;
  const char* equipment;
  CounterRow kind;
  uint8_t country;
  uint8_t formationKey;
  uint8_t subFormation;
  uint8_t column;
  uint8_t row;
  // Per step, from the last step a unit keeps to its full strength: the
  // rules read the value of the highest step still present, so a whole unit
  // fights at the last value and each step lost takes it one to the left.
  StepBytes attack;
  StepBytes defence;
  uint8_t quality;
  uint8_t size;
  uint8_t arrivalTurn = 0;
  uint8_t arrivalStatus = 0;
  uint8_t supportAction = 0;
  Placement placement = Placement::free;
};

constexpr CounterRow kHq = CounterRow::headquarters;
constexpr CounterRow kInfantry = CounterRow::infantry;
constexpr CounterRow kArmour = CounterRow::armour;
constexpr CounterRow kMotorised = CounterRow::motorised;
constexpr CounterRow kArtillery = CounterRow::artillery;
constexpr CounterRow kSupport = CounterRow::support;
constexpr CounterRow kSupply = CounterRow::supply;
constexpr uint8_t kPontoons = kSupportActionPontoons;
constexpr uint8_t kAntiAir = 2;
// The Kaledian drop zone; units waiting for the drop stand on it.
constexpr uint8_t kDropColumn = 24;
constexpr uint8_t kDropRow = 19;
constexpr uint8_t kDropTurn = 4;
// Reinforcements that gather at the Western Assembly and wait there until
// their side picks the entry they take.
constexpr uint8_t kToWesternAssembly = kFirstTravelStatus + kDemoAssemblyOma;
constexpr Placement kNeedsCover = Placement::needsCombatCover;
constexpr Placement kAttaches = Placement::attachesToCombatUnits;

const std::vector<UnitSpec>& axisUnits() {
  static const std::vector<UnitSpec> units = {
      {"XII Corps HQ", "Staff Cars", kHq, kVarnia, kAxisCorps, 0, 8, 14, {2}, {3}, 2, 0},
      {"7th Grenadier Div HQ", "Radio Vans", kHq, kVarnia, kAxisInfantryDivision, 0, 13, 17, {1}, {3}, 2, 0},
      {"3rd Armoured Div HQ", "Command Tanks", kHq, kVarnia, kAxisArmouredDivision, 0, 11, 11, {2}, {4}, 3, 0},
      {"Ostrelian Bde HQ", "Mule Train", kHq, kOstrelia, kAxisMountainBrigade, 0, 13, 6, {1}, {2}, 2, 0},
      {"19th Grenadier Regt", "Rifles", kInfantry, kVarnia, kAxisInfantryDivision, 2, 18, 13, {2, 4, 6, 7},
       {3, 5, 7, 8}, 2, 3},
      {"20th Grenadier Regt", "Rifles", kInfantry, kVarnia, kAxisInfantryDivision, 3, 18, 16, {4, 5, 7}, {5, 6, 8},
       2, 3},
      {"21st Grenadier Regt", "Rifles", kInfantry, kVarnia, kAxisInfantryDivision, 4, 17, 20, {3, 5, 6}, {4, 6, 7},
       1, 3},
      {"7th Artillery Regt", "105mm Howitzers", kArtillery, kVarnia, kAxisInfantryDivision, 0, 15, 15, {8}, {2}, 2,
       3},
      // The pioneers stand on the river bank below the main road's bridge, ready to lay a pontoon.
      {"7th Pioneer Bn", "Assault Boats", kSupport, kVarnia, kAxisInfantryDivision, 1, 19, 15, {2}, {3}, 2, 2, 0, 0,
       kPontoons, kAttaches},
      {"6th Armoured Regt", "Medium Tanks", kArmour, kVarnia, kAxisArmouredDivision, 2, 12, 13, {3, 6, 9, 12},
       {4, 6, 8, 10}, 3, 3},
      {"3rd Motor Rifle Regt", "Half-tracks", kMotorised, kVarnia, kAxisArmouredDivision, 3, 13, 15, {4, 6, 8},
       {5, 7, 8}, 2, 3},
      {"3rd Recce Bn", "Armoured Cars", kMotorised, kVarnia, kAxisArmouredDivision, 4, 16, 12, {3, 4}, {3, 4}, 3, 2},
      {"412th Heavy Arty Bn", "150mm Guns", kArtillery, kVarnia, kAxisCorps, 0, 10, 15, {10}, {2}, 2, 2},
      {"XII Corps Supply", "Lorries", kSupply, kVarnia, kAxisCorps, 1, 9, 13, {0}, {1}, 2, 0},
      {"1st Mountain Bn", "Mountain Rifles", kInfantry, kOstrelia, kAxisMountainBrigade, 2, 17, 6, {3, 4, 5},
       {4, 5, 6}, 3, 2},
      {"2nd Mountain Bn", "Mountain Rifles", kInfantry, kOstrelia, kAxisMountainBrigade, 3, 18, 9, {3, 4, 5},
       {4, 5, 6}, 2, 2},
      {"Mountain Arty Bty", "75mm Pack Guns", kArtillery, kOstrelia, kAxisMountainBrigade, 0, 15, 7, {5}, {1}, 2, 1, 0,
       0, 0, kNeedsCover},
      {"Ostrelian Supply", "Wagons", kSupply, kOstrelia, 0, 0, 12, 5, {0}, {1}, 1, 0},
      // Reinforcements.
      {"Ostrelian Motor Bn", "Lorried Rifles", kMotorised, kOstrelia, kAxisMountainBrigade, 4, 10, 1, {4, 5},
       {4, 5}, 2, 2, 2, kArrivalByRoad},
      {"8th Armoured Regt", "Medium Tanks", kArmour, kVarnia, kAxisArmouredDivision, 5, 1, 14, {3, 6, 9, 12},
       {4, 6, 8, 10}, 2, 3, 3, kArrivalByRoad},
      {"22nd Grenadier Regt", "Rifles", kInfantry, kVarnia, kAxisInfantryDivision, 5, 1, 8, {4, 5, 7}, {5, 6, 8}, 2,
       3, 5, kArrivalByRail},
      {"Corps Bridging Col", "Pontoons", kSupport, kVarnia, kAxisCorps, 1, 1, 14, {1}, {2}, 2, 2, 7, kArrivalByRoad,
       kPontoons},
      // The assault guns gather at the Western Assembly first.
      {"88th Assault Gun Bn", "Assault Guns", kArmour, kVarnia, kAxisCorps, 2, 0, 0, {6, 8}, {5, 7}, 3, 2, 11,
       kToWesternAssembly}};
  return units;
}

const std::vector<UnitSpec>& alliedUnits() {
  static const std::vector<UnitSpec> units = {
      {"II Corps HQ", "Radio Trucks", kHq, kWestmark, kAlliedCorps, 0, 32, 14, {2}, {3}, 2, 0},
      {"4th Infantry Div HQ", "Jeeps", kHq, kWestmark, kAlliedInfantryDivision, 0, 26, 15, {1}, {3}, 2, 0},
      {"9th Armoured Div HQ", "Command Half-tracks", kHq, kWestmark, kAlliedArmouredDivision, 0, 33, 10, {2}, {4}, 2,
       0},
      {"12th Infantry Regt", "Rifles", kInfantry, kWestmark, kAlliedInfantryDivision, 2, 21, 13, {4, 5, 6},
       {5, 7, 8}, 2, 3},
      {"14th Infantry Regt", "Rifles", kInfantry, kWestmark, kAlliedInfantryDivision, 3, 21, 18, {3, 5, 6},
       {4, 6, 7}, 2, 3},
      {"16th Infantry Regt", "Rifles", kInfantry, kWestmark, kAlliedInfantryDivision, 4, 22, 9, {3, 4, 6},
       {4, 5, 7}, 1, 3},
      {"4th Field Arty Regt", "25-pdr Guns", kArtillery, kWestmark, kAlliedInfantryDivision, 0, 25, 14, {8}, {2}, 2,
       3, 0, 0, 0, kNeedsCover},
      {"4th Engineer Bn", "Bridging Trucks", kSupport, kWestmark, kAlliedInfantryDivision, 1, 23, 16, {2}, {3}, 2, 2,
       0, 0, kPontoons, kAttaches},
      {"31st Tank Regt", "Cruiser Tanks", kArmour, kWestmark, kAlliedArmouredDivision, 2, 28, 12, {3, 5, 8, 10},
       {3, 5, 7, 9}, 2, 3},
      {"9th Armoured Inf Bn", "Half-tracks", kMotorised, kWestmark, kAlliedArmouredDivision, 3, 29, 15, {3, 5, 6},
       {4, 5, 7}, 2, 2},
      {"155th Medium Arty", "5.5-in Guns", kArtillery, kWestmark, kAlliedCorps, 0, 27, 10, {10}, {2}, 2, 2},
      {"II Corps AA Bn", "Bofors Guns", kSupport, kWestmark, kAlliedCorps, 1, 24, 14, {1}, {3}, 2, 2, 0, 0, kAntiAir},
      {"II Corps Supply", "Lorries", kSupply, kWestmark, kAlliedCorps, 1, 31, 13, {0}, {1}, 2, 0},
      {"Kaledian Recce Sqn", "Jeeps", kMotorised, kKaledia, kAlliedAirborneBrigade, 4, 24, 20, {2, 3}, {2, 3}, 2, 1},
      // Reinforcements, by road and by air.
      {"32nd Tank Regt", "Cruiser Tanks", kArmour, kWestmark, kAlliedArmouredDivision, 4, 38, 14, {3, 5, 8, 10},
       {3, 5, 7, 9}, 3, 3, 4, kArrivalByRoad},
      {"18th Infantry Regt", "Rifles", kInfantry, kWestmark, kAlliedInfantryDivision, 5, 38, 22, {4, 5, 6},
       {5, 6, 7}, 2, 3, 6, kArrivalByRoad},
      {"Westmark Rangers", "Carbines", kMotorised, kWestmark, kAlliedCorps, 2, 38, 14, {4, 5}, {4, 5}, 3, 2, 12,
       kArrivalByRoad},
      {"Kaledian Airborne HQ", "Gliders", kHq, kKaledia, kAlliedAirborneBrigade, 0, kDropColumn, kDropRow, {1}, {2},
       3, 0, kDropTurn, kArrivalByAirDrop},
      {"1st Parachute Bn", "Sten Guns", kInfantry, kKaledia, kAlliedAirborneBrigade, 2, kDropColumn, kDropRow,
       {3, 5, 6}, {3, 5, 6}, 3, 2, kDropTurn, kArrivalByAirDrop},
      {"2nd Parachute Bn", "Sten Guns", kInfantry, kKaledia, kAlliedAirborneBrigade, 3, kDropColumn, kDropRow,
       {3, 5, 6}, {3, 5, 6}, 3, 2, kDropTurn, kArrivalByAirDrop},
      {"Airborne Pack Guns", "75mm Pack Howitzers", kArtillery, kKaledia, kAlliedAirborneBrigade, 0, kDropColumn,
       kDropRow, {4}, {1}, 3, 1, kDropTurn, kArrivalByAirDrop},
      {"Kaledian Supply Drop", "Containers", kSupply, kKaledia, kAlliedAirborneBrigade, 1, kDropColumn, kDropRow,
       {0}, {1}, 2, 0, kDropTurn, kArrivalByAirDrop}};
  return units;
}

// Each strong point holds a unit fixed in it on its release hex; without one
// the side's first turn would find the strong point ungarrisoned and
// destroy it. They come last so that the field units keep their indexes.

const std::vector<UnitSpec>& strongPointGarrisons() {
  static const std::vector<UnitSpec> units = {
      {"Blockhouse Guard", "Rifles", kInfantry, kVarnia, 0, 0, 18, kDemoRailwayRow, {2, 3}, {3, 4}, 2, 1, 0,
       kArrivalFixedInStrongPoint},
      {"Ostbruck Garrison", "Rifles", kInfantry, kWestmark, 0, 0, 21, 13, {2, 3}, {4, 5}, 2, 1, 0,
       kArrivalFixedInStrongPoint},
      {"Mill Garrison", "Rifles", kInfantry, kWestmark, 0, 0, 21, kDemoSouthRoadRow, {2, 3}, {3, 4}, 1, 1, 0,
       kArrivalFixedInStrongPoint}};
  return units;
}

uint8_t movementAllowance(uint8_t moveClass) {
  switch (moveClass) {
    case kMoveClassWheel: return 20;
    case kMoveClassTrack: return 18;
    case kMoveClassMech: return 16;
    default: return 12;
  }
}

void setCombatValues(UnitRecord& unit, CounterRow kind) {
  unit.combatCapable = 1;
  unit.bulletsMax = 2;
  unit.bulletsStart = 2;
  unit.bulletsUsed = 1;
  unit.dfAttack = kind == kArmour ? 4 : 5;
  unit.dfDefense = 5;
  unit.replacementClass = kind == kInfantry ? 1 : 2;
  unit.unknownTypeId = kind == kArmour ? 2 : 1;
  unit.transport = kind == kInfantry ? 4 : 2;  // trucks and trains, or trains only
  unit.autoPool = 1;
  unit.autoRepair = 3;
  unit.attackBonus = unit.troopQuality == 3 ? 1 : 0;
  if (kind == kArmour) {
    unit.tankAttack = 3;
    unit.tankDefense = 3;
  } else if (kind == kMotorised) {
    unit.tankDefense = 2;
    unit.reconBonus = 1;
  } else {
    unit.antiTankShock = 2;
    unit.canHedgehog = 1;
    unit.canDetach = 1;
  }
}

// Guns of 10 and more are the corps' heavy batteries.
void setArtilleryValues(UnitRecord& unit) {
  const bool heavy = unit.stepAttack[0] >= 10;
  unit.artilleryType = heavy ? 1 : 0;
  unit.artilleryRange = heavy ? 7 : 5;
  unit.ifAttackRating = 4;
  unit.bulletsMax = 3;
  unit.bulletsStart = 3;
  unit.bulletsUsed = 1;
  unit.counterBattery = 3;
  unit.friendlySafeZone = 1;
}

void setHeadquartersValues(UnitRecord& unit, bool corps) {
  unit.hqPower = corps ? 10 : 8;
  unit.opsResupplyPercent = 4;  // 100 %
  unit.hqEnemyModifier = 2;
  unit.hqStepRevival = 3;
  unit.hqArtilleryResupply = 1;
  unit.hqCombatResupply = 1;
  unit.hqRefitAttack = 1;
  unit.hqMobilePower = 5;
  unit.burstOps = 8;
  unit.burstMoveType = kMoveClassWheel;
  unit.traceMoveType = kMoveClassWheel;
  unit.offRoadPenalty = 2;
  unit.ifBonus = 1;
  unit.dfBonus = corps ? 0 : 1;
  unit.supplyMax = 0;
  unit.supplyStart = 0;
}

// A formation's combat units fight in battle groups of two neighbouring
// sub-formations (2 and 3, 4 and 5): the computer's attack matrix takes next
// a unit of the group it took last, so that a group attacks together. The
// code names the formation too, lest groups of two formations share one.
uint8_t battleGroupCode(const UnitSpec& spec, uint8_t unitType) {
  if (unitType != kUnitTypeCombat || spec.formationKey == 0 || spec.subFormation == 0) return 0;
  return static_cast<uint8_t>(10 * spec.formationKey + spec.subFormation / 2);
}

uint8_t victoryPointsOf(const UnitRecord& unit) {
  switch (unit.unitType) {
    case kUnitTypeHeadquarters: return 15;
    case kUnitTypeCombat: return static_cast<uint8_t>(3 * (unit.topStepIndex + 1));
    case kUnitTypeArtillery: return 6;
    case kUnitTypeSupport: return 4;
    default: return 3;
  }
}

UnitRecord makeUnit(const UnitSpec& spec, int index) {
  const CounterRowKind kind = counterRowKind(spec.kind);
  UnitRecord unit;
  // As a scenario the editor has saved: no unit waits to be found as new.
  unit.newUnitMark = 0;
  unit.name = spec.name;
  unit.equipment = spec.equipment;
  unit.unitType = kind.unitType;
  unit.moveClass = kind.moveClass;
  unit.country = spec.country;
  unit.side = gameDatabase().countries[spec.country].side;
  unit.formationKey = spec.formationKey;
  unit.subFormation = spec.subFormation;
  unit.groupCode = battleGroupCode(spec, kind.unitType);
  unit.column = spec.column;
  unit.row = spec.row;
  unit.troopQuality = spec.quality;
  unit.unitSize = spec.size;
  unit.arrivalTurn = spec.arrivalTurn;
  unit.arrivalStatus = spec.arrivalStatus;
  unit.onMap = spec.arrivalTurn == 0 ? 1 : 0;
  unit.uniqueId = static_cast<uint16_t>(index + 1);
  unit.counterSymbol =
      static_cast<uint8_t>(10 * counterBlockOfQuality(spec.quality, index) + static_cast<uint8_t>(spec.kind));
  unit.unitOps = movementAllowance(kind.moveClass);
  unit.classCode = kind.unitType == kUnitTypeHeadquarters ? 1 : 0;
  unit.needsCombatCover = spec.placement == Placement::needsCombatCover ? 1 : 0;
  // A transport card may lorry the formations' infantry about, never a
  // garrison fixed in its strong point.
  unit.cardTransportable = spec.kind == kInfantry && spec.formationKey != 0 ? 1 : 0;
  if (spec.placement == Placement::attachesToCombatUnits) {
    unit.refitAttachKind = 1;
    unit.refitAttachValue = 1;
  }
  setPresentSteps(unit, spec.attack, spec.defence);
  switch (kind.unitType) {
    case kUnitTypeCombat: setCombatValues(unit, spec.kind); break;
    case kUnitTypeArtillery: setArtilleryValues(unit); break;
    case kUnitTypeHeadquarters:
      setHeadquartersValues(unit, formationSpecs()[spec.formationKey - 1].superiorPatch == 0);
      break;
    case kUnitTypeSupport:
      unit.supportAction = spec.supportAction;
      unit.aaFire = spec.supportAction == kAntiAir ? 1 : 0;
      unit.canRepairBridge = spec.supportAction == kPontoons ? 1 : 0;
      unit.blowBonus = 1;
      break;
    case kUnitTypeSupply:
      unit.supplyMax = 4;
      unit.supplyStart = 4;
      break;
    default: break;
  }
  unit.victoryPoints = victoryPointsOf(unit);
  return unit;
}

}  // namespace

void buildDemoFormations() {
  const std::vector<FormationSpec>& specs = formationSpecs();
  for (size_t index = 0; index < specs.size(); ++index) {
    const FormationSpec& spec = specs[index];
    FormationRecord formation;
    formation.name = spec.name;
    formation.formationKey = static_cast<uint8_t>(index + 1);
    formation.uniqueId = static_cast<uint16_t>(101 + index);
    formation.country = spec.country;
    formation.side = gameDatabase().countries[spec.country].side;
    formation.commandPatch = spec.commandPatch;
    formation.superiorPatch = spec.superiorPatch;
    formation.cohesionSteps = {spec.cohesion.directWornOut, spec.cohesion.directOptimum, spec.cohesion.totalWornOut,
                           spec.cohesion.totalOptimum};
    for (int entry = 2; entry < kFormationEntryCount; ++entry) {
      formation.entrySupport[entry] = 50;
      formation.entryRange[entry] = 3;
    }
    gameDatabase().formations.push_back(formation);
  }
}

void buildDemoUnits() {
  std::vector<UnitRecord>& units = gameDatabase().units;
  for (const auto* list : {&axisUnits(), &alliedUnits(), &strongPointGarrisons()}) {
    for (const UnitSpec& spec : *list) units.push_back(makeUnit(spec, static_cast<int>(units.size())));
  }
  linkFormations();
}

}  // namespace vostrel::kit::demo
