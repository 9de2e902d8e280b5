// The whole program in its window: start-up, the first screen, the message
// loop and the way out. Runs on SDL's dummy driver and, registered a second
// time, in a real X window under Xvfb.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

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
// Ten seconds of ticks before the test gives up waiting for the picture.
constexpr int32_t kGiveUpTicks = 400;

struct Watch {
  kit::BmpImage welcome;
  int32_t ticksSwitched = 0;
  int32_t ticks = 0;
  bool shown = false;
  bool quitRequested = false;
  std::vector<std::string> events;
};

Watch& watch() {
  static Watch theWatch;
  return theWatch;
}

bool frontBufferShowsWelcome() {
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return false;
  const DisplayLock lock(graphics);
  const PictureSurface* front = graphics->qvgsGetPrimarySurface();
  if (front == nullptr || front->width < 1024 || front->height < 768) return false;
  for (const auto& [x, y] : kProbes) {
    const size_t at = static_cast<size_t>(y) * static_cast<size_t>(front->width) + static_cast<size_t>(x);
    const uint16_t shown = front->pixels[at];
    if (shown != kit::expectedBmpPixel(watch().welcome, x, y, graphics->qvgsIsRgb555())) return false;
  }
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
    if (w.ticksSwitched != 0 && frontBufferShowsWelcome()) w.shown = true;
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
  ProgramWindowTest() { watch() = Watch{};
    watch().welcome = kit::art::drawWelcomeBackground(); }
  ~ProgramWindowTest() override { installShellSound(nullptr); }
};

TEST_F(ProgramWindowTest, ShowsTheTitleAndClosesThroughTheQuitMessage) {
  root_.writeFile("build/game/TEV_window", "");

  const int exitCode = winMain("", "", watchTheTicks);

  EXPECT_EQ(exitCode, 0);
  EXPECT_GT(watch().ticksSwitched, 0) << "the title screen never opened";
  EXPECT_TRUE(watch().shown) << "the window never showed Welcome.bmp";
  EXPECT_EQ(watch().events, (std::vector<std::string>{"started", "window destroyed"}));
  // Shut down: nothing is left to draw.
  EXPECT_EQ(graphicsSystem(), nullptr);
  EXPECT_EQ(interfaceManager(), nullptr);
}

}  // namespace
}  // namespace vostrel
