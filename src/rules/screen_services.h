#pragma once

#include "rules/installed_service.h"

namespace vostrel {

// What the rules ask of the screen as a whole.
class ScreenServices {
public:
  virtual ~ScreenServices() = default;

  // Marks the whole screen to be presented again.
  virtual void invalidateScreen() = 0;
};

// No screen: nothing to present.
class HeadlessScreen : public ScreenServices {
public:
  void invalidateScreen() override {}
};

inline ScreenServices& screenServices() { return installedService<ScreenServices, HeadlessScreen>().get(); }
// Null puts the headless one back.
inline void installScreenServices(ScreenServices* services) { installedService<ScreenServices, HeadlessScreen>().install(services); }

}  // namespace vostrel
