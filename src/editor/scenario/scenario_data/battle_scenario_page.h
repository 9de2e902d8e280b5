#pragma once

#include <cstdint>

namespace vostrel {

// The battle and scenario data page (screen 22), reached from the editor's
// hub: the battle's name and pictures, the scenario's name, map and play
// types, first side, turns, pictures and names, the scenario's preset game
// options with their locks, and the creation of a new scenario cut out of
// the battle. Its fields are shown five sub-pages at a time over the map,
// chosen from the list at the right edge; it reopens on the sub-page shown
// last.

inline constexpr int16_t kBattleScenarioScreen = 22;

void openBattleScenarioPage(int16_t screen);
void drawBattleScenarioPage();
int16_t handleBattleScenarioCommand(int16_t id, int16_t modifier);
int16_t queryBattleScenarioControlState(int16_t id);

// Shows sub-page 0..4, keeping the text entry running when the sub-page
// stays the same.
void showBattleScenarioSubPage(int16_t index);
// The page's fields into the records: the typed text, the chosen pictures'
// names, the map and play types, and the plain text scrambled again. 0 when
// no sub-page was shown yet.
int16_t commitBattleScenarioPage();

}  // namespace vostrel
