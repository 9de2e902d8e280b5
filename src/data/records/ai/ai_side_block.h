#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "data/records/ai/ai_base_record.h"
#include "data/records/ai/ai_operation_record.h"

namespace vostrel {

// Bytes of a block's head in its side's plan file.
inline constexpr std::size_t kAiSideBlockHeadSize = 42;

// `sideFlags` bit: the side's plan was read from its file or made in the editor.
inline constexpr uint16_t kAiSideLoaded = 1u << 2;

// A side's plan settings, every field at its offset in the stored head.
struct AiSideBlockHead {
  std::array<uint8_t, 18> reserved1{};
  // Files before the 16-bit counts kept the counts here.
  uint8_t oldBaseCount = 0;
  uint8_t oldOperationCount = 0;
  std::array<uint8_t, 2> reserved2{};
  uint8_t defensiveIntegrity = 0;  // 0 none, 1..10 points
  uint8_t computerPlusBonus = 0;   // bonus points = value x 10
  uint8_t computerPlusPlusBonus = 0;
  uint8_t reserved3 = 0;
  int16_t baseCount = 0;       // set from bases before storing
  int16_t operationCount = 0;  // set from operations before storing
  std::array<uint8_t, 10> reserved4{};
  uint16_t sideFlags = 0;

  bool operator==(const AiSideBlockHead&) const = default;
};
static_assert(sizeof(AiSideBlockHead) == kAiSideBlockHeadSize);
static_assert(offsetof(AiSideBlockHead, oldBaseCount) == 18);
static_assert(offsetof(AiSideBlockHead, defensiveIntegrity) == 22);
static_assert(offsetof(AiSideBlockHead, baseCount) == 26);
static_assert(offsetof(AiSideBlockHead, operationCount) == 28);
static_assert(offsetof(AiSideBlockHead, sideFlags) == 40);

// The computer opponent's plan for one side slot.
struct AiSideBlock {
  AiSideBlockHead head;
  std::vector<AiOperationRecord> operations;  // indexed by operation number
  std::vector<AiBaseRecord> bases;
  std::string sideText;

  bool operator==(const AiSideBlock&) const = default;
};

// Zeroes the head (counts and the loaded flag with it) and empties both lists.
// The side text stays; only reading the side's file replaces it.
inline void clearAiSideBlock(AiSideBlock& block) {
  block.head = AiSideBlockHead{};
  block.operations.clear();
  block.bases.clear();
}

}  // namespace vostrel
