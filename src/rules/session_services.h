#pragma once

#include "rules/installed_service.h"

namespace vostrel {

// What the rules ask of the game session around them (hot-seat and e-mail play).
class SessionServices {
public:
  virtual ~SessionServices() = default;

  // Records the turn state after a move or a battle where the kind of game
  // keeps one (hot-seat and secure e-mail games).
  virtual void saveTurnEndState() = 0;
};

// No session subsystem: no hot-seat or e-mail game exists, so there is nothing to record.
class LocalOnlySession : public SessionServices {
public:
  void saveTurnEndState() override {}
};

inline SessionServices& sessionServices() { return installedService<SessionServices, LocalOnlySession>().get(); }
// Null puts the headless one back.
inline void installSessionServices(SessionServices* services) { installedService<SessionServices, LocalOnlySession>().install(services); }

}  // namespace vostrel
