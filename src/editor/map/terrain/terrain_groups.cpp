/*
 * Settles which terrain types a sub-page edits, which neighbour a step leads to and which picker
 * slot shows which type. Rivers and roads come from the two short lists, which serve both the
 * membership test and the slots, while hex terrains and lanes are plain number ranges. The
 * remaining functions work on the game database, filling in absent names and counting hexes with
 * rivers or cliffs.
 */
#include "editor/map/terrain/terrain_groups.h"

#include <algorithm>

#include "data/game_database.h"
#include "rules/map/geometry/play_area_passes.h"

namespace vostrel {

namespace {

// The order of these lists is the order of the picker slots. Membership ignores it, and stepping
// goes by type number instead.
constexpr std::array<int16_t, 3> kTerrainRiverPickerTypes = {kTerrainMinorRiver, kTerrainMajorRiver, kTerrainCliffSide};
constexpr std::array<int16_t, 4> kTerrainRoadPickerTypes = {kTerrainLesserRoad, kTerrainMinorRoad, kTerrainMajorRoad,
                                                            kTerrainRailway};

struct TerrainDefaultName {
  uint8_t type;
  const char* name;
};
constexpr std::array<TerrainDefaultName, 7> kTerrainDefaultNames = {{
    {kTerrainMinorRiver, "Minor River"},
    {kTerrainMajorRiver, "Major River"},
    {kTerrainCliffSide, "Cliff Side"},
    {kTerrainLesserRoad, "Lesser Road"},
    {kTerrainMinorRoad, "Minor Road"},
    {kTerrainMajorRoad, "Major Road"},
    {kTerrainRailway, "Railroad"},
}};

template <size_t N>
bool isTerrainListed(const std::array<int16_t, N>& types, int16_t type) {
  return std::find(types.begin(), types.end(), type) != types.end();
}

bool terrainHexHasSideBit(const HexCell& cell, uint16_t bit) {
  for (int direction = 0; direction < kHexsideCount; ++direction) {
    if ((hexsideBits(cell, direction) & bit) != 0) return true;
  }
  return false;
}

}  // namespace

bool isTerrainOnSubPage(int16_t subPage, int16_t type) {
  switch (subPage) {
    case kTerrainDataSubPage: return type >= 1 && type <= kTerrainLastHexTerrain;
    case kRiversAndCliffsSubPage: return isTerrainListed(kTerrainRiverPickerTypes, type);
    case kRoadsAndRailsSubPage: return isTerrainListed(kTerrainRoadPickerTypes, type);
    case kLanesSubPage: return type >= kTerrainFirstLane && type <= kTerrainLastLane;
    default: return true;
  }
}

TerrainNeighbours findNeighbourTerrainTypes(int16_t subPage, int16_t type) {
  TerrainNeighbours neighbours;
  for (int16_t other = 0; other < kTerrainTypeCount; ++other) {
    if (!isTerrainOnSubPage(subPage, other)) continue;
    // The walk goes upwards, so the first member above `type` is kept while each lower one
    // replaces the last. With members 2, 4, 6 and 9 and type 6, next is 9 and previous ends as 4.
    // `type` itself need not be a member.
    if (other > type && neighbours.next == -1) neighbours.next = other;
    if (other < type) neighbours.previous = other;
  }
  return neighbours;
}

std::array<int16_t, kTerrainPickerSlots> terrainPickerSlotTypes(int16_t subPage) {
  std::array<int16_t, kTerrainPickerSlots> slots{};
  slots.fill(-1);
  switch (subPage) {
    case kTerrainDataSubPage:
      // Indexing is unchecked, so kTerrainLastHexTerrain has to stay below kTerrainPickerSlots.
      for (int16_t slot = 0; slot <= kTerrainLastHexTerrain; ++slot) slots[static_cast<size_t>(slot)] = slot;
      break;
    case kRiversAndCliffsSubPage:
      std::copy(kTerrainRiverPickerTypes.begin(), kTerrainRiverPickerTypes.end(), slots.begin());
      break;
    case kRoadsAndRailsSubPage:
      std::copy(kTerrainRoadPickerTypes.begin(), kTerrainRoadPickerTypes.end(), slots.begin());
      break;
    case kLanesSubPage:
      for (int16_t lane = 0; lane <= kTerrainLastLane - kTerrainFirstLane; ++lane) {
        slots[static_cast<size_t>(lane)] = static_cast<int16_t>(kTerrainFirstLane + lane);
      }
      break;
    default: break;
  }
  return slots;
}

void setDefaultLinearTerrainNames() {
  auto& types = gameDatabase().terrainTypes;
  for (const TerrainDefaultName& entry : kTerrainDefaultNames) {
    std::string& name = types[entry.type].name;
    // Names already given are kept, so calling this at each opening of the page is harmless.
    if (name.empty()) name = entry.name;
  }
}

HexsideFeatureCounts countRiverAndCliffHexes() {
  HexsideFeatureCounts counts;
  forEachPlayAreaHex([&](int, int, const HexCell& cell) {
    if (hexField(cell, kControl) == kControlNone) return;
    // A hex counts once per kind, however many sides carry it: a minor river on three sides and a
    // cliff on one add 1 to minorRivers and 1 to cliffs.
    if (terrainHexHasSideBit(cell, kMinorRiver)) ++counts.minorRivers;
    if (terrainHexHasSideBit(cell, kMajorRiver)) ++counts.majorRivers;
    if (terrainHexHasSideBit(cell, kCliff)) ++counts.cliffs;
  });
  return counts;
}

}  // namespace vostrel
