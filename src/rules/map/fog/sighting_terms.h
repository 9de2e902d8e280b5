#pragma once

#include <cstdint>

#include "data/records/forces/unit_record.h"
#include "rules/map/queries/map_queries.h"
#include "rules/map/hex_state/unit_states.h"

namespace vostrel {

// The terms the sighting rules share.
// A spotting distance from here on hides the unit, whatever stands next to it.
inline constexpr int kHiddenAtAnyRange = 20;
// The spotting distance when no spotter counts.
inline constexpr int kNoSpotterDistance = 10000;

// Units that can spot or be spotted: placed, on the map and not withdrawn.
bool isOnMapInPlay(const UnitRecord& unit);

// A word of the game-start choices of side 1 or 2; 0 for any other side.
int16_t sideOption(int side, int word);

// Whether a person (no computer level) plays side 1 or 2.
bool isSidePlayedByPerson(int side);
// Whether the computer plays both sides: it then watches itself.
bool areBothSidesComputerPlayed();

// How many hexes the terrain of the hex adds to spotting distances there; 0 off the map.
int terrainHiddenBonus(int column, int row);
// How many hexes the unit's dug-in or fort position adds.
int entrenchmentHiddenBonus(const UnitRecord& unit);
// The unit's reconnaissance, none while it is out of supply.
int suppliedRecon(int unit);

struct SightingThresholds {
  int hidden = 0;      // spotting distances from here on hide the unit
  int partlySeen = 0;  // from here on only its nationality shows
};

// Side 1 or 2's thresholds for the unit type in the current air weather; 0 for anything else.
SightingThresholds sightingThresholds(int side, int unitType);

}  // namespace vostrel
