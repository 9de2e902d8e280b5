/*
 * Sets up and takes down the connection that hosting, enumeration and joining work through. The
 * peer service and the parsed address live in one static state, while readiness, provider and
 * error go into the shared NetworkSession. initNetworkConnection clears the session, installs a
 * service if no transport is there, and then settles the provider. Its result does not tell
 * success from failure: callers look at connectionReady and lastError.
 */
#include "session/connection/network_connection.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "session/connection/connection_address.h"
#include "session/peer/peer_service.h"
#include "session/reliable/reliable_layer.h"
#include "session/road/send_queue.h"

namespace vostrel {

namespace {

struct ConnectionState {
  std::unique_ptr<PeerService> service;
  std::optional<platform::UdpAddress> address;
};

ConnectionState& connectionState() {
  static ConnectionState state;
  return state;
}

// The stated length is clamped to 0 to 256 and the text then ends at the first NUL, if there is
// one. A length of 300 therefore reads no further than the array. The view points into
// `connection` and must not outlive it.
std::string_view connectionAddressText(const NetworkConnection& connection) {
  const size_t limit = static_cast<size_t>(std::clamp<int32_t>(connection.addressLength, 0, kConnectionAddressBytes));
  const std::string_view text(connection.address.data(), limit);
  return text.substr(0, text.find('\0'));
}

bool isLoopbackTarget(const std::optional<platform::UdpAddress>& address) {
  return address && (address->ipv4 >> 24) == (platform::kLoopbackIpv4 >> 24);
}

void setProviderIntervals(NetworkSession& session, int32_t interval, int32_t minimum, int32_t maximum) {
  session.sendInterval = interval;
  session.minimumInterval = minimum;
  session.maximumInterval = maximum;
}

}  // namespace

const std::optional<platform::UdpAddress>& connectionAddress() { return connectionState().address; }

// Another transport may have been installed in place of the service; the service is then withheld
// although this state still owns it.
PeerService* connectionPeerService() {
  PeerService* service = connectionState().service.get();
  return service != nullptr && peerTransport() == service ? service : nullptr;
}

void releaseNetworkConnection() {
  ConnectionState& state = connectionState();
  // Uninstalling comes before the reset, or the transport pointer would be left aimed at a
  // destroyed service. A transport installed by someone else stays in place.
  if (state.service && peerTransport() == state.service.get()) installPeerTransport(nullptr);
  state.service.reset();
  state.address.reset();
}

int32_t initNetworkConnection(const NetworkConnection& connection, bool offline) {
  NetworkSession& session = networkSession();
  session.playerCount = 0;
  session.localSlot = -1;
  session.closedToNewPlayers = false;
  session.offline = offline;
  session.players = {};
  session.localPlayerId = 0;
  session.host = false;
  session.localPlayerName = {};
  // A lobbied session has its player fields cleared like the others, but its transport, address
  // and queued packets are left alone.
  if (session.lobbied) return 0;
  // A new connection numbers its packets afresh: what waited for room in
  // the last session is no longer anyone's.
  resetReliableLayer();
  clearSendQueue();

  ConnectionState& state = connectionState();
  const std::string_view text = connectionAddressText(connection);
  const std::optional<platform::UdpAddress> address =
      text.empty() ? std::nullopt : platform::parseUdpAddress(text, kDefaultPeerPort);
  // The bind address is chosen only when the service is made. A later call that finds a transport
  // installed keeps it, whatever address it brings.
  if (peerTransport() == nullptr) {
    // A trial on this machine binds the loopback only, so it is heard
    // nowhere else.
    PeerServiceSettings settings;
    if (isLoopbackTarget(address)) settings.bindAddress.ipv4 = platform::kLoopbackIpv4;
    state.service = std::make_unique<PeerService>(settings);
    state.service->setSequenceSource(nextSequenceToSend);
    installPeerTransport(state.service.get());
    session.connectionReady = false;
    session.providerKind = -1;
    session.localAddressText = {};
  }
  // Cleared ahead of the early returns, so an offline start, another provider or an unreadable
  // address leaves no address from an earlier connection.
  state.address.reset();
  if (offline) {
    session.lastError = -1;
    session.connectionReady = true;
    return 0;
  }

  switch (connection.kind) {
    case kModemConnection:
      session.providerKind = kModemConnection;
      setProviderIntervals(session, 100, 70, 250);
      session.lastError = 5;
      return 0;
    case kIpxConnection:
      session.providerKind = kIpxConnection;
      setProviderIntervals(session, 50, 50, 100);
      session.lastError = 5;
      return 0;
    case kTcpIpConnection: break;
    // Nothing to connect through.
    default: return 0;
  }
  session.providerKind = kTcpIpConnection;
  setProviderIntervals(session, 100, 70, 250);
  // Only text that is present but unreadable is an error. Empty text goes on to a ready connection
  // with no address, on which a host uses the default port.
  if (!text.empty() && !address) {
    session.lastError = 4;
    return 0;
  }
  state.address = address;
  session.lastError = -1;
  session.connectionReady = true;
  return 0;
}

void readLocalNetworkAddress() {
  NetworkSession& session = networkSession();
  if (session.providerKind != kTcpIpConnection) return;
  session.localAddressText = {};
  const PeerService* service = connectionPeerService();
  const std::optional<platform::UdpAddress> local = service != nullptr ? service->localAddress() : std::nullopt;
  if (!local) return;
  const std::string text = platform::udpAddressText(*local);
  // Copies at most one byte less than the array holds; the clearing above leaves the last byte
  // zero, so the text stays terminated even when cut.
  std::memcpy(session.localAddressText.data(), text.data(), std::min(text.size(), session.localAddressText.size() - 1));
}

}  // namespace vostrel
