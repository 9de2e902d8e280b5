#pragma once

#include <cstdint>

#include "data/game_database.h"
#include "data/records/ai/ai_operation_record.h"
#include "rules/map/geometry/play_area_passes.h"
#include "rules/map/hex_state/country_sides.h"

namespace vostrel {

// The terms the attack matrix's target and position tests share.

// `regionAttackRule`: which area hexes an operation build may attack.
inline constexpr int16_t kRegionAttackAnyHex = 0;
inline constexpr int16_t kRegionAttackTertiaryUp = 1;
inline constexpr int16_t kRegionAttackSecondaryUp = 2;
inline constexpr int16_t kRegionAttackPrimaryUp = 3;
inline constexpr int16_t kRegionAttackKeyOnly = 4;

// A hex that is part of the map, held by a side, and where the side to move
// has a good-ground combat table to fight with.
inline bool isFightableHex(const HexCell& cell) {
  if (!hasTerrainAndSide(cell)) return false;
  // The terrain field's four bits always name one of the terrain types.
  const TerrainTypeRecord& terrain = gameDatabase().terrainTypes[hexField(cell, kTerrain)];
  return (gameState().sideToMove == kSideAllied ? terrain.crtGoodSide2 : terrain.crtGood) != 0;
}

inline bool isNoGoAreaHex(const HexCell& cell) { return (cell.words[kAiMarkWord] & kNoGoArea) != 0; }

// Whether the area hex is good enough a target for the operation's attack rule.
inline bool passesRegionAttackRule(const HexCell& cell, int16_t rule) {
  const uint16_t flags = cell.words[kAiMarkWord];
  if ((flags & kKeyDefensiveHex) != 0) return true;
  const int hexClass = flags & kHexClassMask;
  switch (rule) {
    case kRegionAttackAnyHex: return true;
    case kRegionAttackTertiaryUp: return hexClass >= kHexClassPrimary && hexClass <= kHexClassTertiary;
    case kRegionAttackSecondaryUp: return hexClass == kHexClassPrimary || hexClass == kHexClassSecondary;
    case kRegionAttackPrimaryUp: return hexClass == kHexClassPrimary;
    default: return false;
  }
}

}  // namespace vostrel
