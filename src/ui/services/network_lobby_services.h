#pragma once

#include "rules/installed_service.h"

namespace vostrel {

// What the tick asks of the network lobby while it is open; the lobby
// installs its own as it opens.
class NetworkLobbyServices {
public:
  virtual ~NetworkLobbyServices() = default;
  virtual void pollNetworkLobby() = 0;
  // Get Games was pressed: the list of games found is kept fresh.
  virtual bool isGettingGames() const = 0;
};

class NoNetworkLobby : public NetworkLobbyServices {
public:
  void pollNetworkLobby() override {}
  bool isGettingGames() const override { return false; }
};

inline NetworkLobbyServices& networkLobby() { return installedService<NetworkLobbyServices, NoNetworkLobby>().get(); }
inline void installNetworkLobby(NetworkLobbyServices* services) {
  installedService<NetworkLobbyServices, NoNetworkLobby>().install(services);
}

}  // namespace vostrel
