#pragma once

#include <array>
#include <cstdint>

#include "rules/records/battle_record.h"

namespace vostrel {

inline constexpr uint8_t kNoRetreatHexside = 255;

// The retreat likelihood that decided (0 none); retreat is 1 when the
// defenders must retreat.
int16_t retreatCheck(const BattleRecord& record, int16_t& retreat);

// What the hexes around the current battle's target hold for a retreat.
struct RetreatWorkTable {
  std::array<int16_t, kBattleHexsides> unitCount{};
  std::array<int16_t, kBattleHexsides> minorCountry{};  // of a defending side's stack, -1 none
  std::array<int16_t, kBattleHexsides> enemyPresent{};
  int16_t safePlace = -1;  // the objective the beaten defenders make for, -1 none
};

// Gives each defender of the current battle that has steps left its retreat
// hexside, strongest first; one that cannot retreat, or only next to an enemy
// into an empty hex, may lose a step more.
void planDefenderRetreats();

RetreatWorkTable buildRetreatWorkTable(const BattleRecord& record);

// The best retreat direction for the unit from the current battle's target,
// kNoRetreatHexside when none; mustLose tells whether the retreat costs a
// step. A chosen hex counts the unit as one more in its stack.
int16_t findRetreatHexside(RetreatWorkTable& table, int unit, int16_t& mustLose);

// The defender in the slot loses a step for its hard retreat, unless it is
// a headquarters or a supplied, not sub-standard unit whose set-up roll lets
// it escape (above 50, or above 30 when elite).
void addRetreatStepLoss(BattleRecord& record, int slot);

// Whether a neighbour of the hex on the map with terrain and an owner has a
// top unit of another side than `side`.
int16_t hasEnemyNeighbour(int col, int row, int side);

}  // namespace vostrel
