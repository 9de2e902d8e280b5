#pragma once

#include <cstdint>

namespace vostrel {

// One painter per hex-information overlay. Each paints a hex that carries
// the overlay's mark, drawn at (x, y) of `picture`; the caller holds the
// display lock.

// 1: how far the side's supply-giving support units and held objectives reach.
void paintSupportRangeOverlay(int16_t column, int16_t row, int32_t x, int32_t y, int32_t picture);
// 2: the defence of the side's stack, with its quality and dig-in state.
void paintStackDefenceOverlay(int16_t column, int16_t row, int32_t x, int32_t y, int32_t picture);
// 3: the attack of the side's ready combat units.
void paintAttackStrengthOverlay(int16_t column, int16_t row, int32_t x, int32_t y, int32_t picture);
// 4: which of the side's stacks hold combat units.
void paintCombatStacksOverlay(int16_t column, int16_t row, int32_t x, int32_t y, int32_t picture);
// 5: the points an objective still gives each side.
void paintObjectivePointsOverlay(int16_t column, int16_t row, int32_t x, int32_t y, int32_t picture);
// 9: the railway network.
void paintRailwayOverlay(int16_t column, int16_t row, int32_t x, int32_t y, int32_t picture);
// 10: the road network.
void paintRoadOverlay(int16_t column, int16_t row, int32_t x, int32_t y, int32_t picture);
// 11: the bridges, coloured by their kind.
void paintBridgeOverlay(int16_t column, int16_t row, int32_t x, int32_t y, int32_t picture);

}  // namespace vostrel
