#pragma once

#include <cstdint>

namespace vostrel {

struct UnitRecord;

// What stands on a hex, drawn over its ground layer at (x, y) of `picture`.
void drawHexContents(int16_t column, int16_t row, int32_t x, int32_t y, int32_t picture);

// Whether the hex and its neighbours hold no enemy that is not fully seen;
// `enemyInHex` tells whether a seen enemy stands in the hex itself.
bool areEnemiesAroundHexSighted(int16_t column, int16_t row, bool& enemyInHex);
bool isHqUnderHighlightedFormation(const UnitRecord& unit);
// Whether the hex lies at the edge of the marked range of `kind`;
// `patternIndex`, when given, receives the edge pattern's offset.
bool rangeOutlinePattern(int16_t column, int16_t row, int16_t kind, int16_t* patternIndex, bool useBit9);
// The box at the end of the selected stack's planned route.
void drawRouteEndMarker(int16_t column, int16_t row, int32_t x, int32_t y, int32_t picture);

}  // namespace vostrel
