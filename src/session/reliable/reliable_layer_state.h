#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "session/network_message.h"
#include "session/network_session.h"
#include "session/peer_transport.h"
#include "session/reliable/reliable_layer.h"

namespace vostrel {

// A packet numbered and kept until every other player has acknowledged it.
// A player whose share of the window is full has not been sent it yet.
struct OutstandingPacketSlot {
  bool inUse = false;
  std::array<bool, kReliablePlayerSlots> acknowledged{};
  int16_t length = 0;
  // Milliseconds of the network clock at the last send to each player.
  std::array<uint32_t, kReliablePlayerSlots> sentAt{};
  std::array<uint8_t, kNetworkMessageBytes> packet{};
};

// A packet of one player that arrived before its turn.
struct ReorderSlot {
  bool used = false;
  int16_t length = 0;
  std::array<uint8_t, kNetworkMessageBytes> packet{};
};

inline constexpr int kRoundTripSamples = 20;

// When a missing number of one player was last asked for; kept in a ring by
// number, as no more numbers than a player's held slots are asked for.
struct ResendAsk {
  int32_t sequence = -1;
  uint32_t askedAt = 0;
};

// What one player sent in the current resend interval and what was sent it
// again on its requests: the one may not outgrow the other.
struct ResendBudget {
  bool open = false;
  uint32_t intervalStart = 0;
  uint32_t received = 0;
  uint32_t resent = 0;
};

// Since when a player's unacknowledged packets have filled its share of the
// outstanding slots without it acknowledging anything.
struct WindowHold {
  bool full = false;
  uint32_t since = 0;
};

// Where one player stands in this program's numbers: everything up to
// `acknowledgedUpTo` it has taken in (its acknowledgements are cumulative),
// and `nextToSend` is the first number not yet sent to it. The numbers
// between are in flight to it, at most its share of the window.
struct PlayerSendPosition {
  int32_t acknowledgedUpTo = 0;
  int32_t nextToSend = 1;
};

// The whole layer in fixed arrays: nothing is allocated while sending or
// receiving. A packet is kept in the slot its number picks, so the kept
// packets run in number order around the ring.
struct ReliableMessageLayer {
  std::array<OutstandingPacketSlot, kKeptPackets> outstanding{};
  std::array<PlayerSendPosition, kReliablePlayerSlots> sendPosition{};
  std::array<std::array<ReorderSlot, kReorderSlotsPerPlayer>, kReliablePlayerSlots> reorder{};
  std::array<int32_t, kReliablePlayerSlots> lastDelivered{-1, -1, -1, -1, -1, -1};
  int32_t sequenceCounter = 0;
  std::array<std::array<int32_t, kRoundTripSamples>, kReliablePlayerSlots> roundTripSamples{};
  std::array<int16_t, kReliablePlayerSlots> ringPosition{};
  std::array<int32_t, kReliablePlayerSlots> resendRequestsSent{};
  NetworkMessageHandler handler = nullptr;
  int32_t lastSentSequence = -1;
  std::array<std::array<ResendAsk, kReorderSlotsPerPlayer>, kReliablePlayerSlots> resendAsked{};
  std::array<ResendBudget, kReliablePlayerSlots> resendBudget{};
  std::array<WindowHold, kReliablePlayerSlots> windowHold{};
};

// The layer every operation works on: the process's own unless another was
// selected (none selects the process's own again), so that one process can
// play both ends of a link.
ReliableMessageLayer& reliableLayer();
void selectReliableLayer(ReliableMessageLayer* layer);

// The player slots the layer keeps state for that the session uses now.
int32_t reliablePlayersInUse();
bool isReliablePlayerSlot(int32_t slot);
bool isAcknowledgedByAll(const OutstandingPacketSlot& slot, int32_t players);

int32_t readPacketSequence(std::span<const uint8_t> packet);
void writePacketSequence(std::span<uint8_t> packet, int32_t sequence);
void writePacketDestination(std::span<uint8_t> packet, int32_t destination);

// Sends from the local player, trying again while the transport is busy, at
// most `tries` times in all; without a transport nothing goes out.
inline constexpr int kSendTries = 17;
inline constexpr int kPersistentSendTries = 33;
void sendPeerPacket(PeerId to, std::span<const uint8_t> packet, int tries);

// The budget of the player's current resend interval, a new one once the
// last has run out.
ResendBudget& currentResendBudget(int32_t slot);

// The kept slot a number picks, holding that number; none when it is not kept.
OutstandingPacketSlot* keptPacket(int32_t sequence);
// Packets sent to the player and not yet acknowledged by it.
int32_t packetsInFlight(int32_t slot);
// How many packets may be in flight to one player: the window shared
// among the other players.
int32_t windowShare();
// Sends each player, in number order, what it has not been sent yet, as far
// as its share of the window allows: one player that takes nothing in holds
// back only what goes to it.
void sendWaitingPackets();

void sendAcknowledgement(int32_t sequence, int32_t slot);
void requestResend(int32_t sequence, int32_t slot);
void applyAcknowledgement(int32_t sequence, int32_t slot);
void resendRequestedPacket(int32_t sequence, int32_t slot);
// One step of a wait on the other players: takes what arrived, then lets the
// transport give way. False when the pump ended the connection.
bool pumpAndGiveWay();
// Sends what waited for room, then again what each player was sent and has
// not acknowledged in the resend interval.
void resendOverduePackets();
// On the host, gives up through the transport every player whose
// unacknowledged packets have filled its share of the window for the
// silence limit; true when it gave one up. Any other player gives up no
// one: only the host decides who is in the session.
bool giveUpPlayersHoldingTheWindow();
// Sends each player again, as far as its share of the window allows,
// every kept packet it has not acknowledged; what was addressed to the
// player that left (none when the host changed) is addressed to all from now on.
// What is addressed to a player still there stays its own: a sync or a
// refusal run by every player would move their numbers or end their games.
void resendAllOutstanding(PeerId departed);
void removeReliablePeer(int32_t slot);
void handleReceivedReliablePacket(PeerId from, std::span<const uint8_t> packet);
void handleSystemPacket(const PeerSystemMessage& message);

}  // namespace vostrel
