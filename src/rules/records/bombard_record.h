#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "data/serializers/data_stream.h"
#include "rules/records/word_bits.h"

namespace vostrel {

inline constexpr size_t kBombardRecordBytes = 126;
inline constexpr size_t kBombardTargetEntryBytes = 16;
inline constexpr size_t kBombardTargets = 7;

// One fired-at hex and the dice rolled against it. The default is a cleared entry.
struct BombardTargetEntry {
  uint16_t flags = 0;
  int16_t col = 0;  // 0 = no target hex
  int16_t row = 0;
  int16_t toHit = 0;
  int16_t die1 = 0;
  int16_t die2 = 0;     // 0 when one die decides
  int16_t target = -1;  // unit or strong point hit, -1 none
  uint8_t terrainHits = 0;
  uint8_t reserved15 = 0;

  bool operator==(const BombardTargetEntry&) const = default;
};
static_assert(sizeof(BombardTargetEntry) == kBombardTargetEntryBytes);
static_assert(offsetof(BombardTargetEntry, target) == 12);

// BombardTargetEntry::flags
constexpr WordBits kBombardIsStrongPoint = wordBits(0, 1);
constexpr WordBits kBombardNoTarget = wordBits(1, 1);
constexpr WordBits kBombardOwnSide = wordBits(2, 1);   // the target belongs to the firing side
constexpr WordBits kBombardLastStep = wordBits(3, 1);  // the target hit was on its last step

// A whole bombardment, rolled before it is sent so that a replay shows the same
// dice. The default is a record without firer or targets.
struct BombardRecord {
  int16_t firingSide = 0;
  int16_t firingUnit = -1;  // -1 for strikes without a unit
  int16_t navalFire = 0;
  uint8_t reserved6 = 0;
  uint8_t quietResult = 0;
  int16_t hitCount = 0;
  int16_t targetCol = 0;
  int16_t targetRow = 0;
  std::array<BombardTargetEntry, kBombardTargets> targets{};

  bool operator==(const BombardRecord&) const = default;
};
static_assert(sizeof(BombardRecord) == kBombardRecordBytes);
static_assert(offsetof(BombardRecord, quietResult) == 7);
static_assert(offsetof(BombardRecord, targets) == 14);

// Each reads or writes its block by the stream's direction.
void serializeBombardTargetEntry(BombardTargetEntry& entry, DataStream& stream);
void serializeBombardRecord(BombardRecord& record, DataStream& stream);

}  // namespace vostrel
