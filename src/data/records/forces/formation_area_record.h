#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace vostrel {

inline constexpr int kAreaObjectiveCount = 3;

struct AreaHex {
  uint8_t column = 0;
  uint8_t row = 0;

  bool operator==(const AreaHex&) const = default;
};

// One area of operations: the hexes assigned to one area slot of one
// formation under one force option, and when that slot comes into force.
struct FormationAreaRecord {
  int16_t hexCount = 0;  // set from `hexes` when the record is written
  uint8_t forceOption = 0;
  // Only files too old to hold `formationId` need it, to derive that id.
  int16_t formationIndex = -1;
  uint8_t areaSlot = 0;  // 1..6
  uint8_t objectiveTrigger = 1;  // 0: all conditions must hold, 1: any suffices
  uint16_t formationId = 0;
  std::array<uint8_t, 6> objectiveRefs{};
  uint8_t suppressed = 0;
  uint8_t startTurn = 0;
  uint8_t stopTurn = 0;
  uint8_t active = 0;
  uint8_t priority = 0;
  // Objective indexes, -1 none.
  std::array<int16_t, kAreaObjectiveCount> enemyObjectives{};
  std::array<int16_t, kAreaObjectiveCount> friendlyObjectives{};
  std::vector<AreaHex> hexes;

  bool operator==(const FormationAreaRecord&) const = default;
};

}  // namespace vostrel
