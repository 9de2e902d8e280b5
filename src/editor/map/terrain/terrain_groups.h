#pragma once

#include <array>
#include <cstdint>

namespace vostrel {

// The terrain page shows the 30 terrain types in four groups, one sub-page
// each: the hex terrains, the rivers and cliffs, the roads and railways, and
// the sea lanes. Type 29 belongs to none and is not edited.
enum TerrainSubPage : int16_t {
  kTerrainDataSubPage = 0,
  kRiversAndCliffsSubPage = 1,
  kRoadsAndRailsSubPage = 2,
  kLanesSubPage = 3,
};
inline constexpr int16_t kTerrainSubPageCount = 4;
inline constexpr int16_t kTerrainPickerSlots = 16;

// Whether the type is edited on the sub-page; every type belongs to a
// sub-page outside 0..3. Type 0 ("Illegal Terrain") belongs to none: it is
// reached from its picker button only, never by stepping.
bool isTerrainOnSubPage(int16_t subPage, int16_t type);

// The nearest types of the sub-page above and below `type`, -1 where there
// is none.
struct TerrainNeighbours {
  int16_t next = -1;
  int16_t previous = -1;
};
TerrainNeighbours findNeighbourTerrainTypes(int16_t subPage, int16_t type);

// What the sub-page's picker buttons show, slot by slot: the type, or -1 for
// an empty slot. The hex terrains' slot k is type k, type 0 included.
std::array<int16_t, kTerrainPickerSlots> terrainPickerSlotTypes(int16_t subPage);

// The names the rivers, cliffs, roads and railway take when they have none.
void setDefaultLinearTerrainNames();

// How many held hexes of the scenario's play area have a minor river, a major
// river or a cliff on any of their sides; a river between two such hexes
// counts for both.
struct HexsideFeatureCounts {
  int16_t minorRivers = 0;
  int16_t majorRivers = 0;
  int16_t cliffs = 0;
};
HexsideFeatureCounts countRiverAndCliffHexes();

}  // namespace vostrel
