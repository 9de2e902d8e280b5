#pragma once

#include <cstdint>
#include <span>

#include "session/network_session.h"

namespace vostrel {

// Numbers the session's packets per sender, keeps each until every other
// player has acknowledged it, resends what goes unacknowledged, holds what
// arrives early and delivers to `dispatchNetworkMessage` in number order,
// one sender at a time. One layer for the process, in fixed arrays. It keeps
// state for the first six player slots. At most 160 packets are in flight,
// shared among the other players; the rest of the kept packets wait for a
// player's share to free, so that one player taking nothing in for the
// silence limit holds back neither the others nor the sends.
inline constexpr int kReliablePlayerSlots = 6;
inline constexpr int kOutstandingPackets = 160;
inline constexpr int kKeptPackets = 1024;
inline constexpr int kReorderSlotsPerPlayer = 256;
inline constexpr uint32_t kReliableResendMilliseconds = 3000;
// Its own header-only packets.
inline constexpr int16_t kAcknowledgementType = -9;
inline constexpr int16_t kResendRequestType = -10;

void resetReliableLayer();
// Numbers (unless unsequenced), keeps and sends the packet (at most 512
// bytes) to every player whose share of the window has room, the others
// later, in order; the destination (a player id, 0 for all) goes into its
// header. The number given; -1 when unsequenced, and when the slot the next
// number picks still waits for an acknowledgement, in which case nothing is
// sent, no number is taken and nothing waits; 0 when no one would take it
// (the local player has no seat the layer keeps, or is alone and the packet
// is for all), when nothing is sent and no number taken either: its number
// would be a gap in a stream that no one could fill.
int32_t sendReliablePacket(std::span<const uint8_t> packet, bool unsequenced, PeerId destination);
// The number the next numbered packet will carry.
int32_t nextSequenceToSend();
// Delivers nothing of a player until the number before its first packet is
// known: the transport's word (`firstSequenceOf`), or the player's own sync
// addressed to this program, which names the last number it gave before it
// seated this program. Until then what arrives is held, unacknowledged.
//
// Takes every waiting packet, gives up (on the host) the players that have
// left their share of the window unacknowledged for the silence limit, then
// sends again what waited too long. A packet numbered -1 is dropped: every player
// numbers what it sends.
void pumpReliableLayer();
// Pumps until the packet with that number is acknowledged by every player
// or no longer kept, at most for the silence limit of the network clock:
// the host then gives up the players that have not acknowledged it; any
// other player only stops waiting, as giving up a player is the host's.
void waitForAcknowledgement(int32_t sequence);
void syncPeerSequence(int32_t slot, int32_t sequence);
void setReliableHandler(NetworkMessageHandler handler);
NetworkMessageHandler getReliableHandler();
int32_t getLastSentSequence();
int32_t averageRoundTripTime(int32_t slot);
int32_t getResendRequestCount(int32_t slot);
int32_t getLastDeliveredSequence(int32_t slot);
void cancelOutstandingPacket(int32_t sequence);

}  // namespace vostrel
