/*
 * Holds the page's single state, created on first use and kept between openings, and the helper
 * that fills its fixed text lines.
 */
#include "editor/scenario/scenario_data/battle_scenario_state.h"

#include <algorithm>

namespace vostrel {

BattleScenarioState& battleScenarioState() {
  static BattleScenarioState state;
  return state;
}

void resetBattleScenarioState() {
  BattleScenarioState& state = battleScenarioState();
  state = BattleScenarioState{};
  // A row of 0 would name the first sub-page, so empty rows need -1.
  state.rowSubPages.fill(-1);
}

void setScenarioPageLine(std::span<char> line, const std::string& text) {
  std::fill(line.begin(), line.end(), '\0');
  const size_t length = std::min(text.size(), line.size() - 1);
  std::copy_n(text.begin(), length, line.begin());
}

}  // namespace vostrel
