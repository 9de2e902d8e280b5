/*
 * Writes the side rules, the weather and the country records of the demo battle into the global
 * game database. buildDemoSides sets the names, the result limits, one record per side and the
 * weather, while buildDemoCountries turns the list of country specs into records and texts. Values
 * that differ between sides or countries sit in the small spec structs; values common to them are
 * assigned directly in the builders. Tables indexed by turn are filled from index 1, so entry 0 is
 * not touched here.
 */
#include <string>
#include <vector>

#include "kit/demo_battle/demo_battle.h"
#include "kit/demo_battle/demo_battle_parts.h"

namespace vostrel::kit::demo {

namespace {

// Rows of the turn table.
constexpr int kInfantryPoints = 0;
constexpr int kMechanisedPoints = 1;
constexpr int kAirStrikes1 = 2;
constexpr int kAirStrikes2 = 3;
constexpr int kTrucks = 4;
constexpr int kTrains = 5;
// Rows 6 and 11 have no constant here, and fillTurnTable leaves them as they were.
constexpr int kSupplyPercentage = 7;  // 1..4 = 25..100 %
constexpr int kAirInterdictions = 8;
constexpr int kGroundInterdictions = 9;
constexpr int kMinefields = 10;
constexpr int kArtilleryMaximum = 12;

// Turn weather: the air and ground condition (1 good, 2 bad, 0 drawn at random).
struct WeatherSpell {
  // Both turns are inclusive: {5, 6, 2, 1} gives turns 5 and 6 bad air over good ground.
  int firstTurn;
  int lastTurn;
  uint8_t air;
  uint8_t ground;
};

// The spells join without gaps or overlaps from turn 1 to the last turn. The final one, with both
// conditions 0, starts on turn 12 like randomWeatherStartTurn below, so move the two together.
void buildWeather() {
  WeatherRecord& weather = gameDatabase().sideRules.weather;
  const std::vector<WeatherSpell> spells = {
      {1, 4, 1, 1}, {5, 6, 2, 1}, {7, 9, 2, 2}, {10, 11, 1, 2}, {12, kDemoTurnCount, 0, 0}};
  for (const WeatherSpell& spell : spells) {
    for (int turn = spell.firstTurn; turn <= spell.lastTurn; ++turn) {
      weather.turnWeather[static_cast<size_t>(turn)] = {spell.air, spell.ground, 0, 0};
    }
  }
  // This must follow the loop, which replaces the whole entry of turn 8 and would set the value
  // back to 0.
  weather.turnWeather[8][kTurnWeatherValue] = 1;  // a storm in the middle of the rains
  weather.goodAirChance = 70;
  weather.badAirChance = 30;
  weather.goodGroundGoodAirChance = 60;
  weather.goodGroundBadAirChance = 20;
  weather.badGroundGoodAirChance = 30;
  weather.badGroundBadAirChance = 50;
  weather.randomWeatherStartTurn = 12;
  weather.badAirStormPercent = 10;
  weather.heavyCongestion = 3;
  weather.lightCongestion = 1;
  weather.heavyResidue = 2;
  weather.lightResidue = 1;
}

struct SideSpec {
  uint8_t stackLimit;
  // Keep this at 2 or more: buildSideRecord subtracts up to 2 and stores the result in a byte, so
  // 1 would wrap round to 255.
  uint8_t hiddenDistance;  // spotting distance that hides a combat unit in good air
  uint8_t minePenalty;
};

// The activation distance of 2 holds on these first turns, 0 afterwards.
constexpr int kOpeningTurns = 2;

void buildSideRecord(SideRecord& side, const SideSpec& spec) {
  side.stackLimit = spec.stackLimit;
  side.minePenalty = spec.minePenalty;
  side.mineDuration = 1;
  side.groundPenalty = {4, 2};
  side.goodAirPenalty = {6, 3};
  side.badAirPenalty = {3, 1};
  // The loop counts from supply to combat inclusive, so each unit type numbered between them gets
  // the same thresholds. A hiddenDistance of 5 gives 5 and 4 in good air, then 4 and 3 in bad air.
  for (int type = kUnitTypeSupply; type <= kUnitTypeCombat; ++type) {
    side.hiddenThresholds[kHiddenInGoodAir][type] = spec.hiddenDistance;
    side.hiddenThresholds[kPartlySeenInGoodAir][type] = static_cast<uint8_t>(spec.hiddenDistance - 1);
    side.hiddenThresholds[kHiddenInBadAir][type] = static_cast<uint8_t>(spec.hiddenDistance - 1);
    side.hiddenThresholds[kPartlySeenInBadAir][type] = static_cast<uint8_t>(spec.hiddenDistance - 2);
  }
  // Units far from the enemy wait with their sub-formation on the opening
  // turns only; from turn 3 every unit may act, so the whole force joins in.
  for (int turn = 1; turn <= kDemoTurnCount; ++turn) {
    // Only slot 0 of the turn's distances is written.
    side.turnDistances[static_cast<size_t>(turn)][0] = turn <= kOpeningTurns ? 2 : 0;
  }
  side.pointsPerUnitReinforcement = 10;
  side.pointsForAllUnits = 60;
}

struct CountrySpec {
  uint8_t side;
  const char* name;
  const char* specialAttack;
  const char* airStrike1;
  const char* airStrike2;
  uint8_t infantryPoints;
  uint8_t mechanisedPoints;
  uint8_t airStrikes;
  uint8_t majorCountry;  // may share hexes with the side's other country
};

// A spec's position is the country's index in the database, and buildDemoDescriptions reads the
// names back by that index. Reordering the list renumbers the countries. The list is built on the
// first call and lives until the program ends, so the reference stays valid.
const std::vector<CountrySpec>& countrySpecs() {
  static const std::vector<CountrySpec> specs = {
      {kSideAxis, "Varnia", "Storm Assault", "Dive Bombers", "Fighter Sweep", 2, 1, 2, 1},
      {kSideAxis, "Ostrelia", "Mountain Infiltration", "Light Bombers", "Recon Flight", 1, 0, 1, 0},
      {kSideAllied, "Westmark", "Rolling Barrage", "Fighter-Bombers", "Medium Bombers", 2, 2, 2, 1},
      {kSideAllied, "Kaledia", "Airborne Raid", "Transport Drop", "Glider Assault", 1, 0, 1, 0}};
  return specs;
}

// Most rows are the same on each turn; the second air strike, supply and minefields follow the
// turn number. For Varnia, turn 6 gets 2 infantry points, 1 second air strike, supply step 4 and
// no minefield.
void fillTurnTable(CountryRecord& country, const CountrySpec& spec) {
  for (int turn = 1; turn <= kDemoTurnCount; ++turn) {
    auto& entry = country.turnTable[static_cast<size_t>(turn)];
    entry[kInfantryPoints] = spec.infantryPoints;
    entry[kMechanisedPoints] = spec.mechanisedPoints;
    entry[kAirStrikes1] = spec.airStrikes;
    // One strike on turns 3, 6, 9 and so on, none on the turns between.
    entry[kAirStrikes2] = turn % 3 == 0 ? 1 : 0;
    entry[kTrucks] = 2;
    entry[kTrains] = spec.side == kSideAxis ? 1 : 0;
    // Full supply (4) holds through turn 6, then drops to 75 % (3) from turn 7, when the ground
    // turns bad in buildWeather.
    entry[kSupplyPercentage] = turn < 7 ? 4 : 3;
    entry[kAirInterdictions] = spec.airStrikes;
    entry[kGroundInterdictions] = 1;
    entry[kMinefields] = turn <= 4 ? 1 : 0;
    entry[kArtilleryMaximum] = 3;
  }
}

void buildCountry(CountryRecord& country, const CountrySpec& spec) {
  country.side = spec.side;
  country.moveRoad = 24;
  country.moveRail = 60;
  country.infantryPool = 4;
  // The pool equals the points per turn, so Ostrelia and Kaledia, with 0 points, also start with
  // an empty pool.
  country.mechanizedPool = spec.mechanisedPoints;
  country.airInterdictChanceGood = 5;
  country.airInterdictChanceBad = 2;
  country.partisanChanceGood = 3;
  country.partisanChanceBad = 3;
  country.airInterdictDistance = 6;
  country.partisanDistance = 4;
  country.airInterdictRadiusGood = 2;
  country.airInterdictRadiusBad = 1;
  country.partisanRadius = 1;
  country.pointsPerInfReplacement = 10;
  country.pointsPerArmReplacement = 20;
  country.reservesActivateTurn = 6;
  country.aaRadius = 2;
  country.dugInCombatShift = 1;
  country.dugInStrengthBonus = 25;
  country.strongPointDistance = 3;
  country.minefieldDistance = 4;
  country.dugInHiddenBonus = 1;
  country.dugInIndirectFireBonus = 1;
  country.detachPenalty = 3;
  country.tacticalShifts.fill(7);  // 7 is no shift
  country.surrenderChance = 2;
  country.surrenderIsolatedChance = 6;
  country.majorCountry = spec.majorCountry;
  country.qualityChance = {4, 12, 4};
  country.specialAttackActive = 1;
  country.specialAttackerEffect = 1;
  country.fortCombatShift = 2;
  country.fortStrengthBonus = 50;
  country.airStrike1Active = 1;
  country.airStrike1RatingGood = 4;
  country.airStrike1RatingBad = 6;
  country.airStrike1Radius = 1;
  country.airStrike1Range = 12;
  country.airStrike2Active = 1;
  country.airStrike2RatingGood = 5;
  country.airStrike2RatingBad = 6;
  country.airStrike2Range = 18;
  country.hasTrucks = 1;
  // The same test fills the kTrains row in fillTurnTable; change both together, or a country could
  // have trains without an allowance for them.
  country.hasTrains = spec.side == kSideAxis ? 1 : 0;
  fillTurnTable(country, spec);
}

}  // namespace

void buildDemoSides() {
  SideRulesBlock& rules = gameDatabase().sideRules;
  rules.goodGroundName = "Dry";
  rules.badGroundName = "Mud";
  rules.goodAirName = "Clear Skies";
  rules.badAirName = "Low Cloud";
  // The result limits are read as numbers: margins below 10 points are a
  // draw, from 40 a marginal and from 80 a decisive victory.
  rules.drawText = "10";
  rules.marginalVictoryText = "40";
  rules.decisiveVictoryText = "80";
  rules.axisName = "Varnian Pact";
  rules.alliedName = "Western Coalition";
  // The values are stack limit, hidden distance and mine penalty. The Axis thresholds become 4, 3,
  // 3 and 2, the Allied ones 5, 4, 4 and 3.
  buildSideRecord(rules.axisRules, {4, 4, 3});
  buildSideRecord(rules.alliedRules, {4, 5, 4});
  buildWeather();
}

// The record and its four texts share one index, so both arrays need room for each spec in the
// list.
void buildDemoCountries() {
  GameDatabase& database = gameDatabase();
  const std::vector<CountrySpec>& specs = countrySpecs();
  for (size_t index = 0; index < specs.size(); ++index) {
    const CountrySpec& spec = specs[index];
    buildCountry(database.countries[index], spec);
    database.sideRules.countryNames[index] = spec.name;
    database.sideRules.countryTexts2[index] = spec.specialAttack;
    database.sideRules.countryTexts3[index] = spec.airStrike1;
    database.sideRules.countryTexts4[index] = spec.airStrike2;
  }
}

}  // namespace vostrel::kit::demo
