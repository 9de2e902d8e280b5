#pragma once

#include <cstdint>

#include "data/records/ai/ai_operation_record.h"
#include "data/records/forces/unit_record.h"
#include "data/records/map/hex_cell.h"

namespace vostrel {

// What the landings share between choosing a unit and bringing it ashore.

// "Invasion Style" of an operation.
inline constexpr uint8_t kRegularLanding = 0;
inline constexpr uint8_t kDefensiveLanding = 1;

inline bool isDefensiveLanding(const AiOperationRecord& operation) {
  return operation.invasionStyle == kDefensiveLanding;
}

// The landing rules of the lane a unit at sea sails; none for a unit on no lane.
struct LandingLaneRules {
  bool onLane = false;
  uint8_t landingChoice = 0;
  uint8_t attrition = 0;
  uint8_t enemyRange = 0;
  uint8_t stepMultiple = 0;
};

LandingLaneRules landingLaneRules(int unit);

// `adjacent` beside the enemy, `near` within 3 hexes of it, else 0.
int32_t landingEnemyNearTerm(int enemyDistance, int32_t adjacent, int32_t near);
// (3 - class) x 40 on a hex of a class.
int32_t landingClassTerm(uint16_t areaFlags);

// A hex the landings may look at beside another: on the map, with terrain
// and a side, and not shut to the searches.
const HexCell* usableLandingNeighbour(int column, int row);

// A hex the unit's last movement search opened for it: usable, in the
// current operation's area and reached.
bool isOpenForLanding(const HexCell& cell, int column, int row);

// The formation's next unit at sea to land, taken and given its landing hex
// in the landing state; false when no unit is left.
bool chooseNextLandingUnit(int16_t formation, const AiOperationRecord& operation);

// The unit ashore attacks the first enemy neighbour it may attack at the
// odds the operation asks for ("2 - 1" when it names none), as a battle of
// the computer's on the order road; nothing when no odds are good enough.
void attackFromLandingHex(const UnitRecord& unit, const AiOperationRecord& operation);

}  // namespace vostrel
