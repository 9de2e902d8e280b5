#pragma once

namespace vostrel {

// Whether an attacker entry of the battle in preparation holds the unit;
// false for -1.
bool isBattleParticipant(int unit);

}  // namespace vostrel
