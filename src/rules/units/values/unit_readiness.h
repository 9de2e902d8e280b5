#pragma once

#include <cstdint>

#include "data/records/forces/unit_record.h"

namespace vostrel {

// `actionBits`: what a unit did this turn.
inline constexpr uint8_t kActedAttacked = 1;
inline constexpr uint8_t kActedEntrenched = 2;
inline constexpr uint8_t kActedReplacement = 4;
inline constexpr uint8_t kActedBridgeWork = 8;
inline constexpr uint8_t kActedDelayDetachment = 32;
inline constexpr uint8_t kActedFired = 64;

// The unit may not act again this turn; unless keepEntrenchment it also loses
// its entrenchment.
void markUnitActed(UnitRecord& unit, uint8_t actionBits, bool keepEntrenchment);

// The unit draws one point of the supply it carries, when it has any.
void useUnitSupplyPoint(UnitRecord& unit);

// Clears the unit's entrenchment; whether it was entrenched.
bool clearUnitClass(UnitRecord& unit);

// After a battle a combat or artillery unit spends one load of ammunition; it
// may still attack when what is left covers another attack.
void spendBulletAfterBattle(UnitRecord& unit);

// Fire spends the ammunition of one attack.
void spendBulletsOnFire(UnitRecord& unit);

// Every unit still in play shows the values of its highest present step.
void refreshAllTopSteps();

}  // namespace vostrel
