/*
 * Holds the unit information screen's one shared state object and refills parts of it from the
 * game database. One pass finds the formations around the current one for the chosen nation,
 * another gathers per-country flags and naval counts. The first reads the nation field, so that
 * must be set beforehand; the tabs read the flags, so the counting pass must run before they are
 * drawn.
 */
#include "game/info/unit_info_screen_state.h"

#include <cstddef>

#include "data/game_database.h"
#include "rules/map/hex_state/country_sides.h"

namespace vostrel {

namespace {

// The force option that hides the other side's order of battle.
constexpr int16_t kMysteryVariant = 1;

size_t slot(int country) { return static_cast<size_t>(country); }

int16_t forceOption(int side) {
  const GameState& state = gameState();
  return side == kSideAllied ? state.alliedForceOption : state.axisForceOption;
}

// A nation beyond the country table commands nothing, so the screen never
// holds one.
bool isCommandedByNation(const FormationRecord& formation, int16_t nation) {
  if (!isCountryIndex(nation)) return false;
  const UnitRecord* headquarters = recordAt(gameDatabase().units, formation.hqUnit);
  return headquarters != nullptr && headquarters->country == nation && formation.commandPatch != 0;
}

}  // namespace

UnitInfoScreenState& unitInfoScreenState() {
  static UnitInfoScreenState state;
  return state;
}

bool isCountryIndex(int country) { return country >= 0 && country < kCountryCount; }

// Goes by the formation's own country, while isCommandedByNation goes by that of its headquarters,
// so the two can disagree about one formation.
bool isNationFormation(int16_t formation, int16_t nation) {
  const FormationRecord* record = recordAt(gameDatabase().formations, formation);
  return record != nullptr && record->country == nation && record->commandPatch != 0;
}

bool hasShownFormation(int16_t nation) {
  for (const FormationRecord& formation : gameDatabase().formations) {
    if (isCommandedByNation(formation, nation)) return true;
  }
  return false;
}

// With formations 3, 7 and 12 commanded by the nation and 7 current, 3 becomes previous and 12
// next. With none current, 3 is adopted and 7 becomes next. The ends do not wrap round.
void findFormationNeighbours() {
  UnitInfoScreenState& state = unitInfoScreenState();
  state.nextFormation = -1;
  state.previousFormation = -1;
  const auto& formations = gameDatabase().formations;
  for (size_t index = 0; index < formations.size(); ++index) {
    if (!isCommandedByNation(formations[index], state.nation)) continue;
    const auto formation = static_cast<int16_t>(index);
    if (state.currentFormation == -1) state.currentFormation = formation;
    if (formation > state.currentFormation && state.nextFormation == -1) state.nextFormation = formation;
    if (formation < state.currentFormation) state.previousFormation = formation;
  }
}

void countUnitInfoNations() {
  UnitInfoScreenState& state = unitInfoScreenState();
  // The naval counts are incremented below, so they must restart from zero. Clearing navalMode
  // also switches naval mode off for every nation.
  state.hasFormations.fill(0);
  state.listed.fill(0);
  state.navalMode.fill(0);
  state.navalCount.fill(0);
  state.sideListed.fill(0);
  const int16_t sideToMove = gameState().sideToMove;
  for (const FormationRecord& formation : gameDatabase().formations) {
    if (!isCountryIndex(formation.country)) continue;
    state.hasFormations[slot(formation.country)] = 1;
    const int side = countrySide(formation.country);
    // The side to move has its own countries listed whatever its force option says.
    if (side == sideToMove || forceOption(side) != kMysteryVariant) {
      state.listed[slot(formation.country)] = 1;
      if (side >= 0 && side < kSideSlots) state.sideListed[static_cast<size_t>(side)] = 1;
    }
  }
  for (const UnitRecord& unit : gameDatabase().units) {
    if (unit.onNavalLane != 0 && isCountryIndex(unit.country)) ++state.navalCount[slot(unit.country)];
  }
}

bool isNavalModeOn() {
  const UnitInfoScreenState& state = unitInfoScreenState();
  return isCountryIndex(state.nation) && state.navalMode[slot(state.nation)] != 0;
}

}  // namespace vostrel
