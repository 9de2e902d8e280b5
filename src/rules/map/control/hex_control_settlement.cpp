#include "rules/map/control/hex_control_settlement.h"

#include "data/game_database.h"
#include "rules/map/geometry/active_map_geometry.h"
#include "rules/map/control/held_neighbours.h"
#include "rules/map/control/hex_capture.h"
#include "rules/map/map_view_services.h"
#include "rules/map/geometry/play_area_passes.h"

namespace vostrel {

namespace {

// A neighbour count that no number of S's hexes can bring back above 0.
constexpr int kRuledOut = -10;
constexpr int kEnclosingNeighbours = 3;  // S's hexes needed around, strictly more

bool isEnclosureCandidate(const HexCell& cell, int side) {
  return hasTerrainAndSide(cell) && hexField(cell, kControl) != side && !isUnitOfOtherSide(topUnit(cell), side) &&
         !isStrongPointOfOtherSide(strongPoint(cell), side);
}

bool isEnclosed(int column, int row, int side) {
  int held = 0;
  int others = 0;
  forEachHeldNeighbour(column, row, [&](const HexCell& cell) {
    if (hexField(cell, kControl) == side) {
      ++held;
      return;
    }
    ++others;
    if (isUnitOfOtherSide(topUnit(cell), side)) held = kRuledOut;
  });
  return held > kEnclosingNeighbours || (held > 0 && others == 0);
}

// Marks every enclosed hex first, so that a pass takes only what was enclosed
// before it began; true when it took any.
bool runEnclosurePass(int side) {
  bool marked = false;
  forEachPlayAreaHex([&](int column, int row, HexCell& cell) {
    setHexField(cell, kCaptureScratchMark, 0);
    if (!isEnclosureCandidate(cell, side) || !isEnclosed(column, row, side)) return;
    setHexField(cell, kCaptureScratchMark, 1);
    marked = true;
  });
  forEachPlayAreaHex([&](int, int, HexCell& cell) {
    if (hexField(cell, kCaptureScratchMark) != 0) setHexField(cell, kControl, static_cast<uint16_t>(side));
  });
  return marked;
}

}  // namespace

uint16_t settledControl(uint16_t control) {
  if (control == kControlTakenBySide2) return kControlSide2;
  if (control == kControlTakenBySide1) return kControlSide1;
  return control;
}

void settleHexControl() {
  const int side = gameState().sideToMove;
  forEachPlayAreaHex(
      [](int, int, HexCell& cell) { setHexField(cell, kControl, settledControl(hexField(cell, kControl))); });
  // A second pass only takes what the first pass enclosed.
  if (runEnclosurePass(side)) runEnclosurePass(side);
  mapView().requestPanelRedraw(kMapRedrawRequest, kRedrawWholeMap);
}

}  // namespace vostrel
