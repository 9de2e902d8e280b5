#pragma once

#include <optional>

#include "gfx/system/graphics_system.h"

namespace vostrel {

// The graphics system when it is started; null in a run without pictures.
inline GraphicsSystem* readyGraphicsSystem() {
  GraphicsSystem* graphics = graphicsSystem();
  return graphics != nullptr && graphics->qvgsIsReady() ? graphics : nullptr;
}

// Holds the display lock for a scope, so the render thread never sees a
// picture half drawn; nothing without a graphics system.
class DisplayLock {
public:
  explicit DisplayLock(GraphicsSystem* graphics) : graphics_(graphics) {
    if (graphics_ != nullptr) graphics_->qvgsLockDisplay(true);
  }
  ~DisplayLock() {
    if (graphics_ != nullptr) graphics_->qvgsLockDisplay(false);
  }
  DisplayLock(const DisplayLock&) = delete;
  DisplayLock& operator=(const DisplayLock&) = delete;

private:
  GraphicsSystem* graphics_;
};

// The display lock for a scope unless the caller already holds it.
class DisplayLockUnlessHeld {
public:
  DisplayLockUnlessHeld(GraphicsSystem* graphics, bool held) {
    if (!held) lock_.emplace(graphics);
  }

private:
  std::optional<DisplayLock> lock_;
};

}  // namespace vostrel
