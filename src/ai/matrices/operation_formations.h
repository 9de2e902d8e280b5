#pragma once

#include <cstdint>

namespace vostrel {

// Which units an operation build of the attack matrix may use, by the
// operation's support rule: 0 only the acting formation's, 1 also those of
// its superiors, 2 also its subordinates', 3 both, 4 every combat unit.
inline constexpr uint8_t kSupportOwnFormation = 0;
inline constexpr uint8_t kSupportAllSuperior = 1;
inline constexpr uint8_t kSupportAllSubordinate = 2;
inline constexpr uint8_t kSupportSuperiorAndSubordinate = 3;
inline constexpr uint8_t kSupportEveryone = 4;

// 1 when the unit is a combat unit that no card has taken and the rule lets
// the acting formation (the matrix's formation) use it.
int16_t isUnitInOperationFormation(int unit, int supportRule);

// 1 when the unit's formation lies on the chain of superiors, or of
// subordinates, that leads out from the matrix's formation (that formation
// itself included); 0 for a unit without a formation.
int16_t isUnitInSuperiorChain(int unit);
int16_t isUnitInSubordinateChain(int unit);

}  // namespace vostrel
