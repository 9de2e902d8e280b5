/*
 * Holds one process-wide transport and clock: installing a transport replaces the pointer without
 * deleting the old object, and with no clock set the time comes from the platform.
 */
#include "session/peer_transport.h"

#include "platform/clock/millisecond_clock.h"

namespace vostrel {

namespace {

PeerTransport* installedTransport = nullptr;
NetworkClock installedClock = nullptr;

}  // namespace

PeerTransport* peerTransport() { return installedTransport; }

void installPeerTransport(PeerTransport* transport) { installedTransport = transport; }

uint32_t networkMilliseconds() {
  return installedClock != nullptr ? installedClock() : platform::currentMilliseconds();
}

void setNetworkClock(NetworkClock clock) { installedClock = clock; }

}  // namespace vostrel
