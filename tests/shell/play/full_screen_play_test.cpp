// The program full screen on the demo battle's main screen, looked at on the
// desktop itself. Runs on SDL's dummy driver and, registered a second time,
// under Xvfb with no window manager, where the desktop's own picture is read
// back and compared with the window's.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "gfx/colour_packing.h"
#include "gfx/system/graphics_system.h"
#include "shell/play_support/demo_play_steps.h"
#include "shell/play_support/demo_play_support.h"
#include "shell/play_support/desktop_picture.h"
#include "shell/start_up/start_up.h"

namespace vostrel::full_screen_play_test {
namespace {

using test::DesktopPicture;
using test::fault;
using test::reach;
using test::settled;
using test::stillWaiting;
using test::waitForTheMainScreen;

// The 1024 x 768 layout, and where its right column begins.
constexpr int32_t kScreenWidth = 1024;
constexpr int32_t kScreenHeight = 768;
constexpr int32_t kRightColumnLeft = 818;
// Probes this far apart across the whole screen.
constexpr int32_t kProbeSpacing = 16;
// A probe stands where the window's picture has one colour this far around
// it, so that the desktop's scaling cannot blend in a neighbour.
constexpr int32_t kUniformReach = 2;
// The picture's 5-6-5 pixels reach the desktop through the renderer, which
// may fill the low bits of each channel.
constexpr int32_t kChannelTolerance = 8;
constexpr int32_t kMinimumRightColumnProbes = 20;

// Where the picture lies on a desktop of that size: scaled whole into it,
// keeping its shape, and centred.
struct ShownArea {
  double scale = 1.0;
  int32_t left = 0;
  int32_t top = 0;
};

ShownArea shownArea(int32_t desktopWidth, int32_t desktopHeight) {
  const double scale = std::min(static_cast<double>(desktopWidth) / kScreenWidth,
                                static_cast<double>(desktopHeight) / kScreenHeight);
  const auto shownWidth = static_cast<int32_t>(std::floor(kScreenWidth * scale));
  const auto shownHeight = static_cast<int32_t>(std::floor(kScreenHeight * scale));
  return {scale, (desktopWidth - shownWidth) / 2, (desktopHeight - shownHeight) / 2};
}

bool closeTo(uint32_t shown, uint16_t pixel, bool rgb555) {
  const uint16_t pixel565 = rgb555 ? rgb555To565(pixel) : pixel;
  const auto near = [](uint32_t rgb, int shift, uint8_t expected) {
    return std::abs(static_cast<int32_t>(rgb >> shift & 0xFF) - expected) <= kChannelTolerance;
  };
  return near(shown, 16, red565To8(pixel565)) && near(shown, 8, green565To8(pixel565)) &&
         near(shown, 0, blue16To8(pixel565));
}

struct Comparison {
  int32_t probes = 0;
  int32_t rightColumnProbes = 0;
  std::vector<std::string> differing;
};

bool uniformAround(const PictureSurface& front, int32_t x, int32_t y) {
  const auto at = [&](int32_t px, int32_t py) {
    return front.pixels[static_cast<size_t>(py) * static_cast<size_t>(front.width) + static_cast<size_t>(px)];
  };
  for (int32_t dy = -kUniformReach; dy <= kUniformReach; ++dy) {
    for (int32_t dx = -kUniformReach; dx <= kUniformReach; ++dx) {
      if (at(x + dx, y + dy) != at(x, y)) return false;
    }
  }
  return true;
}

bool underCursor(const GraphicsSystem& graphics, int32_t x, int32_t y) {
  const CursorState& cursor = graphics.getCursorState();
  const auto inside = [&](const PictureRect& rect) {
    return x >= rect.left - kUniformReach && x < rect.right + kUniformReach && y >= rect.top - kUniformReach &&
           y < rect.bottom + kUniformReach;
  };
  return inside(cursor.screenRect) || inside(cursor.bufferRect);
}

// The window's picture, probe by probe, against the desktop.
Comparison compareWithDesktop(const DesktopPicture& desktop) {
  Comparison comparison;
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return comparison;
  const DisplayLock lock(graphics);
  const PictureSurface* front = graphics->qvgsGetPrimarySurface();
  if (front == nullptr || front->width != kScreenWidth || front->height != kScreenHeight) return comparison;
  const ShownArea area = shownArea(desktop.width, desktop.height);
  for (int32_t y = kProbeSpacing / 2; y < kScreenHeight - kUniformReach; y += kProbeSpacing) {
    for (int32_t x = kProbeSpacing / 2; x < kScreenWidth - kUniformReach; x += kProbeSpacing) {
      if (!uniformAround(*front, x, y) || underCursor(*graphics, x, y)) continue;
      const auto desktopX = area.left + static_cast<int32_t>(std::floor((x + 0.5) * area.scale));
      const auto desktopY = area.top + static_cast<int32_t>(std::floor((y + 0.5) * area.scale));
      const uint16_t pixel = front->pixels[static_cast<size_t>(y) * static_cast<size_t>(front->width) +
                                           static_cast<size_t>(x)];
      const uint32_t shown =
          desktop.pixels[static_cast<size_t>(desktopY) * static_cast<size_t>(desktop.width) +
                         static_cast<size_t>(desktopX)];
      ++comparison.probes;
      if (x >= kRightColumnLeft) ++comparison.rightColumnProbes;
      if (!closeTo(shown, pixel, graphics->qvgsIsRgb555())) {
        comparison.differing.push_back(std::to_string(x) + "," + std::to_string(y));
      }
    }
  }
  return comparison;
}

bool onX() {
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  return driver != nullptr && std::string(driver) == "x11";
}

enum class Step { awaitMainScreen, awaitDesktop };

struct Look {
  Step step = Step::awaitMainScreen;
  bool desktopRead = false;
  Comparison comparison;
};

Look& look() {
  static Look theLook;
  return theLook;
}

bool lookAtTheDesktop() {
  Look& l = look();
  switch (l.step) {
    case Step::awaitMainScreen:
      if (const std::optional<bool> waiting = waitForTheMainScreen()) {
        return *waiting || fault("the main screen never showed");
      }
      l.step = Step::awaitDesktop;
      return reach("main screen shown");
    case Step::awaitDesktop: {
      // Only a desktop of X has a picture of its own to read.
      DesktopPicture desktop;
      if (!onX() || !test::readDesktop(desktop)) return !reach("desktop not readable");
      l.desktopRead = true;
      l.comparison = compareWithDesktop(desktop);
      // The desktop may still be a frame behind the window's picture.
      const bool agrees = l.comparison.probes > 0 && l.comparison.differing.empty();
      if (!agrees && (!settled() || stillWaiting())) return true;
      return !reach("desktop looked at");
    }
  }
  return false;
}

void startLooking() { test::startDemoPlay(lookAtTheDesktop); }

class FullScreenPlayTest : public test::DemoPlayTest {
protected:
  FullScreenPlayTest() { look() = Look{}; }
};

// Full screen (no "TEV_window"): the desktop shows the whole main screen,
// the right column and the top bar's far end too, where the window's picture
// has them.
TEST_F(FullScreenPlayTest, TheDesktopShowsTheWholeMainScreen) {
  EXPECT_EQ(winMain("", "", startLooking), 0);

  const Look& l = look();
  if (!onX()) {
    test::expectPlayReached("desktop not readable");
    return;
  }
  test::expectPlayReached("desktop looked at");
  ASSERT_TRUE(l.desktopRead);
  EXPECT_GE(l.comparison.rightColumnProbes, kMinimumRightColumnProbes);
  EXPECT_TRUE(l.comparison.differing.empty())
      << l.comparison.differing.size() << " of " << l.comparison.probes << " probes differ, the first at "
      << l.comparison.differing.front();
}

}  // namespace
}  // namespace vostrel::full_screen_play_test
