#pragma once

#include <cstdint>

#include "data/records/forces/unit_record.h"

namespace vostrel {

// The computer side's replacements at the start of its turn. Both routines
// give each unit at most one step, and neither posts an order nor writes to
// the turn script.

// What the next step of the unit adds: the attack and defence it gains over
// the top step, plus 2 for each step still missing below four, and 4 more
// for a unit down to its last step. 0 for a unit with no slot above its top.
int32_t stepGainValue(const UnitRecord& unit);

// The free steps of the higher computer levels ("Computer+" and above): as
// many as the side's defensive integrity, one more at "Computer++" and two
// more at "Computer Max". No pool point is spent, and the unit neither uses
// supply nor counts as having acted. Mechanized units compete with infantry
// for each step and win it on a d100 roll of 76 or more.
void grantBonusSteps();

// Spends the side's replacement pools one step at a time on the unit that
// gains the most, through the rule of the replacement order applied directly.
void spendReplacements();

}  // namespace vostrel
