/*
 * Holds the page state in one function-local static; resetting assigns a fresh value into it, so
 * references already handed out stay valid.
 */
#include "editor/places/oma_data/oma_data_state.h"

#include "data/game_database.h"

namespace vostrel {

OmaDataPageState& omaDataPageState() {
  static OmaDataPageState state;
  return state;
}

void resetOmaDataPage() { omaDataPageState() = OmaDataPageState{}; }

OmaRecord& currentOmaRecord() {
  const OmaDataPageState& state = omaDataPageState();
  return gameDatabase().omas[static_cast<size_t>(state.side)][static_cast<size_t>(state.slot)];
}

}  // namespace vostrel
