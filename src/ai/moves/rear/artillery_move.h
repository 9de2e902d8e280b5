#pragma once

#include <cstdint>
#include <optional>

#include "data/records/map/hex_cell.h"

namespace vostrel {

// The computer places the guns of the current formation, one per call: each
// goes to the hex of its operation's area that keeps it at a useful distance
// from the enemy for its range, near the middle of the area, in artillery
// parks or, for guns that need cover, among friendly combat units that have
// finished their moves. A gun's move needs no follow-up.

// Three marks per side that the scenario map carries for the guns: they keep
// off `keepAway` hexes and their surroundings, like `favoured` ones and
// dislike `avoided` ones. Sides other than 1 and 2 have none.
struct GunSiteMarks {
  HexField keepAway;
  HexField favoured;
  HexField avoided;
};

constexpr GunSiteMarks gunSiteMarks(int side) {
  if (side != 1 && side != 2) return {kNoHexField, kNoHexField, kNoHexField};
  const int offset = side - 1;
  return {hexBits(kMarkWord27, 9 + offset, 1), hexBits(kMarkWord23, 2 + offset, 1),
          hexBits(kMarkWord23, 4 + offset, 1)};
}

// What one gun's hex values depend on, worked out once per gun.
struct ArtilleryPlacement {
  int unit = -1;
  int side = 0;  // the side to move
  int column = 0;
  int row = 0;
  int16_t activity = 0;  // kMoveAssault, kMoveProbe or kMoveDefend
  int32_t operationPoints = 0;
  int32_t idealEnemyDistance = 0;  // range - 3, kept within 2..8
  int32_t averageColumn = 0;       // the middle of the operation's area
  int32_t averageRow = 0;
  bool outOfSupply = false;
  bool needsCover = false;
  bool looksAround = false;  // a class 1 gun outside an assault looks at the neighbours
};

// The gun's placement in the current operation, after its movement search
// (beyond this turn's move for a defending operation). None for an index
// that names no unit or while no operation is current.
std::optional<ArtilleryPlacement> prepareArtilleryPlacement(int unit);

// The value of (column, row) for the gun against the last movement search;
// none when the gun may not go there.
std::optional<int32_t> artilleryHexValue(const ArtilleryPlacement& placement, int column, int row);

// One call of the formation's artillery moves: 0 when a gun was placed, 1
// when none is left (the target highlight is then cleared).
int16_t artilleryMove();

// Orders the gun's move to the best hex; true when a move was ordered.
bool chooseArtilleryPosition(int unit);

// How well the hex covers the gun: the finished units of its side there,
// fewer being better, on the more important hexes and the nearer the enemy
// the better. 0 when they hold no combat unit or one of them needs cover too.
int32_t artilleryCoverValue(int unit, int column, int row);

}  // namespace vostrel
