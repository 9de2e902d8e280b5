/*
 * Starts and ends the single graphics system and makes its display surfaces. The constructor
 * claims the process-wide pointer; qvgsInit then makes the window, the definition tables with one
 * slot per picture, the surfaces and, after those, the render thread. qvgsRelease takes them down
 * again, beginning with the thread. A start that fails part-way leaves what it had made for
 * qvgsRelease, which the owning system's destructor calls.
 */
#include "gfx/system/graphics_system.h"

#include <array>
#include <atomic>

#include "gfx/system/graphics_definition_file.h"
#include "platform/display/display_desktop.h"
#include "platform/clock/millisecond_clock.h"

namespace vostrel {

namespace {

// The one graphics system that exists, null while there is none.
std::atomic<GraphicsSystem*> graphicsInstance{nullptr};

struct ScreenSize {
  int32_t width = 0;
  int32_t height = 0;
};

// By display mode.
constexpr std::array<ScreenSize, 4> kScreenSizes = {{{640, 480}, {800, 600}, {1024, 768}, {1280, 1024}}};

}  // namespace

GraphicsSystem::GraphicsSystem() {
  GraphicsSystem* none = nullptr;
  // The exchange is atomic, so of two systems made at once one gets the pointer. The other keeps
  // the error, fails in qvgsInit and leaves the first alone when destroyed.
  if (!graphicsInstance.compare_exchange_strong(none, this)) {
    lastError = kGraphicsErrorAlreadyExists;
    return;
  }
  ownsInstance = true;
}

GraphicsSystem* graphicsSystem() { return graphicsInstance.load(); }

GraphicsSystem::~GraphicsSystem() {
  if (!ownsInstance) return;
  // The pointer is cleared last, so no second system can register while this one still holds its
  // window and render thread.
  qvgsRelease();
  graphicsInstance.store(nullptr);
}

// Returns false so that a caller can store the error and leave in one statement.
bool GraphicsSystem::fail(uint32_t code, int32_t detail) {
  lastError = code;
  errorDetail = detail;
  return false;
}

bool GraphicsSystem::qvgsInit(std::string_view definitionFileName, int32_t displayMode, PictureArchiveSet* archives,
                              int32_t budget, std::string_view windowTitle, int32_t interval, bool windowedStart,
                              WindowHook windowHook) {
  if (!ownsInstance) return fail(kGraphicsErrorAlreadyExists, 0);
  windowed = windowedStart ? 1 : 0;
  archiveSet = archives;
  if (archiveSet == nullptr) return fail(kGraphicsErrorNoArchiveSet, 0);
  // Modes 0 to 3 index kScreenSizes; mode 2 gives 1024 x 768.
  if (displayMode < 0 || displayMode >= static_cast<int32_t>(kScreenSizes.size())) {
    return fail(kGraphicsErrorDisplayMode, displayMode);
  }
  screenWidth = kScreenSizes[static_cast<size_t>(displayMode)].width;
  screenHeight = kScreenSizes[static_cast<size_t>(displayMode)].height;
  screenDepth = kScreenDepth;
  qvgsSetPresentRect(-1, 0, 0, 0);
  video = std::make_unique<platform::VideoSubsystem>();
  // A desktop that cannot be reached has no depth to judge: its window
  // cannot be made, and that failure is the one to report.
  if (windowed && video->isRunning()) {
    const int32_t desktopDepth = platform::desktopBitsPerPixel();
    if (desktopDepth < kMinimumWindowedDesktopDepth) return fail(kGraphicsErrorDesktopDepth, desktopDepth);
  }
  if (!qvgsCreateMainWindow(windowTitle)) return fail(kGraphicsErrorNoWindow, 0);
  // A non-zero result from the hook ends the start without setting a last error.
  if (windowHook != nullptr && windowHook(*window) != 0) return false;
  // The order matters: reading the definitions makes the picture slots, and the display set-up
  // then puts the back buffer into slot 0.
  if (!qvgsReadDefinitionFile(definitionFileName) || !qvgsInitDirectDraw()) return false;
  // Without its surfaces the cursor stays off; the start goes on.
  qvgsInitCursor();
  // The render thread's first frame waits for the rest of the start-up.
  const std::lock_guard lock(displayMutex);
  qvgsStartRenderThread();
  ready = 1;
  qvgsBuildColourRamps();
  frameInterval = interval;
  const auto now = static_cast<int32_t>(platform::currentMilliseconds());
  nextFrameTime = now + frameInterval;
  nextAgingTime = now + kAgingIntervalMs;
  pictureBudget = budget;
  qvgsEnumDisplayModes();
  return true;
}

void GraphicsSystem::qvgsRelease() {
  // The thread must stop before the surfaces and the window it presents to are gone. The surfaces
  // go before the window, since releasing the presentation is a call on the window.
  qvgsStopRenderThread();
  qvgsReleaseCursor();
  qvgsReleaseDirectDraw();
  qvgsDestroyMainWindow();
  video.reset();
  definitions = GraphicsDefinitions{};
  // The pictures go with their slots.
  pictureSlots.clear();
  pictureBytesInUse = 0;
  ready = 0;
}

bool GraphicsSystem::qvgsReadDefinitionFile(std::string_view fileName) {
  GraphicsDefinitions read;
  GraphicsFailure failure;
  if (fileName.empty()) {
    read = graphicsDefinitionsWithoutFile();
  } else if (!readDefinitionFile(fileName, read, failure)) {
    // Tables and slots are emptied together, since getPictureDefinition and getPictureSlot rely on
    // the same range check for both.
    definitions = GraphicsDefinitions{};
    pictureSlots.clear();
    return fail(failure.code, failure.detail);
  }
  definitions = std::move(read);
  pictureSlots.assign(definitions.pictureDefs.size(), PictureSlot{});
  return true;
}

bool GraphicsSystem::qvgsCreateMainWindow(std::string_view title) {
  window = std::make_unique<platform::DisplayWindow>();
  if (!window->open(title, screenWidth, screenHeight, windowed != 0)) {
    window.reset();
    return false;
  }
  if (windowed) {
    const platform::ScreenPoint origin = window->clientOrigin();
    // Given its own origin, the window stays put; the call stores that origin for converting
    // coordinates.
    qvgsPlaceWindow(origin.x, origin.y);
  }
  return true;
}

void GraphicsSystem::qvgsDestroyMainWindow() { window.reset(); }

// The display set-up: the window's presentation, the front buffer, the back
// buffer (picture 0) and the pixel format they use.
bool GraphicsSystem::qvgsInitDirectDraw() { return createDisplaySurfaces(); }

void GraphicsSystem::qvgsReleaseDirectDraw() { releaseDisplaySurfaces(); }

bool GraphicsSystem::createDisplaySurfaces() {
  if (window == nullptr || !window->createPresentation(screenWidth, screenHeight)) {
    return fail(kGraphicsErrorNoPrimarySurface, -1);
  }
  primarySurface = createPictureSurface(screenWidth, screenHeight);
  if (primarySurface == nullptr) return fail(kGraphicsErrorNoPrimarySurface, -1);
  backBufferSurface = createPictureSurface(screenWidth, screenHeight);
  if (backBufferSurface == nullptr) return fail(kGraphicsErrorNoBackBuffer, -1);
  readPixelFormat();
  if (!pictureSlots.empty()) {
    PictureSlot& backBuffer = pictureSlots[kBackBufferPicture];
    // Slot 0 and backBufferSurface hold the same surface, so releaseDisplaySurfaces has to clear
    // both.
    backBuffer.surface = backBufferSurface;
    backBuffer.loaded = 1;
    backBuffer.locked = 0;
  }
  gammaControl = window->hasGammaRamp() ? 1 : 0;
  // New surfaces start at full levels, from where the next gradual gamma change sets out.
  gammaLevels = {kFullGammaLevel, kFullGammaLevel, kFullGammaLevel};
  return true;
}

void GraphicsSystem::releaseDisplaySurfaces() {
  gammaControl = 0;
  if (!pictureSlots.empty()) pictureSlots[kBackBufferPicture] = PictureSlot{};
  backBufferSurface.reset();
  primarySurface.reset();
  if (window != nullptr) window->releasePresentation();
}

void GraphicsSystem::readPixelFormat() {
  constexpr platform::PixelMasks k555{0x7C00, 0x03E0, 0x001F};
  const platform::PixelMasks masks = window->pixelMasks();
  // Gives 1 only when all three masks match; 5-6-5, with its green mask of 0x07E0, gives 0.
  rgb555 = masks.red == k555.red && masks.green == k555.green && masks.blue == k555.blue ? 1 : 0;
  // The pixel code packs by the process-wide format: it follows every re-reading.
  setDisplayFormat(rgb555 != 0);
}

const PictureDefinition* GraphicsSystem::getPictureDefinition(int32_t picture) const {
  return validPicture(picture) ? &definitions.pictureDefs[static_cast<size_t>(picture)] : nullptr;
}

const PictureSlot* GraphicsSystem::getPictureSlot(int32_t picture) const {
  return validPicture(picture) ? &pictureSlots[static_cast<size_t>(picture)] : nullptr;
}

}  // namespace vostrel
