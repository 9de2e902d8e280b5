/*
 * Lays out the side, weather and country records as two runs of bytes, one for the rules and one
 * for the state and turn tables. Each function names the fields in stored order and the stream's
 * direction decides whether they are filled or emitted, so one sequence serves as reader and
 * writer. No field carries a tag or a length, which makes the order of the calls the file format
 * itself. Nothing here looks at the stream's failure state; a caller has to ask for it after the
 * block.
 */
#include "data/serializers/country_serializers.h"

namespace vostrel {

namespace {

// Only the 14 rule bytes of the weather record pass here, from heavyCongestion to reserved4. The
// turn weather and the deactivation points belong to the other block and go through
// serializeWeatherAndCountryTables.
void serializeWeatherRules(WeatherRecord& weather, DataStream& stream) {
  stream.value(weather.heavyCongestion);
  stream.value(weather.lightCongestion);
  stream.value(weather.heavyResidue);
  stream.value(weather.lightResidue);
  stream.value(weather.reserved3);
  stream.value(weather.goodAirChance);
  stream.value(weather.badAirChance);
  stream.value(weather.goodGroundGoodAirChance);
  stream.value(weather.goodGroundBadAirChance);
  stream.value(weather.badGroundGoodAirChance);
  stream.value(weather.badGroundBadAirChance);
  stream.value(weather.randomWeatherStartTurn);
  stream.value(weather.badAirStormPercent);
  stream.value(weather.reserved4);
}

// The closing part of a full country rule block. It accounts for the difference between the full
// 100 bytes and the short 64, so its fields must stay together at the end, where an older file can
// simply stop before them.
void serializeAirStrikeAndFortRules(CountryRecord& country, DataStream& stream) {
  stream.value(country.fortCombatShift);
  stream.value(country.fortStrengthBonus);
  stream.value(country.fortHiddenBonus);
  stream.value(country.fortIndirectFireBonus);
  stream.value(country.fortRetreatBonus);
  stream.value(country.opPenaltyBonus);
  stream.values(country.reserved12);
  stream.value(country.airStrike1Active);
  stream.value(country.airStrike1RatingGood);
  stream.value(country.airStrike1DoubleDie);
  stream.value(country.airStrike1Radius);
  stream.value(country.airStrike1RadiusEffect);
  stream.value(country.airStrike1SafeZone);
  stream.value(country.airStrike1RatingBad);
  stream.value(country.airStrike1ScatterChance);
  stream.value(country.airStrike1Range);
  stream.values(country.reserved13);
  stream.value(country.airStrike2Active);
  stream.value(country.airStrike2RatingGood);
  stream.value(country.airStrike2DoubleDie);
  stream.value(country.airStrike2Radius);
  stream.value(country.airStrike2RadiusEffect);
  stream.value(country.airStrike2SafeZone);
  stream.value(country.airStrike2RatingBad);
  stream.value(country.airStrike2ScatterChance);
  stream.value(country.airStrike2Range);
  stream.values(country.reserved14);
}

// Each asset kind's count, then per slot its state and its target hex.
void serializeAssets(CountryRecord& country, DataStream& stream) {
  for (int kind = 0; kind < kAssetKinds; ++kind) {
    stream.value(country.assetCounts[kind]);
    for (int slot = 0; slot < kAssetSlots; ++slot) {
      // State and target alternate slot by slot, so the two arrays cannot be passed as whole runs
      // one after the other.
      stream.value(country.assetSlots[kind][slot]);
      stream.value(country.assetTargets[kind][slot].column);
      stream.value(country.assetTargets[kind][slot].row);
    }
  }
}

}  // namespace

// Comes to 296 bytes, the same as the size of the struct: 56 bytes of single fields and small
// arrays plus 240 for turnDistances, which is 80 turns of 3 bytes.
void serializeSideRecord(SideRecord& side, DataStream& stream) {
  stream.value(side.sidePictureLoaded);
  stream.values(side.reserved1);
  // Stored unit type by unit type.
  for (int unitType = 0; unitType < kHiddenThresholdUnitTypes; ++unitType) {
    // The array is indexed by row first but stored by unit type first, so the loops are swapped
    // and `values` would give the wrong order. The four rows of unit type 0 come first; the fifth
    // stored byte is therefore hiddenThresholds[0][1], not [1][0].
    for (int row = 0; row < kHiddenThresholdRows; ++row) stream.value(side.hiddenThresholds[row][unitType]);
  }
  stream.value(side.minePenalty);
  stream.value(side.reserved2);
  stream.value(side.mineDuration);
  stream.value(side.detachDuration);
  stream.value(side.mineCombatShift);
  stream.values(side.groundPenalty);
  stream.values(side.goodAirPenalty);
  stream.value(side.reserved3);
  stream.values(side.turnDistances);
  stream.values(side.reserved4);
  stream.values(side.badAirPenalty);
  stream.value(side.stackLimit);
  stream.value(side.pointsPerUnitReinforcement);
  stream.value(side.pointsForAllUnits);
  stream.values(side.reserved5);
}

void serializeCountryRules(CountryRecord& country, DataStream& stream, int16_t version) {
  stream.value(country.side);
  stream.value(country.counterCellCount);
  stream.value(country.reserved6);
  stream.value(country.artilleryMaxPending);
  stream.value(country.reserved7);
  stream.value(country.moveRoad);
  stream.value(country.moveRail);
  stream.value(country.reserved8);
  stream.value(country.airInterdictChanceGood);
  stream.value(country.airInterdictChanceBad);
  stream.value(country.partisanChanceGood);
  stream.value(country.partisanChanceBad);
  stream.value(country.airInterdictDistance);
  stream.value(country.partisanDistance);
  stream.value(country.airInterdictRadiusGood);
  stream.value(country.partisanRadius);
  stream.value(country.pointsPerInfReplacement);
  stream.value(country.pointsPerArmReplacement);
  stream.values(country.reserved9);
  stream.value(country.srInfRate);
  stream.value(country.reservesActivateTurn);
  stream.value(country.aaRadius);
  stream.value(country.apRadius);
  stream.values(country.reserved10);
  stream.value(country.dugInCombatShift);
  stream.value(country.dugInStrengthBonus);
  stream.value(country.strongPointDistance);
  stream.value(country.minefieldDistance);
  stream.value(country.srMechRate);
  stream.value(country.fixedInterdictionTurns);
  stream.value(country.dugInHiddenBonus);
  // First of the two stored copies. A reader fills the field here only until the later copy
  // replaces it.
  stream.value(country.dugInIndirectFireBonus);
  stream.value(country.detachPenalty);
  stream.value(country.dugInRetreatBonus);
  stream.values(country.tacticalShifts);
  stream.value(country.surrenderChance);
  stream.value(country.surrenderIsolatedChance);
  // The repeat is part of the layout: dropping it would move majorCountry and everything after it
  // one place forward. If a file holds 2 in the first copy and 5 here, the record ends up with 5;
  // a writer puts the same value in both.
  stream.value(country.dugInIndirectFireBonus);
  stream.value(country.majorCountry);
  stream.value(country.dataPictureSlots);
  stream.values(country.qualityChance);
  stream.values(country.reserved11);
  stream.value(country.specialAttackActive);
  stream.value(country.specialAttackerEffect);
  stream.value(country.specialDefenderEffect);
  stream.value(country.specialShiftEffect);
  stream.value(country.specialRetreatEffect);
  stream.value(country.specialOverrunEffect);
  // The direction has to be tested as well as the version, because writers pass 0 and would
  // otherwise produce the short block. When reading version 21 the air strike and fort fields are
  // not touched and keep the values they had before the call.
  if (stream.isWriting() || version >= kFirstVersionWithFullCountryRules) {
    serializeAirStrikeAndFortRules(country, stream);
  }
}

void serializeCountryStateHead(CountryRecord& country, DataStream& stream) {
  stream.value(country.infantryReplacementFlag);
  stream.value(country.reserved1);
  stream.value(country.infReplacementsReceived);
  stream.value(country.mechReplacementsReceived);
  stream.value(country.mechanizedReplacementFlag);
}

void serializeCountryPoolsAndTurnTable(CountryRecord& country, DataStream& stream) {
  stream.value(country.reserved2);
  stream.value(country.infantryPool);
  stream.value(country.mechanizedPool);
  stream.value(country.capturePointsAccumulated);
  stream.value(country.reserved3);
  stream.values(country.turnTable);
}

void serializeCountryStateTail(CountryRecord& country, DataStream& stream) {
  stream.value(country.lastSelectedUnit);
  stream.value(country.finderUnit);
  stream.value(country.finderMode);
  stream.value(country.mechLossAccumulator);
  // This radius is stored with the state, while its good-weather counterpart
  // airInterdictRadiusGood is stored with the rules. A reader needs both blocks to have the pair.
  stream.value(country.airInterdictRadiusBad);
  stream.value(country.gameCounterA);
  stream.value(country.gameCounterB);
  stream.value(country.infLossAccumulator);
  stream.value(country.counterSheetLoaded);
  stream.value(country.countryPictureLoaded);
  stream.value(country.reserved4);
  stream.value(country.noAirInterdiction);
  stream.value(country.noGroundInterdiction);
  stream.value(country.noMinefields);
  stream.value(country.noStrongPoints);
  stream.value(country.hasTrucks);
  stream.value(country.hasTrains);
  stream.value(country.hasShips);
  stream.value(country.countrySurrendered);
  stream.value(country.surrenderObjectiveHeld);
}

// The shared runs are interleaved with the assets, which lie between the head and the pools.
// Changing one of the shared functions therefore changes this entry and the saved games together.
void serializeCountryTableEntry(CountryRecord& country, DataStream& stream) {
  serializeCountryStateHead(country, stream);
  serializeAssets(country, stream);
  serializeCountryPoolsAndTurnTable(country, stream);
  serializeCountryStateTail(country, stream);
  // The second reserved byte goes to saved games only.
  stream.value(country.reserved5[0]);
}

// A full block takes 14 + 2 * 296 + 7 * 100 = 1306 bytes. With the short country rules it is 14 +
// 592 + 7 * 64 = 1054.
void serializeSideAndCountryRules(SideRulesBlock& sideRules, CountryRecords& countries, DataStream& stream,
                                  int16_t version) {
  serializeWeatherRules(sideRules.weather, stream);
  serializeSideRecord(sideRules.axisRules, stream);
  serializeSideRecord(sideRules.alliedRules, stream);
  // The array order is the stored order of the countries. The version matters to this part alone;
  // the weather and side rules have one layout.
  for (CountryRecord& country : countries) serializeCountryRules(country, stream, version);
}

// The total of 9294 bytes is 327 for the weather part (80 turns of 4 bytes, two point bytes, one
// reserved byte and two 16-bit words) plus 7 country entries of 1281.
void serializeWeatherAndCountryTables(SideRulesBlock& sideRules, CountryRecords& countries, DataStream& stream) {
  WeatherRecord& weather = sideRules.weather;
  stream.values(weather.turnWeather);
  // The Allied points come first in these tables.
  stream.value(weather.alliedDeactivationPoints);
  // Both point fields are one byte wide, so swapping these two calls would keep the size right and
  // silently give each side the other's points.
  stream.value(weather.axisDeactivationPoints);
  stream.value(weather.reserved1);
  stream.values(weather.reserved2);
  for (CountryRecord& country : countries) serializeCountryTableEntry(country, stream);
}

}  // namespace vostrel
