/*
 * Holds the one strong points page state, built on first use; a reset overwrites it in place, so
 * references to it stay good, and indexes are tested against its country.
 */
#include "editor/places/strong_points/strong_points_state.h"

#include "data/game_database.h"

namespace vostrel {

StrongPointsState& strongPointsState() {
  static StrongPointsState state;
  return state;
}

void resetStrongPointsState() { strongPointsState() = StrongPointsState{}; }

bool isStrongPointOfCountry(size_t index) {
  const std::vector<StrongPointRecord>& list = gameDatabase().strongPoints;
  const int16_t country = strongPointsState().country;
  return index < list.size() && country >= 0 && list[index].country == country;
}

}  // namespace vostrel
