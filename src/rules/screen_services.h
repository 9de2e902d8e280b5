#pragma once

#include <cstdint>

#include "rules/installed_service.h"

namespace vostrel {

// What the rules ask of the screen as a whole.
class ScreenServices {
public:
  virtual ~ScreenServices() = default;

  // Marks the whole screen to be presented again.
  virtual void invalidateScreen() = 0;
  // Moves the system pointer to a screen position.
  virtual void qvgsSetCursorPos(int32_t x, int32_t y) = 0;
};

// No screen: nothing to present.
class HeadlessScreen : public ScreenServices {
public:
  void invalidateScreen() override {}
  void qvgsSetCursorPos(int32_t, int32_t) override {}
};

inline ScreenServices& screenServices() { return installedService<ScreenServices, HeadlessScreen>().get(); }
// Null puts the headless one back.
inline void installScreenServices(ScreenServices* services) { installedService<ScreenServices, HeadlessScreen>().install(services); }

}  // namespace vostrel
