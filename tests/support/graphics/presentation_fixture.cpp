/*
 * Starts a graphics system with test cursors, a scene picture and an animation, and replaces the
 * millisecond clock with one the test moves by hand. The constructor fills the cursor shapes and
 * installs the clock, and startPresentation then writes the shapes to the definition file, so a
 * change to them counts only before that call. After it, tests set the time and the pointer and
 * compare front and back buffer pixels.
 */
#include "support/graphics/presentation_fixture.h"

#include <atomic>

#include "platform/clock/millisecond_clock.h"

namespace vostrel::test {

namespace {

constexpr uint32_t kMagenta = 0xFF00FF;

// Lives outside the fixture because the clock callback captures nothing, and is atomic so that
// another thread may read the time while a test changes it.
std::atomic<uint32_t> testNow{0};

kit::BmpImage cursorPictureImage() {
  kit::BmpImage image;
  image.width = 3 * kCursorSide;
  image.height = kCursorSide;
  image.pixels.assign(static_cast<size_t>(image.width * image.height), kMagenta);
  // Frames lie side by side. Both ink bounds are inclusive, and everything outside them stays
  // magenta.
  for (int32_t frame = 0; frame < 3; ++frame) {
    for (int32_t y = kCursorInkFirst; y <= kCursorInkLast; ++y) {
      for (int32_t x = kCursorInkFirst; x <= kCursorInkLast; ++x) {
        image.pixels[static_cast<size_t>(y * image.width + frame * kCursorSide + x)] = cursorFrameRgb(frame);
      }
    }
  }
  return image;
}

// An empty list gives a shape with no frames, as the frameless cursor needs.
CursorDefinition cursorShape(const std::vector<int32_t>& durations) {
  CursorDefinition shape;
  shape.picture = kCursorPicture;
  shape.frameWidth = kCursorSide;
  shape.frameHeight = kCursorSide;
  shape.frameCount = static_cast<int32_t>(durations.size());
  shape.hotSpotX = kCursorHotSpot;
  shape.hotSpotY = kCursorHotSpot;
  for (size_t frame = 0; frame < durations.size(); ++frame) {
    shape.frames[frame] = {static_cast<int32_t>(frame) * kCursorSide, 0, durations[frame]};
  }
  return shape;
}

}  // namespace

// Only red changes: 0x20, 0x60 and 0xA0 for frames 0 to 2. Frame 4 would no longer fit 24 bits.
uint32_t cursorFrameRgb(int32_t frame) { return 0x20C040u + static_cast<uint32_t>(frame) * 0x400000u; }

PresentationTest::PresentationTest() {
  cursorShapes_.assign(kCursorShapeCount, cursorShape({0}));
  // Cursor numbers count from 1, hence the - 1.
  cursorShapes_[kAnimatedCursor - 1] = cursorShape({100, 50, 150});
  cursorShapes_[kFramelessCursor - 1] = cursorShape({});
  // The time is set before the source is installed, so the first reading is already kStartTime.
  setTime(kStartTime);
  platform::setMillisecondSource([] { return testNow.load(); });
}

PresentationTest::~PresentationTest() { platform::setMillisecondSource(nullptr); }

bool PresentationTest::startPresentation(int32_t displayMode) {
  DefinitionFileContents contents;
  // Their order gives the picture numbers, so it has to match kCursorPicture and kScenePicture.
  contents.pictures = {kit::pictureEntry(kPictureArchive, "Cursor.bmp", 2, false, true),
                       kit::pictureEntry(kPictureArchive, "Scene.bmp", 2, true)};
  contents.cursors = cursorShapes_;
  AnimationDefinition animation;
  animation.picture = kScenePicture;
  animation.frameCount = 3;
  animation.frameWidth = kAnimationSide;
  animation.frameHeight = kAnimationSide;
  // The three frames lie side by side along the scene's top edge and last 300 ms together,
  // changing after 100 and 150 ms.
  animation.frames[0] = {0, 0, 100};
  animation.frames[1] = {kAnimationSide, 0, 50};
  animation.frames[2] = {2 * kAnimationSide, 0, 150};
  contents.animations = {animation};
  writeFile("Present.qvg", kit::encodeDefinitions(contents));
  makeArchive(kPictureArchive, {{"Cursor.bmp", kit::encodeBmp(cursorPictureImage())},
                                {"Scene.bmp", kit::encodeBmp(kit::patternedBmp(kSceneSide, kSceneSide, 24))}});
  if (set_.openArchive(kPictureArchive, 0) < 0) return false;
  if (!graphics_.qvgsInit("Present.qvg", displayMode, &set_, 6'000'000, "Vostrel", 40, true, nullptr)) return false;
  graphics_.qvgsStopRenderThread();
  return graphics_.qvgsEnsurePicture(kCursorPicture) && graphics_.qvgsEnsurePicture(kScenePicture);
}

void PresentationTest::setTime(int32_t now) { testNow.store(static_cast<uint32_t>(now)); }

// Unsigned addition wraps, so a negative amount moves the clock back.
void PresentationTest::advanceTime(int32_t milliseconds) { testNow.fetch_add(static_cast<uint32_t>(milliseconds)); }

int32_t PresentationTest::timeNow() { return static_cast<int32_t>(testNow.load()); }

// Converts a single-pixel image with the kit's own function, so the expected value does not come
// from the system's colour packing.
uint16_t PresentationTest::pixel(uint32_t rgb) const {
  kit::BmpImage single;
  single.pixels = {rgb};
  return kit::expectedBmpPixel(single, 0, 0, graphics_.qvgsIsRgb555());
}

// Reads without a bounds check, whereas backPixel goes through pixelAt, which answers 0xDEAD
// outside the picture.
uint16_t PresentationTest::frontPixel(int32_t x, int32_t y) const {
  const PictureSurface& front = *graphics_.qvgsGetPrimarySurface();
  return front.pixels[static_cast<size_t>(y) * static_cast<size_t>(front.width) + static_cast<size_t>(x)];
}

uint16_t PresentationTest::backPixel(int32_t x, int32_t y) const { return pixelAt(kBackBufferPicture, x, y); }

void PresentationTest::fillBackBuffer(int32_t x, int32_t y, int32_t w, int32_t h, uint16_t value) {
  fillSurfaceBlock(*graphics_.qvgsGetBackBufferSurface(), x, y, w, h, value);
}

// Takes window coordinates, while the cursor is set in screen coordinates, hence the conversion
// first.
void PresentationTest::movePointer(int32_t x, int32_t y) {
  int32_t screenX = 0;
  int32_t screenY = 0;
  graphics_.qvgsClientToScreen(x, y, screenX, screenY);
  graphics_.qvgsSetCursorPos(screenX, screenY);
}

}  // namespace vostrel::test
