#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "data/serializers/data_stream.h"
#include "rules/records/word_bits.h"

namespace vostrel {

inline constexpr size_t kStackMoveRecordBytes = 302;
inline constexpr size_t kStackRouteSteps = 250;

// One stack and its move: the selection and the body of the stack move order.
// The default is the empty selection.
struct StackMoveRecord {
  std::array<int16_t, 4> units{-1, -1, -1, -1};        // slot 0 = lead unit, -1 empty
  std::array<int16_t, 4> movingUnits{-1, -1, -1, -1};  // the slot's unit when it moves, else -1
  int16_t strongPoint = -1;
  int16_t startCol = 0;
  int16_t startRow = 0;
  uint8_t country = 0;
  uint8_t reserved23 = 0;
  int16_t maxStepCost = 0;
  int16_t penaltyScale = 0;
  int16_t offRoadPenalty = 0;  // 7 = roads only
  uint16_t stackFlags = 0;
  int8_t attackTotal = 0;
  int8_t defenceTotal = 0;
  uint8_t moveType = 0;
  uint8_t recomputedMark = 0;  // 100 after every recomputation; carried unchanged in orders
  uint8_t moveTypeUnitType = 0;
  uint8_t reserved37 = 0;
  uint8_t targetCol = 0;
  uint8_t targetRow = 0;
  std::array<uint8_t, 4> reserved40{};
  uint8_t tracedTargetCol = 0;
  uint8_t tracedTargetRow = 0;
  uint8_t tracedMoveType = 0;
  uint8_t routeStepsUsable = 0;
  std::array<uint8_t, kStackRouteSteps> route{};  // (direction + 1) + 100 x sighting level; 0 ends
  uint8_t selected = 0;
  uint8_t reserved299 = 0;
  int16_t remainingOps = 0;

  bool operator==(const StackMoveRecord&) const = default;
};
static_assert(sizeof(StackMoveRecord) == kStackMoveRecordBytes);
static_assert(offsetof(StackMoveRecord, movingUnits) == 8);
static_assert(offsetof(StackMoveRecord, stackFlags) == 30);
static_assert(offsetof(StackMoveRecord, moveType) == 34);
static_assert(offsetof(StackMoveRecord, route) == 48);
static_assert(offsetof(StackMoveRecord, remainingOps) == 300);

// `stackFlags`
constexpr WordBits kOwnHexesOnly = wordBits(1, 1);
constexpr WordBits kRouteVisible = wordBits(2, 1);
constexpr WordBits kMoveMode = wordBits(4, 1);       // the computer opponent is moving the stack
constexpr WordBits kLaneLayer = wordBits(5, 3);      // 1-6, 0 none
constexpr WordBits kDisplaySlot = wordBits(11, 2);   // slot of the unit shown while moving
constexpr WordBits kTransportMode = wordBits(13, 2);  // 1 trucks, 2 trains, 3 ships

// Reads or writes the record by the stream's direction.
void serializeStackMoveRecord(StackMoveRecord& record, DataStream& stream);

}  // namespace vostrel
