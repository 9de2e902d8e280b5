#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "data/records/forces/country_record.h"
#include "data/records/record_constants.h"

namespace vostrel {

// Bytes of a turnWeather entry: air condition, ground condition (each 0 random,
// 1 good, 2 bad), the turn's condition value, reserved.
inline constexpr int kTurnWeatherBytes = 4;
inline constexpr int kTurnWeatherAir = 0;
inline constexpr int kTurnWeatherGround = 1;
inline constexpr int kTurnWeatherValue = 2;

struct WeatherRecord {
  std::array<std::array<uint8_t, kTurnWeatherBytes>, kTurnTableEntries> turnWeather{};
  uint8_t axisDeactivationPoints = 0;  // toward reactivating deactivated units
  uint8_t alliedDeactivationPoints = 0;
  uint8_t reserved1 = 0;
  std::array<int16_t, 2> reserved2{};
  uint8_t heavyCongestion = 0;  // operation points
  uint8_t lightCongestion = 0;
  uint8_t heavyResidue = 0;
  uint8_t lightResidue = 0;
  uint8_t reserved3 = 0;
  uint8_t goodAirChance = 0;  // percent
  uint8_t badAirChance = 0;
  uint8_t goodGroundGoodAirChance = 0;
  uint8_t goodGroundBadAirChance = 0;
  uint8_t badGroundGoodAirChance = 0;
  uint8_t badGroundBadAirChance = 0;
  uint8_t randomWeatherStartTurn = 0;
  uint8_t badAirStormPercent = 0;
  uint8_t reserved4 = 0;
  std::array<uint8_t, 2> reserved5{};  // never written to files

  bool operator==(const WeatherRecord&) const = default;
};

// The weather rules are stored as one 14-byte run.
static_assert(offsetof(WeatherRecord, reserved4) + sizeof(WeatherRecord::reserved4) -
                  offsetof(WeatherRecord, heavyCongestion) ==
              14);

// Rows of SideRecord.hiddenThresholds.
inline constexpr int kHiddenInGoodAir = 0;
inline constexpr int kPartlySeenInGoodAir = 1;
inline constexpr int kHiddenInBadAir = 2;
inline constexpr int kPartlySeenInBadAir = 3;
inline constexpr int kHiddenThresholdRows = 4;
inline constexpr int kHiddenThresholdUnitTypes = 6;  // unit types 0..5

// Bytes of a turnDistances entry; byte 0 is the "Dist." value.
inline constexpr int kTurnDistanceBytes = 3;

// The rules of one side.
struct SideRecord {
  uint8_t sidePictureLoaded = 0;
  std::array<uint8_t, 5> reserved1{};
  // [row][unit type]: 0 never hidden, else the spotting distance in hexes that hides.
  std::array<std::array<uint8_t, kHiddenThresholdUnitTypes>, kHiddenThresholdRows> hiddenThresholds{};
  uint8_t minePenalty = 0;
  uint8_t reserved2 = 0;
  uint8_t mineDuration = 0;    // 0 = 3 turns, 1 = 2 turns, 2 = 1 turn
  uint8_t detachDuration = 0;  // 0 = 2 turns, 1 = 1 turn
  int8_t mineCombatShift = 0;
  std::array<uint8_t, 2> groundPenalty{};   // full, reduced
  std::array<uint8_t, 2> goodAirPenalty{};  // full, reduced
  uint8_t reserved3 = 0;
  std::array<std::array<uint8_t, kTurnDistanceBytes>, kTurnTableEntries> turnDistances{};
  std::array<uint8_t, 3> reserved4{};
  std::array<uint8_t, 2> badAirPenalty{};  // full, reduced
  uint8_t stackLimit = 0;                  // units per hex, 0 no limit
  uint8_t pointsPerUnitReinforcement = 0;
  uint8_t pointsForAllUnits = 0;
  std::array<uint8_t, 8> reserved5{};

  bool operator==(const SideRecord&) const = default;
};

static_assert(sizeof(SideRecord) == 296);

// The side rules, the weather and the scenario's result and country texts.
struct SideRulesBlock {
  std::string goodGroundName;
  std::string badGroundName;
  std::string goodAirName;
  std::string badAirName;
  std::string drawText;
  std::string marginalVictoryText;
  std::string decisiveVictoryText;
  WeatherRecord weather;
  std::string axisName;
  SideRecord axisRules;
  std::string alliedName;
  SideRecord alliedRules;
  std::array<std::string, kCountryCount> countryNames;
  // Names of each country's special attack and of its two air strikes.
  std::array<std::string, kCountryCount> countryTexts2;
  std::array<std::string, kCountryCount> countryTexts3;
  std::array<std::string, kCountryCount> countryTexts4;

  bool operator==(const SideRulesBlock&) const = default;
};

}  // namespace vostrel
