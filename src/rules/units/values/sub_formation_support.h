#pragma once

#include <array>
#include <cstdint>

namespace vostrel {

// A formation's sub-formations (entries) that keep together get the support
// percentage of their entry in battle. The group forms around a pick unit:
// the first ready member (a combat unit on the map and in play) never
// eliminated, else the first eliminated once, else the first ready one.

struct FormationPick {
  int16_t unit = -1;  // -1: the sub-formation has no pick unit
  int slot = -1;
};

// The pick unit of entry `subFormation` of a formation; none when the
// formation does not exist or the entry's range is 0. In the editor, the
// unit of slot 0.
FormationPick formationPickUnit(int formation, int subFormation);

// Whether the unit is the pick unit of its own sub-formation (the editor
// makes no exception here).
bool isUnitFormationGroupLead(int unit);

// Whether the unit, a ready member of its sub-formation, is the pick unit or
// stands within the entry's range of it. Column and row -1 stand for the
// unit's own hex.
bool isUnitWithinGroupRange(int unit, int column, int row);

// What the battle panel shows for each occupied slot, from slot 11 down.
inline constexpr int16_t kGroupMemberOnMap = 1;
inline constexpr int16_t kGroupMemberWithdrawn = 3;
inline constexpr int16_t kGroupMemberArriving = 4;
using GroupMemberFlags = std::array<int16_t, 12>;

// Whether the unit gets its sub-formation's support in battle: always while
// the computer opponent moves, for the pick unit, and for members on the map
// within the entry's range of it. Never for entry 0. When `flags` is given it
// is cleared, then filled with one entry per slot that holds a withdrawn, an
// arriving or an on-map unit.
bool isUnitEligibleForGroupAttack(int unit, GroupMemberFlags* flags);

// Adds the entry's support percentage of the top step's values (rounded) to
// the attack and defence of a combat unit on land in a sub-formation other
// than entry 0.
void addHqSupportToUnit(int unit, int& attack, int& defence);

}  // namespace vostrel
