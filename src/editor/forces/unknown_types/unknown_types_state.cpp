/*
 * Holds the page's single state object, created on first use, and tests whether a type belongs to
 * its current country.
 */
#include "editor/forces/unknown_types/unknown_types_state.h"

#include "data/game_database.h"

namespace vostrel {

UnknownTypesState& unknownTypesState() {
  static UnknownTypesState state;
  return state;
}

void resetUnknownTypesState() { unknownTypesState() = UnknownTypesState{}; }

// False when no country is current or the index is past the list's end.
bool isUnknownTypeOfCountry(size_t index) {
  const std::vector<UnknownTypeRecord>& types = gameDatabase().unknownTypes;
  const int16_t country = unknownTypesState().country;
  return index < types.size() && country >= 0 && types[index].typeCountry == country;
}

}  // namespace vostrel
