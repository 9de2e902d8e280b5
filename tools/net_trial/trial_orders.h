#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace vostrel::net_trial {

// The codes the scripted orders cycle through, each with its body's size.
struct TrialOrderKind {
  int16_t code = 0;
  size_t bodyBytes = 0;
};

std::span<const TrialOrderKind> trialOrderKinds();

// The `index`th order a player sends: the kinds in turn, the body starting
// with the order's number (16 bits) and the sender's slot, then a pattern
// of both, so that a body mixed up with another or cut short is seen.
struct TrialOrder {
  int16_t code = 0;
  std::vector<uint8_t> body;
};
TrialOrder makeTrialOrder(int32_t senderSlot, int32_t index);

// What a trial order's line names: its code, its sender's slot, its number
// and a digest of its whole body. None for a body too short to hold the
// number and slot.
struct TrialOrderSeen {
  int16_t code = 0;
  int32_t senderSlot = 0;
  int32_t index = 0;
  uint32_t digest = 0;
};
std::optional<TrialOrderSeen> readTrialOrder(int16_t code, int32_t senderSlot, std::span<const uint8_t> body);

// "CODE slot SLOT order INDEX digest XXXXXXXX": the same words for an order
// sent and the same order received.
std::string trialOrderText(const TrialOrderSeen& order);

bool isTrialOrderCode(int16_t code);

}  // namespace vostrel::net_trial
