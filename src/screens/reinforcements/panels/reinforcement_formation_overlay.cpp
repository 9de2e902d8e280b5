/*
 * Tints hexes into the overlay picture in two independent passes over the game database. The first
 * spreads outwards from the controlled hexes inside the marked formation area and tints what it
 * reaches; the second walks the highlighted formation's units and tints their hexes and the hexes
 * around them. Both passes end in the same hex tint helper and report whether they tinted
 * anything, and the entry function joins the two answers. The area marks live in the hex map
 * itself, so the marking step has to succeed before the spreading pass reads them.
 */
#include "screens/reinforcements/panels/reinforcement_formation_overlay.h"

#include <cstddef>
#include <vector>

#include "data/game_database.h"
#include "data/records/map/hex_cell.h"
#include "gfx/system/graphics_system.h"
#include "rules/formations/areas/formation_area_marks.h"
#include "rules/map/geometry/active_map_geometry.h"
#include "rules/map/pictures/map_picture_slots.h"
#include "screens/reinforcements/reinforcement_map.h"

namespace vostrel {

namespace {

constexpr int32_t kReinforcementFormationNeighbourTint = 4;
constexpr int32_t kReinforcementFormationFarEdgeTint = 8;
// Tints are 0xBBGGRR.
constexpr uint32_t kReinforcementFormationBlack = 0x000000;
constexpr uint32_t kReinforcementFormationRed = 0x0000FF;
constexpr uint32_t kReinforcementFormationGreen = 0x00C000;
constexpr uint32_t kReinforcementFormationYellow = 0x00FFFF;

// Source and destination use the same pixel position, so a tinted hex lies in the overlay exactly
// where it lies in the map picture.
void tintReinforcementOverlayHex(GraphicsSystem& graphics, int column, int row, int32_t level, uint32_t colour) {
  const int32_t x = hexPixelX(column);
  const int32_t y = hexPixelY(column, row);
  graphics.qvgsTintHex(kMapWorkPicture, x, y, kReinforcementOverlayPicture, x, y, level, colour);
}

// Accepts null, so callers can pass the result of a hex lookup straight in.
bool isReinforcementControlledHex(const HexCell* cell) {
  return cell != nullptr && hexField(*cell, kControl) != kControlNone;
}

// The controlled hexes outside the marked area one and two hexes from a
// controlled hex inside it, with terrain.
bool paintReinforcementAreaEdge(GraphicsSystem& graphics) {
  // A breadth-first spread: distance is -1 for a hex not reached, 0 for a starting hex, then 1 or
  // 2 for the step that reached it.
  HexMap& map = gameDatabase().hexMap;
  const ScenarioRect rect = playRect(activeScenario());
  std::vector<std::vector<int8_t>> distance(map.size());
  // Each column gets its own length, so the table has the same shape as the map even where columns
  // differ in size.
  for (size_t column = 0; column < map.size(); ++column) distance[column].assign(map[column].size(), -1);
  std::vector<std::pair<int, int>> ring;
  for (int column = rect.firstColumn; column < rect.endColumn; ++column) {
    for (int row = rect.firstRow; row < rect.endRow; ++row) {
      const HexCell* cell = hexAt(map, column, row);
      // Only hexes inside the area start the spread. They get distance 0 before any step runs, so
      // they are never tinted as edge themselves.
      if (!isReinforcementControlledHex(cell) || hexField(*cell, kOutsideAreaMark) != 0 || hexField(*cell, kTerrain) == 0) continue;
      distance[static_cast<size_t>(column)][static_cast<size_t>(row)] = 0;
      ring.emplace_back(column, row);
    }
  }
  bool painted = false;
  // The first step spreads from the area to the hexes touching it, the second from those hexes
  // only. A controlled hex three away from the area is never reached.
  for (int8_t step = 1; step <= 2; ++step) {
    std::vector<std::pair<int, int>> next;
    for (const auto& [column, row] : ring) {
      NeighbourList neighbours;
      listNeighbourHexes(column, row, neighbours);
      for (const NeighbourHex& hex : neighbours) {
        const HexCell* cell = hexAt(map, hex.column, hex.row);
        // The cell test has to stay first: the distance table is indexed only once a cell was
        // found for the neighbour. Hexes without control also stop the spread, so nothing behind
        // them is reached through them.
        if (!isReinforcementControlledHex(cell) || distance[static_cast<size_t>(hex.column)][static_cast<size_t>(hex.row)] >= 0) {
          continue;
        }
        // Set as soon as the hex is reached, so a hex bordering several ring hexes is tinted and
        // queued once.
        distance[static_cast<size_t>(hex.column)][static_cast<size_t>(hex.row)] = step;
        next.emplace_back(hex.column, hex.row);
        if (step == 1) {
          tintReinforcementOverlayHex(graphics, hex.column, hex.row, kReinforcementFormationNeighbourTint, kReinforcementFormationBlack);
        } else {
          tintReinforcementOverlayHex(graphics, hex.column, hex.row, kReinforcementFormationFarEdgeTint, kReinforcementFormationRed);
        }
        painted = true;
      }
    }
    // The next step starts from the hexes just found, not from the whole reached region.
    ring = std::move(next);
  }
  return painted;
}

bool isReinforcementUnitOnMap(const UnitRecord& unit) { return unit.onMap != 0 && unit.arrivalTurn == 0; }

void paintReinforcementFormationUnit(GraphicsSystem& graphics, const UnitRecord& unit, bool ofSelectedGroup) {
  NeighbourList neighbours;
  listNeighbourHexes(unit.column, unit.row, neighbours);
  for (const NeighbourHex& hex : neighbours) {
    // Neighbours with a negative column are left out, as no cell lookup guards the tint here.
    if (hex.column >= 0) tintReinforcementOverlayHex(graphics, hex.column, hex.row, kReinforcementFormationNeighbourTint, kReinforcementFormationBlack);
  }
  tintReinforcementOverlayHex(graphics, unit.column, unit.row, kReinforcementFormationNeighbourTint,
                 ofSelectedGroup ? kReinforcementFormationGreen : kReinforcementFormationYellow);
}

bool paintReinforcementFormationUnits(GraphicsSystem& graphics, int16_t formation, const UnitRecord& selected) {
  const GameDatabase& database = gameDatabase();
  if (formation < 0 || static_cast<size_t>(formation) >= database.formations.size()) return false;
  const FormationRecord& record = database.formations[static_cast<size_t>(formation)];
  std::vector<int16_t> members;
  // The members of all groups go into one list with the headquarters last, so its tints are laid
  // after those of the others.
  for (const auto& group : record.entrySlots) members.insert(members.end(), group.begin(), group.end());
  members.push_back(record.hqUnit);
  bool painted = false;
  for (const int16_t index : members) {
    // Slots with a negative or too large unit index are skipped, so the list may hold empty
    // places.
    if (index < 0 || static_cast<size_t>(index) >= database.units.size()) continue;
    const UnitRecord& unit = database.units[static_cast<size_t>(index)];
    if (!isReinforcementUnitOnMap(unit)) continue;
    paintReinforcementFormationUnit(graphics, unit, unit.subFormation == selected.subFormation);
    painted = true;
  }
  return painted;
}

}  // namespace

bool paintReinforcementFormation(GraphicsSystem& graphics, const ReinforcementScreenState& state) {
  const std::vector<UnitRecord>& units = gameDatabase().units;
  if (state.formationDisplay == 0 || state.selectedUnit < 0 || static_cast<size_t>(state.selectedUnit) >= units.size()) {
    return false;
  }
  bool painted = false;
  // The edge is painted only when the marking reports success; otherwise the marks in the hexes
  // would not belong to this unit.
  if (markUnitFormationArea(state.selectedUnit)) painted = paintReinforcementAreaEdge(graphics);
  const UnitRecord& selected = units[static_cast<size_t>(state.selectedUnit)];
  // The call stands left of the || on purpose: the other way round, a painted edge would
  // short-circuit it and the units would stay untinted.
  return paintReinforcementFormationUnits(graphics, state.highlightedFormation, selected) || painted;
}

}  // namespace vostrel
