#pragma once

#include <cstdint>

namespace vostrel {

inline constexpr int16_t kCombatTablesScreen = 19;

// The combat tables page: the scenario's combat results tables, listed at
// the right, made, copied, pasted and deleted, and edited a column at a
// time or shown whole.
void openCombatTablesPage(int16_t screen);
void drawCombatTablesPage();
int16_t handleCombatTablesCommand(int16_t id, int16_t modifier);
int16_t queryCombatTablesControlState(int16_t id);

}  // namespace vostrel
