#pragma once

#include <cstdint>

namespace vostrel {

// Queries the computer's formation moves, landings and cards share: room in a
// hex, the current operation's area as one unit sees it, the sub-group lead,
// and a fallback destination. A destination whose column or row is 0 is none.

// What a hex already holds. "Finished" units are done for this computer turn
// or taken by a card; steps count as top step index + 1.
struct HexRoomCounts {
  int16_t units = 0;
  int16_t combatUnits = 0;
  int16_t finishedUnits = 0;
  int16_t finishedSteps = 0;
  int16_t finishedCombatUnits = 0;
};

// Whether the unit may join (column, row), the unit's own hex when column or
// row is -1. The unit itself is left out of the counts. On an answer of false
// `counts` is left as it was; nullptr when the counts are not wanted.
bool hexHasRoomForUnit(int unit, int column, int row, HexRoomCounts* counts);

// Whether one more unit of the country, standing nowhere yet, may join the
// hex; -1 reads as 0. Every unit of the hex is counted.
bool hexHasRoomForCountry(int country, int column, int row, HexRoomCounts* counts);

struct HexCombatSteps {
  int16_t combatSteps = 0;
  int16_t finishedCombatSteps = 0;
};

// The combat steps on the hex, the unit's own included; -1 reads as 0. False,
// with `steps` left as it was, when the hex holds a unit it may not stack with.
bool countHexCombatSteps(int unit, int column, int row, HexCombatSteps* steps);

inline constexpr int16_t kNoAreaDistance = 10000;

struct OperationAreaSummary {
  int16_t averageColumn = 0;
  int16_t averageRow = 0;
  int16_t nearestAreaDistance = kNoAreaDistance;  // 0 on an area hex
  int16_t targetObjective = -1;                   // the enemy-held objective inside the area to head for
};

// The current operation's area as the unit sees it. `summary` is always reset
// first; false when no operation is current or the unit is none.
bool summarizeOperationArea(int unit, OperationAreaSummary* summary);

// Whether (column, row) keeps the unit near the lead of its sub-group: always
// for the lead itself, never while the lead has not finished its move.
bool isNearFinishedGroupLead(int unit, int column, int row);

struct AreaHexChoice {
  int16_t column = 0;
  int16_t row = 0;
};

// The area hex of the current operation that the unit reaches at the lowest
// cost, searching beyond its own operation points, one that keeps the unit in
// supply (wouldLeaveSupply) before any other; (0, 0) when there is none
// or the unit has fewer than 5 operation points. Replaces the last movement
// search's result.
AreaHexChoice nearestAreaHexByCost(int unit);

}  // namespace vostrel
