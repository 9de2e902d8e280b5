#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

#include "session/network_session.h"

namespace vostrel {

class PeerService;

inline constexpr int32_t kModemConnection = 1;
inline constexpr int32_t kIpxConnection = 2;
inline constexpr int32_t kTcpIpConnection = 3;
inline constexpr size_t kConnectionAddressBytes = 256;

// What a connection is set up with. For TCP/IP the address is the options'
// network address, "host[:port]": the host listens on that port (the
// service's default port when it names none) and enumeration asks there.
struct NetworkConnection {
  int32_t kind = kTcpIpConnection;
  int32_t addressLength = 0;
  std::array<char, kConnectionAddressBytes> address{};
};

// The game the lobby hosts or joins.
struct NetworkGameInfo {
  int16_t modeWord = 0;
  uint8_t host = 0;
  std::array<char, 33> sessionName{};
  NetworkGuid instanceGuid{};
};

// One session an enumeration found.
struct SessionListEntry {
  std::array<char, kPeerNameBytes> name{};
  NetworkGuid instanceGuid{};
  int16_t currentPlayers = 0;
  int16_t maximumPlayers = 0;
};

using SessionListCallback = std::function<void(const SessionListEntry&)>;

// Clears the player table and takes the offline flag. Unless a transport is
// installed already, makes the peer service and installs it. Online, TCP/IP
// makes the connection ready; a modem or IPX is not available here (error
// 5), and an address that cannot be read gives error 4. Always 0.
int32_t initNetworkConnection(const NetworkConnection& connection, bool offline);

// Opens a session for `maximumPlayers` with the local player in slot 0 and
// hands the handler that player's add-player message. Offline nothing goes
// to the network and the player's id is 0. 0, or 6 when the session cannot
// be opened (no connection, its port taken) or the local player cannot be
// created.
int32_t hostNetworkSession(std::string_view name, int32_t maximumPlayers, NetworkMessageHandler handler);

// Asks at the connection's address for the sessions of the program and hands
// each one heard of so far to the callback: answers come in as the service
// is pumped, so the caller asks again. -1 offline, 0, or 6 when the request
// cannot be sent (no connection, or no address to ask at).
int32_t enumerateNetworkSessions(const SessionListCallback& callback);

// Joins a session an enumeration found, as the local player. -1 when joined
// (and, doing nothing, when offline); 19 no such session; 20 the host does
// not answer or takes no more players; 6 the player cannot be created.
int32_t joinNetworkSession(const NetworkGuid& instanceGuid);

// Leaves the session; the table is emptied and the session is no longer
// offline. -1, or 17 when the session cannot be closed.
int32_t leaveNetworkSession();
// Ends the session and the connection. 0.
int32_t closeNetworkSession();
// The host takes no more players. 0.
int32_t closeSessionToNewPlayers();
// With TCP/IP, the local address text becomes the address the service
// listens at, "a.b.c.d:port"; empty when it has none.
void readLocalNetworkAddress();

// The peer service the connection made, while it is the installed
// transport; none otherwise.
PeerService* connectionPeerService();
// Takes the peer service away (uninstalled and closed), as at shutdown.
void releaseNetworkConnection();

}  // namespace vostrel
