#pragma once

#include <cstdint>
#include <string>

namespace vostrel {

struct BattleRecord;

// The font of the line under the hex view's close-up.
inline constexpr int32_t kHexViewLabelFont = 1;

// The line under the hex view's close-up, written in black over its shadow
// colour (a display pixel).
struct HexViewLabel {
  std::string text;
  uint16_t shadow = 0;
};

// The objective on the hex names it, over olive; a hex without one is
// named by its terrain type, over grey.
HexViewLabel hexViewLabel(int16_t column, int16_t row);

// The name of the battle's combat results table, cut to the label's width,
// or "no CRT" when the battle has none.
std::string combatTableLabel(const BattleRecord& battle);

}  // namespace vostrel
