#pragma once

#include <cstdint>
#include <optional>

#include "data/game_database.h"
#include "game/hexes/contents/hex_contents_drawing.h"

namespace vostrel {

// What the function keys, the overlays' start routines and their painters share.

inline constexpr int16_t kSupportRangeOverlay = 1;
inline constexpr int16_t kStackDefenceOverlay = 2;
inline constexpr int16_t kAttackStrengthOverlay = 3;
inline constexpr int16_t kCombatStacksOverlay = 4;
inline constexpr int16_t kObjectivePointsOverlay = 5;
inline constexpr int16_t kRailwayOverlay = 9;
inline constexpr int16_t kRoadOverlay = 10;
inline constexpr int16_t kBridgeOverlay = 11;

// Sets the overlay's mode and on flag, marks the hexes it paints and asks for
// the whole map window.
void startHexOverlay(int16_t mode);

// A unit of the side to move that gives anti-air cover: a support unit with
// the anti-air action that is not out of supply. False for an index that
// names no unit.
bool isCoveringAntiAirUnit(int unit);

// The hex a painter draws on at (x, y) of `picture`; none off the map or
// while no display runs.
std::optional<HexInDrawing> overlayHexInDrawing(int16_t column, int16_t row, int32_t x, int32_t y, int32_t picture);

// Calls visit(column, row, cell) on every hex of the battle's area, the
// columns and rows before its end column and row, which takes in every
// scenario window the battle may have.
template <typename Visit>
void forEachBattleAreaHex(Visit&& visit) {
  const BattleInfo& battle = battleInfo();
  HexMap& map = gameDatabase().hexMap;
  for (int column = 0; column < battle.playArea[kPlayAreaEndColumn]; ++column) {
    for (int row = 0; row < battle.playArea[kPlayAreaEndRow]; ++row) {
      HexCell* cell = hexAt(map, column, row);
      if (cell != nullptr) visit(column, row, *cell);
    }
  }
}

}  // namespace vostrel
