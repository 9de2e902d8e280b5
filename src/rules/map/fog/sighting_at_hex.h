#pragma once

#include <cstdint>

namespace vostrel {

struct SpotterDistances {
  int spot = 0;   // lengthened by the hex's cover and `modifier`, shortened by recon
  int plain = 0;  // hex steps to the nearest enemy
};

// Distances from the hex to the nearest enemy of `side`: units on the map,
// then (unless a unit is already next to it) that side's intact strong
// points. 10000 for both when there is none.
SpotterDistances nearestSpotterDistance(int column, int row, int side, int modifier);

// The unit's sighting level where it stands, by its side's thresholds (an HQ
// hides from 2 hexes and shows its nationality at 1). With no enemy within
// 2 hexes `spotDistance`, when given, receives the spotting distance.
uint8_t unitSightingAt(int unit, int* spotDistance = nullptr);

// The level at the hex for a unit of `side` and `unitType` whose cover adds `modifier`.
uint8_t sightingLevelAt(int column, int row, int side, int modifier, int unitType, int* spotDistance);

// Whether a unit of the side to move standing on the hex, with reconnaissance
// `recon`, would see an enemy unit better than the enemy is seen now. With
// adjacentOnly enemies 3 or more hexes away do not count.
bool hexRevealsEnemy(int column, int row, int recon, bool adjacentOnly);

}  // namespace vostrel
