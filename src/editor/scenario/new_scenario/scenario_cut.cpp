/*
 * Cuts the loaded data set down to a scenario's location and works out the window in which the
 * scenario is viewed and played. Units outside stay in the list but move to 0, 0, while
 * objectives, supply sources, reinforcements and strong points outside are erased. The hex map has
 * to be cut first, because bridges are then judged by the control left on their end hexes. The
 * location includes its edges on all four sides, whereas the window's end fields lie beyond them.
 */
#include "editor/scenario/new_scenario/scenario_cut.h"

#include <algorithm>
#include <vector>

#include "data/game_database.h"

namespace vostrel {

namespace {

// The view keeps this many columns and rows beyond the location.
constexpr int kScenarioViewMarginAfterColumn = 3;
constexpr int kScenarioViewMarginAfterRow = 2;
constexpr int kScenarioViewMarginBeforeColumn = 2;
constexpr int kScenarioViewMarginBeforeRow = 1;

// The window fields are bytes: 254 + 3 becomes 255 here instead of wrapping round to 1.
uint8_t scenarioCutByte(int value) { return static_cast<uint8_t>(std::clamp(value, 0, 255)); }

void cutScenarioHex(HexCell& cell, bool inside) {
  setHexField(cell, kAirInterdictS2, 0);
  setHexField(cell, kGroundInterdictS2, 0);
  setHexField(cell, kAirInterdictS1, 0);
  setHexField(cell, kGroundInterdictS1, 0);
  // A hex with terrain 0 belongs to nobody even inside the location. Inside hexes with other
  // terrain keep their control and marker level.
  if (hexField(cell, kTerrain) == 0) {
    setHexField(cell, kControl, kControlNone);
  } else if (!inside) {
    setHexField(cell, kControl, kControlNone);
    setHexField(cell, kMarkerLevel, 0);
  }
}

void cutScenarioHexMap(const ScenarioLocation& location) {
  HexMap& map = gameDatabase().hexMap;
  for (size_t column = 0; column < map.size(); ++column) {
    for (size_t row = 0; row < map[column].size(); ++row) {
      cutScenarioHex(map[column][row], isInsideLocation(location, static_cast<int>(column), static_cast<int>(row)));
    }
  }
}

template <typename Record>
void eraseOutsideScenario(std::vector<Record>& records, const ScenarioLocation& location) {
  std::erase_if(records, [&](const Record& record) { return !isInsideLocation(location, record.column, record.row); });
}

bool isHeldScenarioHex(int column, int row) {
  const HexCell* cell = hexAt(gameDatabase().hexMap, column, row);
  // A hex off the map counts as not held.
  return cell != nullptr && hexField(*cell, kControl) != kControlNone;
}

}  // namespace

ScenarioLocation scenarioLocation(const ScenarioInfo& scenario) {
  return {.minColumn = scenario.areaLeft,
          .minRow = scenario.areaTop,
          .maxColumn = scenario.areaRight,
          .maxRow = scenario.areaBottom};
}

bool isInsideLocation(const ScenarioLocation& location, int column, int row) {
  return column >= location.minColumn && column <= location.maxColumn && row >= location.minRow &&
         row <= location.maxRow;
}

void setScenarioWindow(ScenarioInfo& scenario, uint8_t mapColumns, uint8_t mapRows) {
  const ScenarioLocation location = scenarioLocation(scenario);
  // The view limits: end column, end row (both outside), first column, first row.
  scenario.mapColumns = scenarioCutByte(std::min<int>(mapColumns, location.maxColumn + kScenarioViewMarginAfterColumn));
  // A bottom row of 40 gives a view end of 42, or the map's row count if that is smaller.
  scenario.mapRows = scenarioCutByte(std::min<int>(mapRows, location.maxRow + kScenarioViewMarginAfterRow));
  // These two bytes carry the view's first column and row. A left edge of 1 would give -1, so it
  // stops at 0.
  scenario.reserved2[0] = scenarioCutByte(std::max(0, location.minColumn - kScenarioViewMarginBeforeColumn));
  scenario.reserved2[1] = scenarioCutByte(std::max(0, location.minRow - kScenarioViewMarginBeforeRow));
  // The end is the first column out of play: a right edge of 30 gives 31, but not more than the
  // map's columns.
  scenario.playEndColumn = scenarioCutByte(std::min<int>(location.maxColumn + 1, mapColumns));
  scenario.playEndRow = scenarioCutByte(std::min<int>(location.maxRow + 1, mapRows));
  // Play does not start at column or row 0, so an edge of 0 becomes 1.
  scenario.playFirstColumn = location.minColumn != 0 ? location.minColumn : 1;
  scenario.playFirstRow = location.minRow != 0 ? location.minRow : 1;
}

void cutDataSetToLocation(const ScenarioLocation& location) {
  cutScenarioHexMap(location);
  GameDatabase& data = gameDatabase();
  for (UnitRecord& unit : data.units) {
    if (isInsideLocation(location, unit.column, unit.row)) continue;
    // Units are moved and not erased, so the list keeps its length and order.
    unit.column = 0;
    unit.row = 0;
  }
  eraseOutsideScenario(data.objectives, location);
  eraseOutsideScenario(data.supplySources, location);
  eraseOutsideScenario(data.reinforcements, location);
  eraseOutsideScenario(data.strongPoints, location);
  // Both ends must still be held. The cut above took control off the hexes outside, so a bridge
  // reaching out of the location goes, and so does one with an end inside that nobody controls.
  std::erase_if(data.bridges, [](const BridgeRecord& bridge) {
    return !isHeldScenarioHex(bridge.endColumn, bridge.endRow) || !isHeldScenarioHex(bridge.endColumn2, bridge.endRow2);
  });
}

}  // namespace vostrel
