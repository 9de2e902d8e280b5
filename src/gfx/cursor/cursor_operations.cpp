/*
 * Sets the software cursor up, tears it down and records what callers ask of it. Nothing is drawn
 * here: shape, hide and show requests only change `cursor`, and the cursor service acts on them
 * later. qvgsInitCursor has to succeed with cursorOn set first, because the calls that change the
 * shape, position or visibility return true without effect until then. Changes to the shared
 * cursor state are made under displayMutex.
 */
#include <algorithm>

#include "gfx/system/graphics_system.h"

namespace vostrel {

bool GraphicsSystem::qvgsInitCursor() {
  const std::lock_guard lock(displayMutex);
  // Starting from a fresh state also drops save surfaces left from an earlier init and clears
  // outstanding hides.
  cursor = CursorState{};
  cursor.posX = screenWidth / 2;
  cursor.posY = screenHeight / 2;
  int32_t width = 0;
  int32_t height = 0;
  qvgsGetMaxCursorSize(width, height);
  // Without cursor shapes the size is 0 x 0. Init then succeeds with the cursor off and the system
  // pointer untouched.
  if (width < 1 || height < 1) return true;
  cursor.bufferSave = createPictureSurface(width, height);
  cursor.screenSave = createPictureSurface(width, height);
  if (cursor.bufferSave == nullptr || cursor.screenSave == nullptr) {
    // Both surfaces go if either is missing, so cursorOn never stands for half a pair.
    cursor.bufferSave.reset();
    cursor.screenSave.reset();
    return fail(kGraphicsErrorNoSurface, -1);
  }
  if (window != nullptr) window->showSystemPointer(false);
  cursor.cursorOn = 1;
  return true;
}

bool GraphicsSystem::qvgsReleaseCursor() {
  const std::lock_guard lock(displayMutex);
  cursor.cursorOn = 0;
  cursor.bufferSave.reset();
  cursor.screenSave.reset();
  if (window != nullptr) window->showSystemPointer(true);
  return true;
}

bool GraphicsSystem::qvgsGetMaxCursorSize(int32_t& width, int32_t& height) const {
  width = 0;
  height = 0;
  // The two maxima are taken separately, so shapes of 32 x 16 and 16 x 48 give 32 x 48, and one
  // save surface fits them all.
  for (const CursorDefinition& shape : definitions.cursorDefs) {
    width = std::max(width, shape.frameWidth);
    height = std::max(height, shape.frameHeight);
  }
  return true;
}

bool GraphicsSystem::qvgsSetCursor(int32_t shape) {
  if (!cursor.cursorOn || shape < 0 || shape >= static_cast<int32_t>(definitions.cursorDefs.size())) return true;
  if (definitions.cursorDefs[static_cast<size_t>(shape)].frameCount < 1) return true;
  const std::lock_guard lock(displayMutex);
  // currentShape stays as it is until a service has run; the difference between the two is how a
  // shape change is noticed.
  cursor.requestedShape = shape;
  return true;
}

int32_t GraphicsSystem::qvgsGetCursor() const { return cursor.cursorOn ? cursor.currentShape : -1; }

bool GraphicsSystem::qvgsGetCursorInfo(int32_t* width, int32_t* height, int32_t* hotX, int32_t* hotY) const {
  const int32_t shape = cursor.currentShape;
  const bool known = shape >= 0 && shape < static_cast<int32_t>(definitions.cursorDefs.size());
  // Without a current shape every value is 0.
  const CursorDefinition none;
  const CursorDefinition& definition = known ? definitions.cursorDefs[static_cast<size_t>(shape)] : none;
  if (width != nullptr) *width = definition.frameWidth;
  if (height != nullptr) *height = definition.frameHeight;
  if (hotX != nullptr) *hotX = definition.hotSpotX;
  if (hotY != nullptr) *hotY = definition.hotSpotY;
  return true;
}

bool GraphicsSystem::qvgsSetCursorPos(int32_t x, int32_t y) {
  if (!cursor.cursorOn) return true;
  const std::lock_guard lock(displayMutex);
  if (window != nullptr) window->movePointerTo({x, y});
  return true;
}

bool GraphicsSystem::qvgsHideCursor() {
  if (!cursor.cursorOn) return true;
  const std::lock_guard lock(displayMutex);
  // Hides nest: after two hides the first show leaves the count at 1 and the cursor hidden, and
  // the second brings it back.
  if (cursor.hideCount == 0) cursor.visible = 0;
  ++cursor.hideCount;
  return true;
}

bool GraphicsSystem::qvgsShowCursor() {
  if (!cursor.cursorOn) return true;
  const std::lock_guard lock(displayMutex);
  // A show without a matching hide is ignored, so it cannot cancel a later hide.
  if (cursor.hideCount <= 0) return true;
  if (--cursor.hideCount == 0) cursor.visible = 1;
  return true;
}

}  // namespace vostrel
