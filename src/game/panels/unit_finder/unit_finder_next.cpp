/*
 * Steps forwards or backwards through the units of one type that match the chosen finder category,
 * wrapping round at both ends. One pass over the unit list gathers the candidates around the last
 * pick, and the choice is stored in the shared finder state before the counters are redrawn and
 * the stack is selected.
 */
#include <cstddef>

#include "data/game_database.h"
#include "game/panels/unit_finder/unit_finder.h"
#include "game/panels/unit_finder/unit_finder_buttons.h"
#include "game/panels/unit_finder/unit_finder_match.h"
#include "rules/map/selection/stack_selection.h"

namespace vostrel {

namespace {

// The matches of one type around the unit picked last, in list order.
struct TypeMatches {
  int16_t first = -1;
  int16_t after = -1;   // the first after the last picked
  int16_t before = -1;  // the last before it
  int16_t last = -1;
};

TypeMatches findMatches(uint8_t type, int16_t lastPicked) {
  const UnitFinderState& finder = unitFinderState();
  const int16_t country = gameState().currentCountry;
  const auto& units = gameDatabase().units;
  TypeMatches matches;
  for (size_t position = 0; position < units.size(); ++position) {
    const UnitRecord& unit = units[position];
    const auto index = static_cast<int16_t>(position);
    if (unit.unitType != type || !takesPartInFinder(unit, country) ||
        !matchesFinderCategory(index, unit, finder.finderCategory)) {
      continue;
    }
    if (matches.first == -1) matches.first = index;
    // Set once, so it keeps the nearest later match, while `before` is overwritten until the
    // nearest earlier one remains. With matches 3, 8 and 12 and last pick 8, after is 12 and
    // before is 3.
    if (matches.after == -1 && index > lastPicked) matches.after = index;
    if (index < lastPicked) matches.before = index;
    matches.last = index;
  }
  return matches;
}

}  // namespace

void selectNextFinderUnit(int16_t id, int16_t shift) {
  const auto button = finderTypeButton(id);
  if (!button) return;
  UnitFinderState& finder = unitFinderState();
  int16_t& lastPicked = finder.finderLastPicked[button->unitType];
  const TypeMatches matches = findMatches(button->unitType, lastPicked);
  int16_t picked = shift != 0 ? (matches.before != -1 ? matches.before : matches.last) : matches.after;
  if (picked == -1) picked = matches.first;
  // This writes through the reference into the finder state, and also when nothing matches, so the
  // old pick is then forgotten.
  lastPicked = picked;
  if (picked == -1) return;
  drawFinderCounters();
  selectStackAt(0, 0, picked);
}

}  // namespace vostrel
