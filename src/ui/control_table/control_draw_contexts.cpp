/*
 * Keeps a fixed table of control pointers in which a handle is the index of an entry and null
 * marks a free one. Registering takes the lowest free entry, so a forgotten control's handle can
 * be given out again.
 */
#include "ui/control_table/control_draw_contexts.h"

#include <algorithm>
#include <array>
#include <mutex>

#include "gfx/presentation/overlays/overlay_slot.h"

namespace vostrel {

namespace {

// One handle per overlay slot is enough: each drawn control has one overlay.
std::mutex contextLock;
std::array<PanelControl*, kOverlaySlotCount> contexts{};

}  // namespace

int32_t registerControlDrawContext(PanelControl& control) {
  const std::lock_guard lock(contextLock);
  const auto free = std::find(contexts.begin(), contexts.end(), nullptr);
  if (free == contexts.end()) return -1;
  *free = &control;
  return static_cast<int32_t>(free - contexts.begin());
}

void forgetControlDrawContext(const PanelControl& control) {
  const std::lock_guard lock(contextLock);
  // Clears every match, since a control registered twice holds two entries. The cast only gives
  // std::replace matching types.
  std::replace(contexts.begin(), contexts.end(), const_cast<PanelControl*>(&control), static_cast<PanelControl*>(nullptr));
}

PanelControl* controlDrawContext(int32_t handle) {
  const std::lock_guard lock(contextLock);
  if (handle < 0 || handle >= static_cast<int32_t>(contexts.size())) return nullptr;
  return contexts[static_cast<size_t>(handle)];
}

}  // namespace vostrel
