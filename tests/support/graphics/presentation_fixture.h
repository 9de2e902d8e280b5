#pragma once

#include <cstdint>
#include <vector>

#include "gfx/system/graphics_definitions.h"
#include "support/graphics/graphics_fixture.h"
#include "kit/picture_files.h"

namespace vostrel::test {

// The pictures and cursor shapes of the presentation and cursor tests.

// 48 x 16: three cursor frames of 16 x 16 side by side, each magenta (the key)
// with a solid square of cursorFrameRgb(frame) at 2 to 13 in both directions.
inline constexpr int32_t kCursorPicture = 1;
// 64 x 64, kit::patternedBmp; purgeable.
inline constexpr int32_t kScenePicture = 2;
inline constexpr int32_t kSceneSide = 64;
inline constexpr int32_t kCursorSide = 16;
inline constexpr int32_t kCursorInkFirst = 2;
inline constexpr int32_t kCursorInkLast = 13;
inline constexpr int32_t kCursorHotSpot = 4;

// Cursor shapes. Every shape not named here is the plain one.
inline constexpr int32_t kPlainCursor = 1;     // frame 0, duration 0
inline constexpr int32_t kAnimatedCursor = 2;  // frames 0, 1, 2 of 100, 50 and 150 ms
inline constexpr int32_t kFramelessCursor = 3;
inline constexpr int32_t kCursorShapeCount = 25;

uint32_t cursorFrameRgb(int32_t frame);

// Animation 1: three 8 x 8 frames along the top of the scene picture, of 100,
// 50 and 150 ms.
inline constexpr int32_t kSceneAnimation = 1;
inline constexpr int32_t kAnimationSide = 8;

// Time stands still in these tests: the millisecond clock reads what the test set.
inline constexpr int32_t kStartTime = 100'000;

// A started graphics system with the test pictures loaded, its render thread
// stopped and the clock in the test's hand, so that tests drive every frame.
class PresentationTest : public GraphicsTest {
protected:
  PresentationTest();
  ~PresentationTest() override;

  bool startPresentation(int32_t displayMode = kLayout1024x768Mode);

  static void setTime(int32_t now);
  static void advanceTime(int32_t milliseconds);
  static int32_t timeNow();

  uint16_t pixel(uint32_t rgb) const;
  uint16_t frontPixel(int32_t x, int32_t y) const;
  uint16_t backPixel(int32_t x, int32_t y) const;
  void fillBackBuffer(int32_t x, int32_t y, int32_t w, int32_t h, uint16_t value);
  // Puts the pointer at client position (x, y).
  void movePointer(int32_t x, int32_t y);

  // The cursor shapes the next start declares, numbered from 1.
  std::vector<CursorDefinition> cursorShapes_;
};

}  // namespace vostrel::test
