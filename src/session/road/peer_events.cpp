#include "session/network_session.h"

namespace vostrel {

void handleDirectPlaySystemMessage(const PeerSystemMessage& message) {
  switch (message.kind) {
    case PeerSystemKind::becameHost: becomeSessionHost(); break;
    case PeerSystemKind::destroyPlayer: removeNetworkPlayer(message.player); break;
    case PeerSystemKind::createPlayer: break;
  }
}

}  // namespace vostrel
