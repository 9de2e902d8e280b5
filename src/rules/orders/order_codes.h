#pragma once

#include <cstddef>
#include <cstdint>

namespace vostrel {

// The codes of the orders that carry every rule action of a player or of the
// computer opponent.
inline constexpr int16_t kOrderNetworkTest = 200;
inline constexpr int16_t kOrderStackMove = 201;
inline constexpr int16_t kOrderResolveCombat = 202;
inline constexpr int16_t kOrderPlacement = 204;
inline constexpr int16_t kOrderCancelPlacement = 205;
inline constexpr int16_t kOrderInitiateCombat = 206;
inline constexpr int16_t kOrderReplaceStep = 207;
inline constexpr int16_t kOrderReleaseUnit = 208;
inline constexpr int16_t kOrderLoadTransport = 209;
inline constexpr int16_t kOrderDelayDetachment = 210;
inline constexpr int16_t kOrderCreateFort = 211;
inline constexpr int16_t kOrderDigIn = 212;
inline constexpr int16_t kOrderRepairBridge = 213;
inline constexpr int16_t kOrderBlowBridge = 214;
inline constexpr int16_t kOrderBombard = 215;
inline constexpr int16_t kOrderUnitLands = 217;
inline constexpr int16_t kOrderLayPontoon = 218;
inline constexpr int16_t kOrderRefitUnit = 219;
inline constexpr int16_t kOrderReleasePontoon = 220;

// The fixed `value` each unit order carries (a replaced step carries its
// pool, a blown bridge its result).
inline constexpr int16_t kLoadTransportValue = 4;
inline constexpr int16_t kDelayDetachmentValue = 5;
inline constexpr int16_t kCreateFortValue = 6;
inline constexpr int16_t kDigInValue = 7;
inline constexpr int16_t kRepairBridgeValue = 8;
inline constexpr int16_t kLayPontoonValue = 11;
inline constexpr int16_t kReleaseUnitValue = 12;
inline constexpr int16_t kUnitLandsValue = 13;
inline constexpr int16_t kRefitUnitValue = 6;
inline constexpr int16_t kReleasePontoonValue = 14;

// Whether the code's body is a unit order body (207 to 214, 217 to 220).
bool isUnitOrderCode(int16_t code);

// The body length of an order code; 0 for a code that carries no body.
size_t orderBodyLength(int16_t code);

}  // namespace vostrel
