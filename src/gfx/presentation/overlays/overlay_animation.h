#pragma once

#include <cstdint>

#include "gfx/presentation/overlays/overlay_slot.h"
#include "gfx/system/graphics_definitions.h"

namespace vostrel {

// When an animation overlay made at `now` first changes frame; 0 for other kinds.
int32_t firstAnimFrameTime(const GraphicsDefinitions& definitions, const OverlayAttributes& attributes, int32_t now);

// Whether the overlay is an animation with frames to step through.
bool overlayAnimates(const GraphicsDefinitions& definitions, const OverlaySlot& slot);

// Moves an animation overlay to its next frame; false when it has no frames.
bool advanceAnimFrame(const GraphicsDefinitions& definitions, OverlaySlot& slot);

}  // namespace vostrel
