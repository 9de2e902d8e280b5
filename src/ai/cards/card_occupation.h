#pragma once

#include <cstdint>

#include "data/records/ai/ai_operation_record.h"
#include "data/records/forces/unit_record.h"

namespace vostrel {

// The card moves that fill an area with units: which units a card may send
// or count as holding a hex, and the choice of the unit for the card's
// target hex. stepOccupation and stepClearArea (card_steps.h) are built on it.

// The cards that attack before they occupy; they leave support and artillery
// units out of their occupation.
bool isAttackingCard(const AiOperationRecord& card);

// Whether the card's "Attacking Units" rule lets the unit type serve: be sent
// to a hex or count as holding one. A headquarters never serves; an attacking
// card takes no support or artillery unless `ignoreAttackingCard`.
bool cardUnitTypeServes(uint8_t unitType, const AiOperationRecord& card, bool ignoreAttackingCard);

// How the unit for the target hex is looked for.
struct CardUnitRules {
  bool clearing = false;          // the clearing moves: support and artillery go on any card
  bool needsReadiness = false;    // only units that can still act
  bool fromCardAreaOnly = false;  // only units standing in the card's area
};

// Units farther from the target hex than this are never sent.
inline constexpr int16_t kCardUnitReach = 15;

// The order in which the candidates for the target are tried: the smallest
// key first, ties to the earlier unit. "Low Step Combat" and "High Step
// Combat" weigh the steps against the distance.
int32_t cardUnitKey(const AiOperationRecord& card, const UnitRecord& unit, int16_t distance);

// Sends the card's unit to its target hex (`cardTargetColumn`,
// `cardTargetRow`): the candidate of the smallest key that can get there
// this turn; a candidate that cannot is left out of the card and the next
// one is tried. 1 when a unit was ordered there or already stands there (it
// becomes `cardUnit`), 0 when no unit can go.
int16_t sendCardUnitToTarget(const AiOperationRecord& card, const CardUnitRules& rules);

}  // namespace vostrel
