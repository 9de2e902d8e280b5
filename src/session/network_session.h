#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "session/network_message.h"
#include "session/peer_transport.h"

namespace vostrel {

// A session or program identifier, compared byte for byte.
using NetworkGuid = std::array<uint8_t, 16>;

bool isSameGuid(const NetworkGuid& first, const NetworkGuid& second);
bool isDifferentGuid(const NetworkGuid& first, const NetworkGuid& second);

inline constexpr int kNetworkPlayerSlots = 8;

struct NetworkPlayerEntry {
  PeerId playerId = 0;
  std::array<char, kPeerNameBytes> name{};
};

// Small messages wait in a batch of this size, sent as one packet.
inline constexpr size_t kNetworkBatchBytes = 512;

// The one object every order travels through. Offline, as every game is
// played, an order is executed on this machine, once, inside the sender's
// call, and nothing is sent or queued. Online, messages go to the other
// players through the installed transport and the reliable layer.
struct NetworkSession {
  NetworkGuid applicationGuid{};
  std::array<NetworkPlayerEntry, kNetworkPlayerSlots> players{};
  PeerId localPlayerId = 0;
  bool host = false;
  int32_t playerCount = 0;
  int32_t localSlot = -1;  // -1 while no session is open
  bool closedToNewPlayers = false;
  std::array<char, kPeerNameBytes> localPlayerName{};  // at most 31 characters
  bool offline = true;
  int32_t lastError = -1;  // -1 none
  bool connectionReady = false;
  bool lobbied = false;
  bool sessionOpen = false;
  int32_t providerKind = -1;  // -1 none, 1 modem, 2 IPX, 3 TCP/IP
  std::array<char, 40> localAddressText{};
  std::array<uint8_t, kNetworkBatchBytes> hostBatch{};
  std::array<uint8_t, kNetworkBatchBytes> broadcastBatch{};
  bool batchPending = false;
  int16_t hostBatchLength = 0;
  int16_t broadcastBatchLength = 0;
  int32_t sendInterval = 100;  // milliseconds
  int32_t minimumInterval = 70;
  int32_t maximumInterval = 120;
  PeerId hostPlayerId = 0;
  int32_t hostSlot = 0;
};

NetworkSession& networkSession();

// Builds the session offline, as at start-up; the last error is -1 with an
// installed transport, else 0.
void constructNetworkSession(const NetworkGuid& applicationGuid);
// At shutdown: the connection is no longer ready and the reliable layer
// forgets every packet.
void destroyNetworkSession();

// Takes a whole message (header and body). The message lives only for the
// call: a handler copies what it keeps. Its result is not used by the session.
using NetworkMessageHandler = int16_t (*)(std::span<const uint8_t> message);

// Recipients.
inline constexpr int32_t kAllPlayers = 0;
inline constexpr int32_t kSessionHost = 1;

// Puts the header (type, local slot, sequence -1, destination -1) in front
// of a copy of the body and, with `deliverLocally`, hands the message to
// `dispatchNetworkMessage` before returning; the last error is then -1. A body
// longer than 500 bytes, a negative length or a missing body builds nothing.
// A message the reliable layer has no room for waits in the sender's queue
// and goes out, in order, once there is room; it is then not waited for.
// False when nothing was built, or when that queue is full too: the message
// is then neither sent, batched nor delivered locally, and the caller may
// send it again later.
bool sendNetworkMessage(int32_t recipient, int16_t type, const void* body, int32_t length,
                        NetworkMessageHandler handler, bool immediate, bool waitForAcknowledgement,
                        bool deliverLocally);

// The messages waiting in the sender's queue for room in the window.
int32_t queuedNetworkMessageCount();

// Reads the session's own types (0, 1, 3, 5, 6, 7, 9, 13) into the player
// table, the reliable layer and the batches; every other type goes to the
// handler. False for a message too short to hold a header.
bool dispatchNetworkMessage(std::span<const uint8_t> message, NetworkMessageHandler handler);

int32_t getLocalPlayerSlot();
int32_t getNetworkLastError();
int32_t getNetworkPlayerCount();
PeerId getLocalPlayerId();
bool isSessionHost();
bool isLobbied();
bool isSessionOpen();
bool isSessionClosedToNewPlayers();
// -1 and last error 9 for a slot not below the player count.
PeerId getPlayerIdAtSlot(int32_t slot);
// -1 and last error 8 when no player has the id.
int32_t findPlayerSlot(PeerId id);

// Offline: -1. Else sends the batches that are due and delivers everything
// received to the handler; 0.
int32_t pollNetworkSession(NetworkMessageHandler handler);
// Both batches and the queue of sends waiting for room empty, the send
// interval 100 ms between 70 and 120.
void resetSendBatching();

// What the transport tells of the players: a newcomer (the host answers
// with the player table and the add-player message), a player gone, this
// program made host.
void handleDirectPlaySystemMessage(const PeerSystemMessage& message);
// The player leaves the table; when it was the host, the player with the
// smallest id (unsigned) hosts.
void removeNetworkPlayer(PeerId id);
void becomeSessionHost();
// At most 31 characters are kept.
void setLocalPlayerName(std::string_view name);

}  // namespace vostrel
