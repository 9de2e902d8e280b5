/*
 * Turns an order message into a display text and, during a replay, keeps the replay counters up to
 * date. describeOrder splits the message into header and body, and orderName picks the text from a
 * table by code, except that a placement is named from its body and a fire from the current order
 * state.
 */
#include "rules/orders/order_names.h"

#include <array>
#include <optional>

#include "rules/orders/order_codes.h"
#include "rules/orders/order_pipeline.h"
#include "rules/orders/replay/replay.h"
#include "rules/orders/replay/replay_state.h"
#include "rules/records/order_body_codec.h"
#include "rules/records/order_bodies.h"
#include "session/network_message.h"

namespace vostrel {

namespace {

// Names of codes 200 to 220; the placement and fire orders are named by
// their bodies, an empty name is an unknown code.
constexpr std::array<const char*, 21> kOrderNames = {
    "Network Test",      "Moving Unit",  "Resolving Combat", "",
    "",                  "Cancel Placement", "Initiate Combat", "Replace unit step",
    "Release unit",      "Load transport",   "Establish Delay Detachment", "Create Fort",
    "Dig in",            "Repair Bridge",    "Blow Bridge",     "",
    "Art Interdcition",  "Unit Lands",       "Lay Pontoon",     "Refit Unit",
    "Release Pontoon"};

// A body that can't be decoded and an unknown placement kind give the same text.
std::string placementName(std::span<const uint8_t> body) {
  PlacementOrderBody placement;
  if (!decodeOrderBody(body, placement)) return "Interdiction???";
  switch (placement.placementKind) {
    case 0: return "Place Ground Interdiction";
    case 1: return "Place Air Interdiction";
    case 2: return "Prepare Mine Field";
    case 3: return "Prepare Strong Point";
    case 4:
    case 5: return "Targeting Air Strike";
    default: return "Interdiction???";
  }
}

// A fire is named after the last one shown, which the replay stores first.
std::string fireName() {
  // The message body plays no part here, so lastBombard must already hold this fire when
  // describeOrder is called.
  const BombardRecord& fire = currentOrderState().lastBombard;
  if (fire.firingUnit == -1) return "Air Strike";
  return fire.navalFire != 0 ? "Naval Fire" : "Art Fire";
}

std::string orderName(int16_t code, std::span<const uint8_t> body) {
  if (code == kOrderPlacement) return placementName(body);
  if (code == kOrderBombard) return fireName();
  // The range test guards the table index: code 207 reads entry 7, "Replace unit step". Code 203
  // lands on an empty name and falls through to "Unknown Message [203]".
  if (code >= kOrderNetworkTest && code < kOrderNetworkTest + static_cast<int16_t>(kOrderNames.size())) {
    const char* name = kOrderNames[static_cast<size_t>(code - kOrderNetworkTest)];
    if (name[0] != '\0') return name;
  }
  return "Unknown Message [" + std::to_string(code) + "]";
}

void countReplayedOrder(int16_t code, const std::string& name) {
  ReplayState& replay = replayState();
  replay.lastReplayedCode = code;
  if (code == kOrderBombard) ++replay.firesAndBattlesPlayed;
  // A battle raises both counters, a fire only the joint one: after one of each, battlesPlayed has
  // grown by 1 and firesAndBattlesPlayed by 2.
  if (code == kOrderResolveCombat) {
    ++replay.battlesPlayed;
    ++replay.firesAndBattlesPlayed;
  }
  // played is not advanced here and does not yet include this order, hence the 1 added: with 4
  // played of 20 the status reads "5/20 Dig in".
  drawReplayStatus(std::to_string(replay.played + 1) + "/" + std::to_string(replay.total) + " " + name, false);
}

}  // namespace

std::string describeOrder(std::span<const uint8_t> message, int mode) {
  const std::optional<NetworkMessageHeader> header = readNetworkMessageHeader(message);
  // A message without a readable header gets code 0 and an empty body, and so the name "Unknown
  // Message [0]".
  const int16_t code = header ? header->type : 0;
  const std::span<const uint8_t> body = header ? message.subspan(kNetworkHeaderBytes) : std::span<const uint8_t>{};
  std::string name = orderName(code, body);
  // Mode 2 alone changes the replay state; with other modes the call just returns the name.
  if (mode == 2) countReplayedOrder(code, name);
  return name;
}

}  // namespace vostrel
