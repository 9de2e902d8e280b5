#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "session/network_message.h"

namespace vostrel {

// A session or program identifier, compared byte for byte.
using NetworkGuid = std::array<uint8_t, 16>;

bool isSameGuid(const NetworkGuid& first, const NetworkGuid& second);
bool isDifferentGuid(const NetworkGuid& first, const NetworkGuid& second);

// The one object every order travels through. There is no network transport
// on this system, so the session stays offline: an order is executed on this
// machine, once, inside the sender's call, and nothing is sent or queued.
struct NetworkSession {
  NetworkGuid applicationGuid{};
  int32_t localSlot = -1;  // -1 while no session is open
  bool offline = true;
  int32_t lastError = -1;  // -1 none
};

NetworkSession& networkSession();

// Builds the session offline, as at start-up; with no transport to create,
// the last error is 0.
void constructNetworkSession(const NetworkGuid& applicationGuid);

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
void sendNetworkMessage(int32_t recipient, int16_t type, const void* body, int32_t length,
                        NetworkMessageHandler handler, bool immediate, bool waitForAcknowledgement,
                        bool deliverLocally);

// Hands the message to the handler unless it is one of the session's own
// types (0, 1, 3, 5, 6, 7, 9, 13). Those come only from peers, which this
// system never has, so none of them reaches the handler. False for a message
// too short to hold a header.
bool dispatchNetworkMessage(std::span<const uint8_t> message, NetworkMessageHandler handler);

int32_t getLocalPlayerSlot();
int32_t getNetworkLastError();

}  // namespace vostrel
