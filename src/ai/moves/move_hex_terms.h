#pragma once

#include <cstdint>

#include "data/records/map/hex_cell.h"

namespace vostrel {

struct AiOperationRecord;

// The hex terms the destination choices of the formation moves share. Values
// are summed in 32 bits: a 30000 role value plus the placement terms must not
// wrap round and lose the best hex.

// How an operation moves its units; every level above Probe defends.
inline constexpr int16_t kMoveAssault = 0;
inline constexpr int16_t kMoveProbe = 1;
inline constexpr int16_t kMoveDefend = 2;

int16_t moveActivity(const AiOperationRecord& operation);

// The current operation's flag word on its area hexes, 0 elsewhere.
inline uint16_t areaFlagsOf(const HexCell& cell) { return cell.words[kAiMarkWord]; }
inline bool isOperationAreaHex(const HexCell& cell) { return hexField(cell, kAiWorkMark) != 0; }
inline int hexEnemyDistance(const HexCell& cell) { return hexField(cell, kNearestEnemyDistance); }

// Whether the side that is not the side to move holds the hex.
bool isHeldByEnemyOfSideToMove(const HexCell& cell);

// (4 - class) x perClass for a hex of class 1..3, 0 for a hex of no class.
int32_t hexClassTerm(uint16_t areaFlags, int32_t perClass);

// (10 - distance) x 10 for an enemy closer than 10 hexes, else 0.
int32_t enemyNearnessTerm(int enemyDistance);

// 1000 - 10 x distance to the target objective; 0 on the objective or without one.
int32_t objectiveApproachTerm(int objectiveDistance);

// Units around a hex as a mover of `side` sees them.
struct MoveCrowdCounts {
  int32_t finished = 0;        // finished units of the side
  int32_t enemies = 0;         // units of the other side
  int32_t enemiesOnKey = 0;    // of those, on key defensive hexes
  int32_t enemiesOnClass = 0;  // of those, on hexes of a class
};

// Adds the units of the hex's neighbours on the map.
void countNeighbourCrowd(int side, int column, int row, MoveCrowdCounts& counts);

// Adds the units of the hex itself; answers the steps of the last finished
// unit of the side met from the fourth slot to the first, 0 when none.
int32_t countHexCrowd(int side, int column, int row, MoveCrowdCounts& counts);

// A defending operation's pull towards the enemy around the hex:
// -10 per finished neighbour, 2 per enemy, 50 per enemy on a key hex, 10 per
// enemy on a hex of a class, over the six neighbours.
int32_t defendNeighbourTerm(int side, int column, int row);

// A probing operation's crowding of the hex and its neighbours: 20 per step
// of the last finished unit of the side on the hex (twice from 4 steps), -10
// per finished unit, 2 per enemy, 5 per enemy on a key hex, 2 per enemy on a
// hex of a class.
int32_t probeCrowdTerm(int side, int column, int row);

}  // namespace vostrel
