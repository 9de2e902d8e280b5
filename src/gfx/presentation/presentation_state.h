#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <thread>

#include "gfx/pictures/picture_surface.h"
#include "gfx/presentation/dirty_areas/dirty_rects.h"
#include "gfx/presentation/overlays/overlay_slot.h"
#include "gfx/presentation/dirty_areas/rect_geometry.h"
#include "platform/display/frame_staging.h"

namespace vostrel {

// Called once per frame, under the display lock, before the frame is presented.
using FrameCallback = void (*)();
// Takes the place of copying the back buffer to the front buffer.
using CustomPresent = void (*)(PictureSurface& backBuffer, PictureSurface& primary);

// The cursor is never drawn between frames while this shape is current.
inline constexpr int32_t kCursorShapeOnlyOnFrames = 25;
// Where the pointer goes when the blank screen ends.
inline constexpr int32_t kPointerAfterBlankScreen = 100;

// How frames reach the screen: the dirty list, the overlays, the render
// thread and the switches that change what a frame does.
struct PresentationState {
  // Read by the render thread without the display lock.
  std::atomic<bool> presentationPaused{false};
  FrameCallback frameCallback = nullptr;
  uint8_t cursorOnlyMode = 0;    // frames only move the cursor
  uint8_t drawToBackBuffer = 1;  // picture 0 is the back buffer, else the front buffer
  uint8_t customPresentActive = 0;
  CustomPresent customPresent = nullptr;
  uint8_t blankScreen = 0;
  uint8_t cursorBetweenFrames = 1;  // the cursor also moves once between two frames
  uint8_t serviceCursorOnFlip = 1;
  DirtyList dirty;
  OverlayTable overlays;
  std::thread renderThreadHandle;
  std::atomic<bool> renderThreadStop{false};
  // How often the render thread has woken, so that its rest can be seen.
  std::atomic<uint32_t> renderThreadWakes{0};
  // When the render thread means to wake next, none when only a change can
  // wake it; written by it under the display lock.
  std::optional<int32_t> plannedRenderWake;
  uint8_t framePresented = 0;
  // The part of the front buffer changed since the main thread last showed it.
  PixelRect pendingUpload;
  // Main thread only: the changed rows copied out of the front buffer.
  platform::StagedFrame stagedUpload;
};

}  // namespace vostrel
