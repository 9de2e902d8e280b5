/*
 * Parses the side rules' three limit texts into numbers at each call, so nothing is cached between
 * scenarios.
 */
#include "screens/victory/victory_limits.h"

#include <charconv>

#include "data/game_database.h"

namespace vostrel {

int32_t readVictoryLimit(const std::string& text) {
  const char* first = text.data();
  const char* last = first + text.size();
  while (first != last && *first == ' ') ++first;
  // from_chars takes no plus sign.
  if (first != last && *first == '+') ++first;
  int32_t value = 0;
  const std::from_chars_result result = std::from_chars(first, last, value);
  // Text after the digits is ignored: "+25 points" gives 25. A minus sign is read, so "-5" gives
  // -5.
  return result.ec == std::errc{} ? value : 0;
}

VictoryLimits victoryLimits() {
  const SideRulesBlock& rules = gameDatabase().sideRules;
  return {readVictoryLimit(rules.drawText), readVictoryLimit(rules.marginalVictoryText),
          readVictoryLimit(rules.decisiveVictoryText)};
}

}  // namespace vostrel
