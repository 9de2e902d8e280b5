/*
 * Builds the scripted orders of a trial and reduces each to a line of text that can be compared
 * between programs. An order follows wholly from its sender's slot and its number, so sending the
 * same order again rebuilds identical bytes. The sender and the receiver both pass the body
 * through readTrialOrder and trialOrderText, and equal lines mean equal digests.
 */
#include "net_trial/trial_orders.h"

#include <array>
#include <cstdio>

#include "rules/orders/order_codes.h"
#include "rules/records/battle_record.h"
#include "rules/records/bombard_record.h"
#include "rules/records/order_bodies.h"
#include "rules/records/stack_move_record.h"

namespace vostrel::net_trial {

namespace {

// The order of this table is the order in which kinds are sent. Each size must be at least
// kTrialBodyHeadBytes, since makeTrialOrder writes those first bytes without a check.
constexpr std::array<TrialOrderKind, 18> kOrderKinds{{
    {kOrderStackMove, kStackMoveRecordBytes},
    {kOrderResolveCombat, kBattleRecordBytes},
    {kOrderPlacement, kPlacementOrderBodyBytes},
    {kOrderCancelPlacement, kPlacementOrderBodyBytes},
    {kOrderInitiateCombat, kBattleHexBodyBytes},
    {kOrderReplaceStep, kUnitOrderBodyBytes},
    {kOrderReleaseUnit, kUnitOrderBodyBytes},
    {kOrderLoadTransport, kUnitOrderBodyBytes},
    {kOrderDelayDetachment, kUnitOrderBodyBytes},
    {kOrderCreateFort, kUnitOrderBodyBytes},
    {kOrderDigIn, kUnitOrderBodyBytes},
    {kOrderRepairBridge, kUnitOrderBodyBytes},
    {kOrderBlowBridge, kUnitOrderBodyBytes},
    {kOrderBombard, kBombardRecordBytes},
    {kOrderUnitLands, kUnitOrderBodyBytes},
    {kOrderLayPontoon, kUnitOrderBodyBytes},
    {kOrderRefitUnit, kUnitOrderBodyBytes},
    {kOrderReleasePontoon, kUnitOrderBodyBytes},
}};

// The number (two bytes) and the slot (one) open every body.
constexpr size_t kTrialBodyHeadBytes = 3;

// FNV-1a: cheap, and any changed byte changes it.
uint32_t bodyDigest(std::span<const uint8_t> body) {
  uint32_t digest = 2166136261u;
  for (const uint8_t byte : body) digest = (digest ^ byte) * 16777619u;
  return digest;
}

}  // namespace

std::span<const TrialOrderKind> trialOrderKinds() { return kOrderKinds; }

bool isTrialOrderCode(int16_t code) {
  for (const TrialOrderKind& kind : kOrderKinds)
    if (kind.code == code) return true;
  return false;
}

TrialOrder makeTrialOrder(int32_t senderSlot, int32_t index) {
  // The table is walked round and round: order 20 takes entry 2, the placement.
  const TrialOrderKind& kind = kOrderKinds[static_cast<size_t>(index) % kOrderKinds.size()];
  TrialOrder order{kind.code, std::vector<uint8_t>(kind.bodyBytes)};
  // The number goes low byte first: 300 is stored as 44 and 1, and readTrialOrder gets 44 + 256
  // back.
  order.body[0] = static_cast<uint8_t>(index & 0xFF);
  order.body[1] = static_cast<uint8_t>((index >> 8) & 0xFF);
  order.body[2] = static_cast<uint8_t>(senderSlot);
  // Only the low byte of the sum is kept. For order 2 from slot 1, the byte at 3 is 14 + 89 + 39 +
  // 1 = 143.
  for (size_t at = kTrialBodyHeadBytes; at < order.body.size(); ++at)
    order.body[at] = static_cast<uint8_t>(index * 7 + senderSlot * 89 + static_cast<int32_t>(at) * 13 + 1);
  return order;
}

std::optional<TrialOrderSeen> readTrialOrder(int16_t code, int32_t senderSlot, std::span<const uint8_t> body) {
  if (body.size() < kTrialBodyHeadBytes) return std::nullopt;
  // The slot reported is the caller's, not the one in body[2]; that byte shows only through the
  // digest.
  return TrialOrderSeen{code, senderSlot, body[0] | (body[1] << 8), bodyDigest(body)};
}

std::string trialOrderText(const TrialOrderSeen& order) {
  std::array<char, 64> text{};
  // The longest line these fields can give is under 64 characters, so the digest at its end is not
  // cut off.
  std::snprintf(text.data(), text.size(), "%d slot %d order %d digest %08x", order.code, order.senderSlot, order.index,
                order.digest);
  return text.data();
}

}  // namespace vostrel::net_trial
