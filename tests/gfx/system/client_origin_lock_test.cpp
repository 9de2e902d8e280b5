#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "support/graphics/graphics_fixture.h"

using namespace vostrel;
using vostrel::test::GraphicsTest;

namespace {

// The cursor reads the client origin on the render thread while it holds the
// display lock, so a placement must not change the origin while another
// thread holds that lock.
TEST_F(GraphicsTest, PlacingTheWindowWaitsForTheDisplayLockBeforeChangingTheClientOrigin) {
  ASSERT_TRUE(start({}));
  graphics_.qvgsPlaceWindow(40, 30);
  ASSERT_EQ(graphics_.qvgsGetClientOriginX(), 40);
  ASSERT_EQ(graphics_.qvgsGetClientOriginY(), 30);

  graphics_.qvgsLockDisplay(true);
  std::thread placer([&] { graphics_.qvgsPlaceWindow(140, 130); });
  // Long enough for the placer to reach the lock; were the origin written
  // outside it, the change would show here.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_EQ(graphics_.qvgsGetClientOriginX(), 40);
  EXPECT_EQ(graphics_.qvgsGetClientOriginY(), 30);
  graphics_.qvgsLockDisplay(false);
  placer.join();

  EXPECT_EQ(graphics_.qvgsGetClientOriginX(), 140);
  EXPECT_EQ(graphics_.qvgsGetClientOriginY(), 130);
}

}  // namespace
