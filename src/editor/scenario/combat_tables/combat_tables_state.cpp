/*
 * Keeps the single page state, built at the first call, and checks table indexes against the
 * database list as it stands.
 */
#include "editor/scenario/combat_tables/combat_tables_state.h"

#include "data/game_database.h"

namespace vostrel {

CombatTablesState& combatTablesState() {
  static CombatTablesState state;
  return state;
}

void resetCombatTablesState() { combatTablesState() = CombatTablesState{}; }

bool isValidCrtIndex(int16_t index) { return index >= 0 && static_cast<size_t>(index) < gameDatabase().crts.size(); }

}  // namespace vostrel
