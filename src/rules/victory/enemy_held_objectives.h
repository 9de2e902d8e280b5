#pragma once

#include <cstdint>

#include "data/records/ai/ai_operation_record.h"

namespace vostrel {

// 1 when the objective's hex is held by the enemy of the side to move (with
// negate: when it is not); 0 for an objective of -1 or one naming nothing.
int16_t isObjectiveEnemyHeld(int16_t objective, int16_t negate);

// An operation's objective trigger: 0 all of the objectives named, 1 any.
inline constexpr uint8_t kAllObjectivesTrigger = 0;
inline constexpr uint8_t kAnyObjectiveTrigger = 1;

// Whether the objectives an operation names meet its trigger, each tested as
// isObjectiveEnemyHeld tests it. A slot naming no objective of the list does
// not count, and with none named the trigger holds.
bool objectivesMeetTrigger(const AiObjectiveSlots& objectives, uint8_t trigger, int16_t negate);

}  // namespace vostrel
