/*
 * Checks that a blend refuses to run while one of its two pictures is not loaded. One loop plays
 * both roles: it unloads one picture, loads and fills the other, calls the blend, then looks at
 * the return value, the error state, the missing surface and the remaining pixels.
 */
#include <gtest/gtest.h>

#include <vector>

#include "gfx/drawing/drawing_fixture.h"

using namespace vostrel;
using vostrel::test::blankPicture;
using vostrel::test::DrawingTest;

namespace blend_blit_unloaded_test {

namespace {

constexpr int32_t kSource = 1;
constexpr int32_t kDestination = 2;
constexpr uint16_t kGround = 0x1234;

// The blend works on locked surfaces and, unlike the blits, loads nothing:
// whichever picture is not loaded fails the lock and stays unloaded.
class BlendBlitUnloadedTest : public DrawingTest {
protected:
  void SetUp() override { ASSERT_TRUE(start({blankPicture(20, 10), blankPicture(20, 10)})); }
};

TEST_F(BlendBlitUnloadedTest, AnUnloadedPictureFailsTheLockAndIsNotLoaded) {
  struct Case {
    int32_t loaded;
    int32_t unloaded;
    bool unloadedIsSource;
  };
  const Case cases[] = {{kDestination, kSource, true}, {kSource, kDestination, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.unloadedIsSource ? "source not loaded" : "destination not loaded");
    // The first round leaves the destination loaded, so the second round depends on this call to
    // get an unloaded one.
    graphics_.qvgsUnloadPicture(c.unloaded);
    ASSERT_TRUE(graphics_.qvgsEnsurePicture(c.loaded));
    ASSERT_EQ(graphics_.qvgsGetPictureSurface(c.unloaded), nullptr);
    fillWith(c.loaded, kGround);

    EXPECT_FALSE(graphics_.qvgsBlendBlit(kSource, 0, 0, 10, 5, kDestination, 2, 2, 0, 8));
    EXPECT_EQ(graphics_.qvgsGetLastError(), 5022u);
    EXPECT_EQ(graphics_.qvgsGetErrorDetail(), c.unloaded);
    EXPECT_EQ(graphics_.qvgsGetPictureSurface(c.unloaded), nullptr);
    // 200 is 20 x 10, the whole picture: the failed call may not have written a single pixel, even
    // where the loaded picture is the destination.
    EXPECT_EQ(pixels(c.loaded), PixelBuffer(200, kGround));
  }
}

}  // namespace

}  // namespace blend_blit_unloaded_test
