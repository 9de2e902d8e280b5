/*
 * Keeps the set of hexes painted on the map and applies the paint and fill tools to it. The set is
 * held twice, as a list in the order of adding and as a grid of flags for quick lookup, and the
 * two must change together. A tool gathers candidate hexes, from the one pressed or from a
 * movement search, and hands them to a shared step that adds or removes them.
 */
#include "editor/plans/area_painter/area_hex_tools.h"

#include <algorithm>
#include <vector>

#include "data/game_database.h"
#include "data/records/map/hex_cell.h"
#include "editor/plans/area_painter/area_painter_state.h"
#include "rules/map/movement/move_search.h"

namespace vostrel {

namespace {

// An area's hex count is stored in 16 bits.
constexpr size_t kAreaPainterHexLimit = 32767;
// A search's start hex costs 10.
constexpr int kAreaFillStartCost = 10;
constexpr int kAreaPainterGridSide = 256;

// Column 2, row 5 gives 517. Both must lie in 0..255 for the index to be unique.
size_t areaGridIndex(int column, int row) { return static_cast<size_t>(column * kAreaPainterGridSide + row); }

// The side holding a hex the painter may use, 0 for one it passes over.
uint16_t areaPainterHexSide(int column, int row) {
  if (!containsHex(playRect(activeScenario()), column, row)) return 0;
  const HexCell* cell = hexAt(gameDatabase().hexMap, column, row);
  if (cell == nullptr || hexField(*cell, kTerrain) == 0) return 0;
  return hexField(*cell, kControl);
}

std::vector<AreaHex> areaPainterFilledHexes(int16_t column, int16_t row, uint16_t side) {
  const AreaPainterState& state = areaPainterState();
  return hexesReachedByFill(column, row, side, state.fillAllowance, state.fillMoveType);
}

// Adds the hexes not yet in the set, or removes those in it.
bool changeAreaPainterSet(const std::vector<AreaHex>& candidates, bool removing) {
  AreaPainterState& state = areaPainterState();
  std::vector<bool>& painted = state.painted;
  // Removal clears the flags first, then drops from the list in one pass the hexes whose flag is
  // gone. `changed` reads each flag before it is cleared.
  if (removing) {
    bool changed = false;
    for (const AreaHex& hex : candidates) {
      const size_t at = areaGridIndex(hex.column, hex.row);
      changed = changed || painted[at];
      painted[at] = false;
    }
    std::erase_if(state.hexes, [&](const AreaHex& hex) { return !painted[areaGridIndex(hex.column, hex.row)]; });
    return changed;
  }
  bool changed = false;
  for (const AreaHex& hex : candidates) {
    const size_t at = areaGridIndex(hex.column, hex.row);
    // The flag also stops a hex that occurs twice among the candidates from being listed twice.
    if (painted[at] || state.hexes.size() >= kAreaPainterHexLimit) continue;
    state.hexes.push_back(hex);
    painted[at] = true;
    changed = true;
  }
  return changed;
}

}  // namespace

std::vector<AreaHex> hexesReachedByFill(int16_t column, int16_t row, uint16_t side, uint8_t allowance,
                                        uint8_t moveType) {
  // The search leaves its costs to be read through pathCostAt, so they are collected before
  // another search can replace them.
  searchMoveRange2(column, row, static_cast<int16_t>(side), 0, allowance, moveType, false);
  const ScenarioRect rect = playRect(activeScenario());
  std::vector<AreaHex> reached;
  for (int c = rect.firstColumn; c < rect.endColumn; ++c) {
    for (int r = rect.firstRow; r < rect.endRow; ++r) {
      const int cost = pathCostAt(c, r);
      // Cost 0 marks a hex not reached. The start's own 10 is taken off: with an allowance of 20,
      // costs up to 30 are in.
      if (cost != 0 && cost - kAreaFillStartCost <= allowance) {
        reached.push_back({static_cast<uint8_t>(c), static_cast<uint8_t>(r)});
      }
    }
  }
  return reached;
}

bool applyAreaTool(int16_t tool, int16_t column, int16_t row) {
  if (tool != kAreaPaintTool && tool != kAreaFillTool) return false;
  const uint16_t side = areaPainterHexSide(column, row);
  if (side != kControlSide1 && side != kControlSide2) return false;
  const std::vector<AreaHex> candidates =
      tool == kAreaPaintTool ? std::vector<AreaHex>{{static_cast<uint8_t>(column), static_cast<uint8_t>(row)}}
                             : areaPainterFilledHexes(column, row, side);
  return changeAreaPainterSet(candidates, areaPainterState().removing != 0);
}

void replacePaintedHexes(const std::vector<AreaHex>& hexes) {
  AreaPainterState& state = areaPainterState();
  state.hexes.clear();
  // The grid gets its full size here, before changeAreaPainterSet indexes into it.
  state.painted.assign(kAreaPainterGridHexes, false);
  changeAreaPainterSet(hexes, false);
}

bool isHexInPaintedArea(int16_t column, int16_t row) {
  // Without the range test a place off the grid could hit another hex's flag: column 1, row -1
  // gives 255, the index of column 0, row 255.
  if (column < 0 || row < 0 || column >= kAreaPainterGridSide || row >= kAreaPainterGridSide) return false;
  return areaPainterState().painted[areaGridIndex(column, row)];
}

}  // namespace vostrel
