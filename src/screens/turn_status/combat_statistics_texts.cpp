/*
 * Turns die roll counts into the short texts of a statistics table, with a dash where there is
 * nothing to show.
 */
#include "screens/turn_status/combat_statistics_texts.h"

#include <array>
#include <cstdio>
#include <cstdlib>

namespace vostrel {

std::string combatCellText(int32_t thisTurn, int32_t total) {
  if (thisTurn == 0 && total == 0) return "-";
  std::array<char, 32> text{};
  if (thisTurn == 0) {
    std::snprintf(text.data(), text.size(), "- / %d", static_cast<int>(total));
  } else {
    std::snprintf(text.data(), text.size(), "%d / %d", static_cast<int>(thisTurn), static_cast<int>(total));
  }
  return text.data();
}

std::string combatAverageText(const std::array<int16_t, 6>& totals) {
  int64_t rolls = 0;
  int64_t valueSum = 0;
  for (size_t index = 0; index < totals.size(); ++index) {
    rolls += totals[index];
    // The index is one less than the die value, so each count is weighted by index + 1.
    valueSum += static_cast<int64_t>(index + 1) * totals[index];
  }
  // A corrupt saved game may hold negative counts: no mean of those.
  if (rolls <= 0) return "-";
  // Whole-number division cuts the rest off: one roll of 1 and two of 6 give 13 * 100 / 3 = 433,
  // shown as "4.33".
  const int64_t hundredths = valueSum * 100 / rolls;
  std::array<char, 32> text{};
  std::snprintf(text.data(), text.size(), "%d.%02d", static_cast<int>(hundredths / 100),
                static_cast<int>(std::llabs(hundredths % 100)));
  return text.data();
}

}  // namespace vostrel
