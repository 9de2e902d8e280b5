#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace vostrel {

inline constexpr int kTerrainTypeCount = 30;

// Terrain type numbers. 0 is no terrain; 1..15 are the hex terrains a hex cell names.
inline constexpr uint8_t kTerrainNone = 0;
inline constexpr uint8_t kTerrainLastHexTerrain = 15;
inline constexpr uint8_t kTerrainMinorRiver = 16;
inline constexpr uint8_t kTerrainMajorRiver = 17;
inline constexpr uint8_t kTerrainMinorRoad = 18;
inline constexpr uint8_t kTerrainMajorRoad = 19;
inline constexpr uint8_t kTerrainRailway = 20;
inline constexpr uint8_t kTerrainFirstLane = 21;  // sea lanes 1..6
inline constexpr uint8_t kTerrainLastLane = 26;
inline constexpr uint8_t kTerrainLesserRoad = 27;
inline constexpr uint8_t kTerrainCliffSide = 28;

// One entry per unit movement class (supply, leg, horse, wheel, track, motorised leg).
inline constexpr int kTerrainMoveClasses = 6;

using TerrainClassBytes = std::array<uint8_t, kTerrainMoveClasses>;

// `landingChoice` of a sea lane whose units sail on and never land.
inline constexpr uint8_t kNavalLandingChoice = 6;

// Movement and combat rules of one terrain type: 100 rule bytes, then the name.
// "Good" and "bad" are the ground conditions.
struct TerrainTypeRecord {
  TerrainClassBytes moveCostGood{};  // operation points; a lane's byte 0 is its movement in hexes
  std::array<uint8_t, 4> reserved1{};
  TerrainClassBytes moveIllegalGood{};  // 1 = may not enter (hexsides: may not cross)
  std::array<uint8_t, 4> reserved2{};
  uint8_t combatResultGood = 0;  // hexsides: 0 normal, 1 attacker halved, 2 no attack across
  uint8_t noZocGood = 0;
  uint8_t antiTankGood = 0;
  uint8_t crtGoodSide2 = 0;  // 1-based combat results table, 0 none
  uint8_t crtGood = 0;
  std::array<uint8_t, 9> reserved3{};
  TerrainClassBytes moveCostBad{};
  std::array<uint8_t, 4> reserved4{};
  TerrainClassBytes moveIllegalBad{};
  std::array<uint8_t, 4> reserved5{};
  uint8_t combatResultBad = 0;
  uint8_t noZocBad = 0;
  uint8_t antiTankBad = 0;
  uint8_t crtBadSide2 = 0;
  uint8_t crtBad = 0;
  std::array<uint8_t, 9> reserved6{};
  uint8_t enemyControlPenalty = 0;
  uint8_t enemyControlPenalty2 = 0;
  uint8_t reserved7 = 0;
  uint8_t residueChance = 0;  // n x 10 % per hit
  uint8_t aiDesirability = 0;
  uint8_t landingChoice = 0;
  uint8_t noControl = 0;
  uint8_t hiddenBonus = 0;
  uint8_t attrition = 0;
  uint8_t attritionRange = 0;
  uint8_t stepMultiple = 0;
  uint8_t laneRule = 0;
  uint8_t green = 0;
  uint8_t red = 0;
  uint8_t blue = 0;
  uint8_t noHedgehog = 0;
  uint8_t noSpecialAttacks = 0;
  std::array<uint8_t, 5> reserved8{};
  uint8_t indirectFireModifier = 0;
  std::array<uint8_t, 9> reserved9{};

  std::string name{};

  bool operator==(const TerrainTypeRecord&) const = default;
};

// The rule bytes are stored as one 100-byte block.
static_assert(offsetof(TerrainTypeRecord, reserved9) + sizeof(TerrainTypeRecord::reserved9) == 100);

}  // namespace vostrel
