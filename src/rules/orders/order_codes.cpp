/*
 * Sorts order codes by the kind of body they carry and gives the length of that body in bytes.
 */
#include "rules/orders/order_codes.h"

#include "rules/records/battle_record.h"
#include "rules/records/bombard_record.h"
#include "rules/records/order_bodies.h"
#include "rules/records/stack_move_record.h"

namespace vostrel {

namespace {

constexpr size_t kNetworkTestBytes = 256;

}  // namespace

// The gap between the ranges leaves out 215, whose body is a bombard record, and 216, for which
// orderBodyLength gives 0. A new unit order must fall inside one of the ranges.
bool isUnitOrderCode(int16_t code) {
  return (code >= kOrderReplaceStep && code <= kOrderBlowBridge) ||
         (code >= kOrderUnitLands && code <= kOrderReleasePontoon);
}

size_t orderBodyLength(int16_t code) {
  if (isUnitOrderCode(code)) return kUnitOrderBodyBytes;
  switch (code) {
    case kOrderNetworkTest: return kNetworkTestBytes;
    case kOrderStackMove: return kStackMoveRecordBytes;
    case kOrderResolveCombat: return kBattleRecordBytes;
    case kOrderPlacement:
    case kOrderCancelPlacement: return kPlacementOrderBodyBytes;
    case kOrderInitiateCombat: return kBattleHexBodyBytes;
    case kOrderBombard: return kBombardRecordBytes;
    default: return 0;
  }
}

}  // namespace vostrel
