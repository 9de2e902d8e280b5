#pragma once

// What the side to move of the demo battle has at the start of the game's
// first turn, for the tests that start it in the rules and from the title.

#include <string>
#include <utility>
#include <vector>

#include "data/game_database.h"
#include "rules/map/queries/map_queries_units.h"
#include "rules/units/values/unit_held_back.h"

namespace vostrel::test {

using HeldUnit = std::pair<std::string, HeldBack>;

// The side to move's units on the map that have no operation points, in list
// order, each with what holds it back.
inline std::vector<HeldUnit> unitsWithoutPoints() {
  std::vector<HeldUnit> held;
  for (const UnitRecord& unit : gameDatabase().units) {
    if (unit.side != gameState().sideToMove || unit.onMap == 0 || unit.column == 0) continue;
    if (unitOperationPoints(unit) == 0) held.emplace_back(unit.name, heldBackCause(unit));
  }
  return held;
}

// On the demo's first turn the Axis moves with the units near the river; the
// others stand, surprised, until the enemy comes within the scenario's
// activation distance of 2 hexes or turn 3 comes, and the blockhouse's
// garrison stays in it.
inline std::vector<HeldUnit> demoFirstTurnHeldUnits() {
  const HeldBack surprised = HeldBack::surprised;
  return {
      {"XII Corps HQ", surprised},         {"3rd Armoured Div HQ", surprised},
      {"7th Artillery Regt", surprised},   {"6th Armoured Regt", surprised},
      {"3rd Motor Rifle Regt", surprised}, {"3rd Recce Bn", surprised},
      {"412th Heavy Arty Bn", surprised},  {"XII Corps Supply", surprised},
      {"1st Mountain Bn", surprised},      {"Mountain Arty Bty", surprised},
      {"Ostrelian Supply", surprised},     {"Blockhouse Guard", HeldBack::fixedInStrongPoint},
  };
}

}  // namespace vostrel::test
