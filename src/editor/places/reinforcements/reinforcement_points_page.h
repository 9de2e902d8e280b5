#pragma once

#include <cstdint>

namespace vostrel {

inline constexpr int16_t kReinforcementPointsScreen = 15;
inline constexpr int16_t kRandomMapDataScreen = 31;

// "Reinforcement Points" (screen 15) and its twin "Random Map Data" (screen
// 31): the scenario's reinforcement cards listed beside the map, picked from
// the list or on the map, edited in a dialog over the map with the chain of
// cards falling back onto the card's hex and the units arriving there,
// copied, pasted, inserted, deleted, filtered by side, and generated from
// the units still to arrive. Without its buttons picture a page does not open.

void openReinforcementPointsPage(int16_t screen);
void drawReinforcementPointsPage();
int16_t handleReinforcementPointsCommand(int16_t id, int16_t modifier);
int16_t queryReinforcementPointsControlState(int16_t id);

void openRandomMapDataPage(int16_t screen);
void drawRandomMapDataPage();
int16_t handleRandomMapDataCommand(int16_t id, int16_t modifier);
int16_t queryRandomMapDataControlState(int16_t id);

}  // namespace vostrel
