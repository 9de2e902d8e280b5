#pragma once

#include <array>
#include <cstdint>

#include "data/records/map/terrain_type_record.h"
#include "editor/map/terrain/terrain_groups.h"
#include "game/hexes/ground/terrain_samples.h"

namespace vostrel {

// The characters of a terrain name the page edits.
inline constexpr size_t kTerrainNameLength = 20;

struct TerrainColour {
  uint8_t red = 0;
  uint8_t green = 0;
  uint8_t blue = 0;
  bool operator==(const TerrainColour&) const = default;
};

// The terrain page's state lives for the whole run, so that the page
// reopens on the sub-page and type of its last visit.
struct TerrainPageState {
  // The type shown; -1 before the first visit.
  int16_t currentType = -1;
  int16_t subPage = kTerrainDataSubPage;
  // The framework's page of the sub-page's fields: sub-page + 1.
  int16_t controlPage = 1;
  // The type last made current on each sub-page; -1 none.
  std::array<int16_t, kTerrainSubPageCount> rememberedTypes = {-1, -1, -1, -1};
  TerrainNeighbours neighbours;
  // Every field of the page edits this copy of the current type; the name
  // is edited in its own buffer.
  TerrainTypeRecord editCopy;
  std::array<char, kTerrainNameLength + 1> nameText{};
  TerrainTypeRecord clipboard;
  bool clipboardFilled = false;
  // The type each picker button shows; -1 an empty button.
  std::array<int16_t, kTerrainPickerSlots> slotTypes{};
  TerrainSampleHexes samples;
  HexsideFeatureCounts hexsideCounts;
  // The current hex terrain's colour as last stored.
  TerrainColour rememberedColour;
  std::array<char, 48> statusText{};
  int16_t drawn = 0;
};

TerrainPageState& terrainPageState();
void resetTerrainPageState();

}  // namespace vostrel
