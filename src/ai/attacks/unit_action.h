#pragma once

#include <array>
#include <cstdint>

#include "ai/matrices/attack_matrix.h"

namespace vostrel {

// `attackStage`.
inline constexpr int16_t kAttackUnderWay = 0;
inline constexpr int16_t kPursuitFireUnderWay = 1;
inline constexpr int16_t kAttackFinished = 2;

// `supportFireStep`.
inline constexpr int16_t kSupportFireStart = 0;
inline constexpr int16_t kSupportFireArtillery = 1;
inline constexpr int16_t kSupportFireArtilleryMoving = 2;
inline constexpr int16_t kSupportFireAirStrike1 = 3;
inline constexpr int16_t kSupportFireAirStrike2 = 4;
inline constexpr int16_t kSupportFireDone = 5;

// The planned attack the computer is carrying out, kept between ticks.
struct AiAttackState {
  int16_t attackStage = kAttackFinished;
  int16_t attackingCountry = 0;
  int16_t targetStrongPoint = -1;
  std::array<int16_t, 4> defenders{-1, -1, -1, -1};
  int16_t pursuitTarget = -1;
  AttackMatrixEntry entry;
  int16_t supportFireStep = kSupportFireStart;
  int16_t fireUnit = -1;
  int16_t fireColumn = 0;
  int16_t fireRow = 0;
  int16_t moveOnly = 0;
  uint8_t moveIssued = 0;
  // The target for which no attacker could move, and how often in a row.
  uint8_t failedColumn = 0;
  uint8_t failedRow = 0;
  uint8_t failureCount = 0;
};

AiAttackState& aiAttackState();
// No plan and no memory of failed targets, as at program start.
void forgetPlannedAttack();

void beginPlannedAttack(const AttackMatrixEntry& entry, int16_t moveOnly);
// One action of the planned attack; 1 while it goes on, 0 when it is over.
int16_t stepAiUnitAction(int16_t moveOnly);
int16_t isPlannedBattleFought();

}  // namespace vostrel
