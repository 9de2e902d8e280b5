/*
 * Changes and reports the screen's size, the window's place and the gamma. Surfaces and the
 * present rectangle are built from screenWidth and screenHeight, so a change stores the size
 * first, then releases the old surfaces and creates new ones. Size and place change under
 * displayMutex, and methods that hold it call others that take it again, so the mutex must allow
 * its owner to lock it repeatedly. Gradual gamma changes run on the calling thread.
 */
#include <algorithm>
#include <chrono>
#include <thread>

#include "gfx/system/gamma_ramp.h"
#include "gfx/system/graphics_system.h"
#include "platform/display/display_desktop.h"

namespace vostrel {

void GraphicsSystem::qvgsSetDisplayMode(int8_t minimise, int8_t windowedMode, int32_t width, int32_t height,
                                        int32_t depth) {
  const std::lock_guard lock(displayMutex);
  // -1 keeps a setting; any other flag value is acted on when it differs from the stored one.
  if (minimise != -1 && static_cast<uint8_t>(minimise) != minimised) {
    // Restoring is left to the window manager.
    if (minimise) qvgsMinimiseWindow();
    minimised = static_cast<uint8_t>(minimise);
  }
  if (windowedMode != -1 && static_cast<uint8_t>(windowedMode) != windowed) {
    windowed = static_cast<uint8_t>(windowedMode);
  }
  const bool anySize = width != -1 || height != -1 || depth != -1;
  const bool sameSize = width == screenWidth && height == screenHeight && depth == screenDepth;
  // A call that changes the flags alone ends here and remakes no surfaces.
  if (!anySize || sameSize) return;
  if (width != -1) screenWidth = width;
  if (height != -1) screenHeight = height;
  if (depth != -1) screenDepth = depth;
  // While minimised, the new size is only stored.
  if (minimised) return;
  if (windowed) {
    qvgsResizeWindow(screenWidth, screenHeight);
  } else {
    qvgsSetFullScreenMode(screenWidth, screenHeight, screenDepth);
  }
}

void GraphicsSystem::qvgsGetDisplayMode(uint8_t* minimise, uint8_t* windowedMode, int32_t* width, int32_t* height,
                                        int32_t* depth) const {
  if (minimise != nullptr) *minimise = minimised;
  if (windowedMode != nullptr) *windowedMode = windowed;
  if (width != nullptr) *width = screenWidth;
  if (height != nullptr) *height = screenHeight;
  if (depth != nullptr) *depth = screenDepth;
}

bool GraphicsSystem::qvgsChangeResolution(int32_t width, int32_t height) {
  // A caller that paused the presentation itself keeps it paused: the layout
  // switch remakes the screen-sized pictures only after the change, and a
  // frame presented here would copy the old ones onto the new screen.
  const bool pausedByCaller = presentation.presentationPaused.load();
  qvgsPausePresentation(true);
  if (width != screenWidth && height != screenHeight) qvgsSetFullScreenMode(width, height, kScreenDepth);
  if (!pausedByCaller) qvgsPausePresentation(false);
  return true;
}

void GraphicsSystem::qvgsPlaceWindow(int32_t x, int32_t y) {
  if (!windowed || window == nullptr) return;
  window->moveClientTo({x, y});
  // The place is read back, so the stored origin is what the window reports and not what was asked
  // for.
  const platform::ScreenPoint origin = window->clientOrigin();
  // The cursor reads the origin on the render thread, under the lock.
  const std::lock_guard lock(displayMutex);
  clientOriginX = origin.x;
  clientOriginY = origin.y;
  qvgsInvalidateScreen(0);
}

bool GraphicsSystem::qvgsHasDisplayMode(int32_t width, int32_t height, int32_t bits) const {
  // Searches the list as qvgsEnumDisplayModes last filled it; all three values must match exactly.
  return std::any_of(displayModeList.begin(), displayModeList.end(), [&](const platform::DisplayMode& mode) {
    return mode.width == width && mode.height == height && mode.bitsPerPixel == bits;
  });
}

void GraphicsSystem::qvgsEnumDisplayModes() {
  displayModeList = platform::listDisplayModes(window != nullptr ? window->displayIndex() : 0);
}

void GraphicsSystem::qvgsClientToScreen(int32_t x, int32_t y, int32_t& screenX, int32_t& screenY) const {
  // With the client area at (100, 50), the client point (10, 20) is (110, 70) on the desktop. Full
  // screen, the two systems coincide and the stored origin is ignored.
  screenX = windowed ? x + clientOriginX : x;
  screenY = windowed ? y + clientOriginY : y;
}

void GraphicsSystem::qvgsScreenToClient(int32_t x, int32_t y, int32_t& clientX, int32_t& clientY) const {
  clientX = windowed ? x - clientOriginX : x;
  clientY = windowed ? y - clientOriginY : y;
}

void GraphicsSystem::qvgsMinimiseWindow() {
  if (window != nullptr) window->minimise();
}

void GraphicsSystem::qvgsResizeWindow(int32_t width, int32_t height) {
  if (window == nullptr) return;
  window->setClientSize(width, height);
  const platform::ScreenPoint origin = window->clientOrigin();
  // The surfaces are made in screenWidth x screenHeight, not in this method's arguments, so the
  // caller has to store the new size first, as qvgsSetDisplayMode does.
  qvgsReleaseDirectDraw();
  qvgsInitDirectDraw();
  qvgsPlaceWindow(origin.x, origin.y);
}

// The desktop keeps its own mode; only the size the pictures are shown from changes.
void GraphicsSystem::qvgsSetFullScreenMode(int32_t width, int32_t height, int32_t depth) {
  // The render thread reads the size and the surfaces while it presents.
  const std::lock_guard lock(displayMutex);
  screenWidth = width;
  screenHeight = height;
  screenDepth = depth;
  // Must follow the new size, because a negative x makes the rectangle copy screenWidth and
  // screenHeight.
  qvgsSetPresentRect(-1, 0, 0, 0);
  releaseDisplaySurfaces();
  createDisplaySurfaces();
  qvgsInvalidateScreen(0);
}

void GraphicsSystem::qvgsSetPresentRect(int32_t x, int32_t y, int32_t w, int32_t h) {
  presentRect = x < 0 ? platform::FrameRect{0, 0, screenWidth, screenHeight} : platform::FrameRect{x, y, w, h};
}

void GraphicsSystem::qvgsSetGamma(uint16_t red, uint16_t green, uint16_t blue, int32_t duration) {
  if (!gammaControl) return;
  // Blocks the caller for the whole change: 400 ms make 10 steps with 9 pauses between them, so at
  // least 360 ms.
  stepGammaLevels(
      gammaLevels, {red, green, blue}, duration, [this](const GammaLevels& levels) { applyGammaLevels(levels); },
      [](std::chrono::milliseconds pause) { std::this_thread::sleep_for(pause); });
}

void GraphicsSystem::qvgsRestoreGamma(int32_t duration) {
  qvgsSetGamma(kFullGammaLevel, kFullGammaLevel, kFullGammaLevel, duration);
}

void GraphicsSystem::applyGammaLevels(const std::array<uint16_t, 3>& levels) {
  // The window is used without a null test: qvgsSetGamma comes here with gammaControl set, which
  // createDisplaySurfaces does for an existing window and releaseDisplaySurfaces undoes.
  window->setGammaRamp(gammaRampToLevel(levels[0]), gammaRampToLevel(levels[1]), gammaRampToLevel(levels[2]));
  // Kept as the starting point of the next gradual change.
  gammaLevels = levels;
}

}  // namespace vostrel
