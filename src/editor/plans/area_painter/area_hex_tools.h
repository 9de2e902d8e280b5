#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "data/records/forces/formation_area_record.h"

namespace vostrel {

// The painter's tools applied to a hex of the map: the armed tool (paint or
// fill) adds its hexes to the painter's set, or removes them while
// "Remove Elements" is on. Hexes outside the scenario's area, without
// terrain or held by neither side are passed over; no set grows past what
// an area can store. Whether the set changed.
bool applyAreaTool(int16_t tool, int16_t column, int16_t row);

// The hexes of the scenario's area that a fill from (column, row) reaches
// for the side within `allowance` operation points of the movement class,
// column by column. The operation area page fills with it too.
std::vector<AreaHex> hexesReachedByFill(int16_t column, int16_t row, uint16_t side, uint8_t allowance,
                                        uint8_t moveType);

// The average column and row of the hexes, (0, 0) for none: where the map
// is centred when a page opens on them.
template <typename Hex>
AreaHex averageHexPlace(const std::vector<Hex>& hexes) {
  if (hexes.empty()) return {};
  std::size_t columns = 0;
  std::size_t rows = 0;
  for (const Hex& hex : hexes) {
    columns += hex.column;
    rows += hex.row;
  }
  return {static_cast<uint8_t>(columns / hexes.size()), static_cast<uint8_t>(rows / hexes.size())};
}

// The painter's set becomes these hexes.
void replacePaintedHexes(const std::vector<AreaHex>& hexes);

// Whether the hex is in the painter's set.
bool isHexInPaintedArea(int16_t column, int16_t row);

}  // namespace vostrel
