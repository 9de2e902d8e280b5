// The whole program in its window: start-up, the first screen, the message
// loop and the way out. Runs on SDL's dummy driver and, registered a second
// time, in a real X window under Xvfb.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "gfx/system/display_layout.h"
#include "gfx/system/graphics_system.h"
#include "gfx/system/ready_graphics.h"
#include "kit/art/background_art.h"
#include "kit/picture_files.h"
#include "shell/screen_switching.h"
#include "shell/shell_seams.h"
#include "shell/start_up.h"
#include "start_up_fixture.h"
#include "ui/interface_manager.h"

namespace vostrel {
namespace {

// Points of the title background away from where the pointer may stand.
constexpr std::array<std::array<int32_t, 2>, 4> kProbes{{{300, 500}, {512, 200}, {900, 700}, {620, 650}}};
// Points of a 1280 x 1024 screen around the centred 1024 x 768 title.
constexpr std::array<std::array<int32_t, 2>, 4> kBorderProbes{{{64, 500}, {1216, 300}, {640, 64}, {900, 960}}};
// Ten seconds of ticks before the test gives up waiting for the picture.
constexpr int32_t kGiveUpTicks = 400;

// The screen the title should appear on and where the picture sits in it.
struct TitleScreen {
  int32_t width = 1024;
  int32_t height = 768;
  int32_t left = 0;
  int32_t top = 0;
};

// What the window was like when it showed the title.
struct ShownWindow {
  int32_t layout = -1;
  uint8_t windowed = 0;
  int32_t width = 0;
  int32_t height = 0;
  bool operator==(const ShownWindow&) const = default;
};

std::ostream& operator<<(std::ostream& out, const ShownWindow& window) {
  return out << "layout " << window.layout << ", windowed " << static_cast<int>(window.windowed) << ", "
             << window.width << " x " << window.height;
}

struct Watch {
  kit::BmpImage welcome;
  TitleScreen screen;
  int32_t ticksSwitched = 0;
  int32_t ticks = 0;
  bool shown = false;
  bool quitRequested = false;
  ShownWindow window;
  std::vector<std::string> events;
};

Watch& watch() {
  static Watch theWatch;
  return theWatch;
}

uint16_t frontPixel(const PictureSurface& front, int32_t x, int32_t y) {
  return front.pixels[static_cast<size_t>(y) * static_cast<size_t>(front.width) + static_cast<size_t>(x)];
}

bool frontBufferShowsWelcome(GraphicsSystem& graphics) {
  const TitleScreen& screen = watch().screen;
  const PictureSurface* front = graphics.qvgsGetPrimarySurface();
  if (front == nullptr || front->width != screen.width || front->height != screen.height) return false;
  for (const auto& [x, y] : kProbes) {
    const uint16_t expected = kit::expectedBmpPixel(watch().welcome, x, y, graphics.qvgsIsRgb555());
    if (frontPixel(*front, screen.left + x, screen.top + y) != expected) return false;
  }
  if (screen.width == watch().welcome.width) return true;
  for (const auto& [x, y] : kBorderProbes) {
    if (frontPixel(*front, x, y) != 0) return false;  // black in either pixel format
  }
  return true;
}

// The window as it stands: its layout, kind and the size of its picture.
ShownWindow shownWindow(GraphicsSystem& graphics) {
  ShownWindow shown;
  shown.layout = displayLayout;
  graphics.qvgsGetDisplayMode(nullptr, &shown.windowed, nullptr, nullptr, nullptr);
  std::vector<uint32_t> pixels;
  if (graphics.qvgsGetWindow() != nullptr) graphics.qvgsGetWindow()->readPixels(pixels, shown.width, shown.height);
  return shown;
}

bool titleShown() {
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return false;
  const DisplayLock lock(graphics);
  if (!frontBufferShowsWelcome(*graphics)) return false;
  watch().window = shownWindow(*graphics);
  return true;
}

// Looks at the window once per tick, through the sound service that the tick
// runs while sound is on, and asks to close once the title has shown.
class TickWatcher : public SilentShell {
public:
  bool isSoundOn() const override { return true; }
  void serviceSoundEffects() override {
    Watch& w = watch();
    ++w.ticks;
    if (w.quitRequested) return;
    if (pendingScreen() == kNoScreen && w.ticksSwitched == 0) w.ticksSwitched = w.ticks;
    if (w.ticksSwitched != 0 && titleShown()) w.shown = true;
    if (w.shown || w.ticks >= kGiveUpTicks) {
      w.quitRequested = true;
      interfaceManager()->uiRequestQuit();
    }
  }
  void stopMusicThread() override { watch().events.push_back("window destroyed"); }
};

TickWatcher tickWatcher;

void watchTheTicks() {
  watch().events.push_back("started");
  installShellSound(&tickWatcher);
}

class ProgramWindowTest : public test::StartUpTest {
protected:
  ProgramWindowTest() {
    watch() = Watch{};
    watch().welcome = kit::art::drawWelcomeBackground();
  }
  ~ProgramWindowTest() override { installShellSound(nullptr); }

  // Runs the program until the title has shown and it closed again.
  void runUntilTheTitleShows(const TitleScreen& screen) {
    watch().screen = screen;
    EXPECT_EQ(winMain("", "", watchTheTicks), 0);
    EXPECT_GT(watch().ticksSwitched, 0) << "the title screen never opened";
    EXPECT_TRUE(watch().shown) << "the window never showed Welcome.bmp";
    EXPECT_EQ(watch().events, (std::vector<std::string>{"started", "window destroyed"}));
  }
};

TEST_F(ProgramWindowTest, ShowsTheTitleAndClosesThroughTheQuitMessage) {
  root_.writeFile("build/game/TEV_window", "");

  runUntilTheTitleShows(TitleScreen{1024, 768, 0, 0});

  EXPECT_EQ(watch().window, (ShownWindow{0, 1, 1024, 768}));
  // Shut down: nothing is left to draw.
  EXPECT_EQ(graphicsSystem(), nullptr);
  EXPECT_EQ(interfaceManager(), nullptr);
}

// The large layout comes from the options file; the 1024 x 768 title sits in
// the middle of the 1280 x 1024 window with black around it.
TEST_F(ProgramWindowTest, OptionsFileAsksForTheLargeWindow) {
  root_.writeFile("build/game/Marker_Three", "");
  root_.writeFile("build/game/options.txt", "VideoResolution = 1280x1024\r\nTheEndOfFile\r\n");

  runUntilTheTitleShows(TitleScreen{1280, 1024, 128, 128});

  EXPECT_EQ(watch().window, (ShownWindow{1, 1, 1280, 1024}));
}

}  // namespace
}  // namespace vostrel
