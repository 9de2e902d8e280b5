#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace vostrel {

// Turn-indexed tables are indexed by the game turn itself; entry 0 precedes the first turn.
inline constexpr int kTurnTableEntries = 80;

// Asset kinds, the first index of a country's asset table.
inline constexpr int16_t kAssetGroundInterdiction = 0;
inline constexpr int16_t kAssetAirInterdiction = 1;
inline constexpr int16_t kAssetMinefield = 2;
inline constexpr int16_t kAssetStrongPoint = 3;
inline constexpr int16_t kAssetAirStrike1 = 4;
inline constexpr int16_t kAssetAirStrike2 = 5;
inline constexpr int16_t kAssetReplacements = 6;  // slot 0 mechanized pool, slot 1 infantry pool
inline constexpr int16_t kAssetTransport = 7;     // slot 0 ships, slot 1 trains, slot 2 trucks
inline constexpr int kAssetKinds = 8;
inline constexpr int kAssetSlots = 4;

// Per turn: infantry points, mechanised points, air strikes 1, air strikes 2, trucks,
// trains, ships, supply percentage, air interdictions, ground interdictions,
// minefields, specials, artillery maximum.
inline constexpr int kTurnTableColumns = 13;
inline constexpr size_t kTurnEntryInfantryPoints = 0;
inline constexpr size_t kTurnEntryMechanizedPoints = 1;
inline constexpr size_t kTurnEntryAirStrike1 = 2;
inline constexpr size_t kTurnEntryAirStrike2 = 3;
inline constexpr size_t kTurnEntryTrucks = 4;  // then trains and ships
inline constexpr size_t kTurnEntryTrains = 5;
inline constexpr size_t kTurnEntryShips = 6;
inline constexpr size_t kTurnEntrySupplyLevel = 7;  // 1..4 = 25..100 %
inline constexpr size_t kTurnEntryAirInterdiction = 8;
inline constexpr size_t kTurnEntryGroundInterdiction = 9;
inline constexpr size_t kTurnEntryMinefields = 10;
inline constexpr size_t kTurnEntrySpecialAttacks = 11;
// A turn allowance of this many special attacks is never used up.
inline constexpr uint8_t kUnlimitedSpecialAttacks = 5;

// A replacement pool never holds more points than this.
inline constexpr int kReplacementPoolLimit = 200;

// States of an asset slot.
inline constexpr int16_t kAssetSlotNone = 0;
inline constexpr int16_t kAssetSlotAvailable = 1;
inline constexpr int16_t kAssetSlotPlaced = 2;
inline constexpr int16_t kAssetSlotSelected = 3;

inline constexpr int kTacticalShiftCount = 7;
inline constexpr int kQualityLevels = 3;  // sub-standard, normal, elite

// Hex of a placed asset; (0, 0) is none.
struct AssetTarget {
  int16_t column = 0;
  int16_t row = 0;

  bool operator==(const AssetTarget&) const = default;
};

using CountryTurnTable = std::array<std::array<uint8_t, kTurnTableColumns>, kTurnTableEntries>;

// The rules and the play state of one country. Every field starts at 0; a
// scenario supplies the values.
struct CountryRecord {
  // State part, changed in play.
  uint8_t infantryReplacementFlag = 0;
  uint8_t reserved1 = 0;
  uint8_t infReplacementsReceived = 0;
  uint8_t mechReplacementsReceived = 0;
  uint8_t mechanizedReplacementFlag = 0;
  std::array<int16_t, kAssetKinds> assetCounts{};
  std::array<std::array<int16_t, kAssetSlots>, kAssetKinds> assetSlots{};  // 0 none, 1 available, 2 placed, 3 selected
  std::array<std::array<AssetTarget, kAssetSlots>, kAssetKinds> assetTargets{};
  uint8_t reserved2 = 0;
  uint8_t infantryPool = 0;
  uint8_t mechanizedPool = 0;
  uint8_t capturePointsAccumulated = 0;
  uint8_t reserved3 = 0;
  CountryTurnTable turnTable{};
  int16_t lastSelectedUnit = 0;
  int16_t finderUnit = 0;
  uint8_t finderMode = 0;
  uint8_t mechLossAccumulator = 0;
  uint8_t airInterdictRadiusBad = 0;
  uint8_t gameCounterA = 0;
  uint8_t gameCounterB = 0;
  uint8_t infLossAccumulator = 0;
  uint8_t counterSheetLoaded = 0;
  uint8_t countryPictureLoaded = 0;
  uint8_t reserved4 = 0;
  uint8_t noAirInterdiction = 0;
  uint8_t noGroundInterdiction = 0;
  uint8_t noMinefields = 0;
  uint8_t noStrongPoints = 0;
  uint8_t hasTrucks = 0;
  uint8_t hasTrains = 0;
  uint8_t hasShips = 0;
  uint8_t countrySurrendered = 0;
  uint8_t surrenderObjectiveHeld = 0;
  std::array<uint8_t, 2> reserved5{};

  // Rule part, made in the editor.
  uint8_t side = 0;  // 0 none, 1 Axis, 2 Allied
  int16_t counterCellCount = 0;
  uint8_t reserved6 = 0;
  uint8_t artilleryMaxPending = 0;
  uint8_t reserved7 = 0;
  uint8_t moveRoad = 0;
  uint8_t moveRail = 0;
  uint8_t reserved8 = 0;
  uint8_t airInterdictChanceGood = 0;
  uint8_t airInterdictChanceBad = 0;
  uint8_t partisanChanceGood = 0;
  uint8_t partisanChanceBad = 0;
  uint8_t airInterdictDistance = 0;
  uint8_t partisanDistance = 0;
  uint8_t airInterdictRadiusGood = 0;
  uint8_t partisanRadius = 0;
  uint8_t pointsPerInfReplacement = 0;
  uint8_t pointsPerArmReplacement = 0;
  std::array<uint8_t, 2> reserved9{};
  uint8_t srInfRate = 0;
  uint8_t reservesActivateTurn = 0;
  uint8_t aaRadius = 0;
  uint8_t apRadius = 0;
  std::array<uint8_t, 2> reserved10{};
  // Entrenched (dug-in) units.
  uint8_t dugInCombatShift = 0;
  uint8_t dugInStrengthBonus = 0;
  uint8_t strongPointDistance = 0;
  uint8_t minefieldDistance = 0;
  uint8_t srMechRate = 0;
  uint8_t fixedInterdictionTurns = 0;
  uint8_t dugInHiddenBonus = 0;
  uint8_t dugInIndirectFireBonus = 0;
  uint8_t detachPenalty = 0;
  uint8_t dugInRetreatBonus = 0;
  std::array<uint8_t, kTacticalShiftCount> tacticalShifts{};  // 0..14 = -7..+7
  uint8_t surrenderChance = 0;
  uint8_t surrenderIsolatedChance = 0;
  uint8_t majorCountry = 0;  // 0: its units share a hex only with their own country's
  uint8_t dataPictureSlots = 0;
  std::array<uint8_t, kQualityLevels> qualityChance{};
  std::array<uint8_t, 6> reserved11{};
  uint8_t specialAttackActive = 0;
  uint8_t specialAttackerEffect = 0;
  uint8_t specialDefenderEffect = 0;
  uint8_t specialShiftEffect = 0;
  uint8_t specialRetreatEffect = 0;
  uint8_t specialOverrunEffect = 0;
  // Forts (the hedgehog), as the dug-in values.
  uint8_t fortCombatShift = 0;
  uint8_t fortStrengthBonus = 0;
  uint8_t fortHiddenBonus = 0;
  uint8_t fortIndirectFireBonus = 0;
  uint8_t fortRetreatBonus = 0;
  uint8_t opPenaltyBonus = 0;
  std::array<uint8_t, 2> reserved12{};
  uint8_t airStrike1Active = 0;
  uint8_t airStrike1RatingGood = 0;
  uint8_t airStrike1DoubleDie = 0;
  uint8_t airStrike1Radius = 0;
  uint8_t airStrike1RadiusEffect = 0;
  uint8_t airStrike1SafeZone = 0;
  uint8_t airStrike1RatingBad = 0;
  uint8_t airStrike1ScatterChance = 0;
  uint8_t airStrike1Range = 0;
  std::array<uint8_t, 5> reserved13{};
  uint8_t airStrike2Active = 0;
  uint8_t airStrike2RatingGood = 0;
  uint8_t airStrike2DoubleDie = 0;
  uint8_t airStrike2Radius = 0;
  uint8_t airStrike2RadiusEffect = 0;
  uint8_t airStrike2SafeZone = 0;
  uint8_t airStrike2RatingBad = 0;
  uint8_t airStrike2ScatterChance = 0;
  uint8_t airStrike2Range = 0;
  std::array<uint8_t, 5> reserved14{};

  bool operator==(const CountryRecord&) const = default;
};

// Byte count of a run of fields from `first` up to and including `last`.
#define VOSTREL_COUNTRY_RUN(first, last) \
  (offsetof(CountryRecord, last) + sizeof(CountryRecord::last) - offsetof(CountryRecord, first))

// The files store these runs of single bytes as they stand (after the last run of
// the state part comes the first reserved5 byte).
static_assert(VOSTREL_COUNTRY_RUN(infantryReplacementFlag, mechanizedReplacementFlag) == 5);
static_assert(VOSTREL_COUNTRY_RUN(reserved2, turnTable) == 1045);
static_assert(VOSTREL_COUNTRY_RUN(finderMode, surrenderObjectiveHeld) == 18);
static_assert(VOSTREL_COUNTRY_RUN(reserved6, surrenderIsolatedChance) == 43);
static_assert(VOSTREL_COUNTRY_RUN(majorCountry, specialOverrunEffect) == 17);
static_assert(VOSTREL_COUNTRY_RUN(fortCombatShift, reserved14) == 36);

#undef VOSTREL_COUNTRY_RUN

// One entry (kTurnEntry*) of the country's turn table for `turn`; 0 for a
// turn outside the table.
inline uint8_t countryTurnEntry(const CountryRecord& country, int turn, size_t entry) {
  if (turn < 0 || turn >= kTurnTableEntries || entry >= kTurnTableColumns) return 0;
  return country.turnTable[static_cast<size_t>(turn)][entry];
}

}  // namespace vostrel
