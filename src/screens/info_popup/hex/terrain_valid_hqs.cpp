/*
 * Lists the headquarters whose formation may operate in a given hex, as unit counters with their
 * own hex beside them. Each formation passes a chain of tests: it has a headquarters unit, belongs
 * to the side to move, that side plays with areas of operations, and its current area contains the
 * hex. Those that pass fill the page in columns from top to bottom, and the title is added last,
 * once the count is known.
 */
#include <algorithm>

#include "data/game_database.h"
#include "rules/formations/areas/formation_area_marks.h"
#include "rules/map/geometry/battle_hex_numbers.h"
#include "screens/info_popup/hex/terrain_page_parts.h"

namespace vostrel {

namespace {

constexpr int32_t kValidHqsFirstX = 240;
constexpr int32_t kValidHqsFirstY = 127;
constexpr int32_t kValidHqsLineHeight = 27;
constexpr int32_t kValidHqsColumnWidth = 81;
constexpr int32_t kValidHqsLastY = 269;
constexpr int32_t kValidHqsEndX = 380;

// The area of operations the formation is held to now, or none.
const FormationAreaRecord* validHqsCurrentArea(const FormationRecord& formation) {
  // The slot indexes the formation's own list of areas, so it is checked against the list's size
  // before use.
  if (formation.currentAreaSlot >= formation.areaIndexes.size()) return nullptr;
  return recordAt(gameGlobals().formationAreas, formation.areaIndexes[formation.currentAreaSlot]);
}

bool validHqsAreaHolds(const FormationAreaRecord& area, int16_t column, int16_t row) {
  return std::any_of(area.hexes.begin(), area.hexes.end(),
                     [&](const AreaHex& hex) { return hex.column == column && hex.row == row; });
}

bool validHqsSideUsesAreas(int side) {
  // The side is used as an array index below, so other values are turned away first.
  if (side != kSideAxis && side != kSideAllied) return false;
  return gameState().sideOptions[static_cast<size_t>(side)][kOptionAreasOfOps] != kNoAreasOfOps;
}

bool validHqsIsOnMap(const UnitRecord& unit) {
  return unit.column != 0 && unit.row != 0 && unit.onMap != 0 && unit.arrivalTurn == 0 && unit.withdrawn == 0;
}

}  // namespace

void addTerrainValidHqs(int16_t column, int16_t row, InfoPage& page) {
  const int16_t side = gameState().sideToMove;
  int listed = 0;
  int32_t x = kValidHqsFirstX;
  int32_t y = kValidHqsFirstY;
  for (const FormationRecord& formation : gameDatabase().formations) {
    const UnitRecord* hq = recordAt(gameDatabase().units, formation.hqUnit);
    if (hq == nullptr || formation.side != side || !validHqsSideUsesAreas(formation.side)) continue;
    const FormationAreaRecord* area = validHqsCurrentArea(formation);
    if (area == nullptr || !validHqsAreaHolds(*area, column, row)) continue;
    // Counted before the space check, so the title's plural also covers headquarters that no
    // longer fit.
    ++listed;
    // A full second column leaves the rest of the list unshown.
    if (x >= kValidHqsEndX) continue;
    addInfoFigure(page, InfoItemKind::unitCounter, x, y, formation.hqUnit);
    addInfoText(page, x + 30, y + 6,
                validHqsIsOnMap(*hq) ? battleHexText(hq->column, hq->row) : std::string("Off Map"));
    y += kValidHqsLineHeight;
    // Rows run from 127 to 262 in steps of 27, and the next, 289, passes the limit, giving 6 per
    // column. Columns start at 240 and 321, and the next, 402, is past the end, so 12 fit in all.
    if (y > kValidHqsLastY) {
      x += kValidHqsColumnWidth;
      y = kValidHqsFirstY;
    }
  }
  if (listed > 0) {
    addInfoText(page, 240, 107, infoFormat("Valid HQ%s for this Hex", listed == 1 ? "" : "s"));
  }
}

}  // namespace vostrel
