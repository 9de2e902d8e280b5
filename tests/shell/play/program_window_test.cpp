// The whole program in its window: start-up, the first screen, the message
// loop and the way out. Runs on SDL's dummy driver and, registered a second
// time, in a real X window under Xvfb.

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <cstdint>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "gfx/colour_packing.h"
#include "gfx/system/display_layout.h"
#include "gfx/system/graphics_system.h"
#include "gfx/system/ready_graphics.h"
#include "kit/art/screens/background_art.h"
#include "kit/art/screens/prompt_art.h"
#include "kit/picture_files.h"
#include "platform/messages/event_injection.h"
#include "shell/prompts/prompt.h"
#include "shell/screens/screen_switching.h"
#include "shell/shell_seams.h"
#include "shell/start_up/start_up.h"
#include "shell/start_up/start_up_fixture.h"
#include "support/games/test_screen.h"
#include "support/wait_until.h"
#include "ui/interface/interface_manager.h"
#include "ui/screen/text_entry/text_entry.h"

namespace vostrel::program_window_test {
namespace {

using ScreenPoint = std::array<int32_t, 2>;

// Points of the title background away from where the pointer may stand.
constexpr std::array<ScreenPoint, 4> kProbes{{{300, 500}, {512, 200}, {900, 700}, {620, 650}}};
// Points of the same background that the test screen's controls leave free.
constexpr std::array<ScreenPoint, 4> kTestScreenProbes{{{300, 500}, {512, 200}, {700, 150}, {100, 600}}};
// Points of a 1280 x 1024 screen around the centred 1024 x 768 title.
constexpr std::array<ScreenPoint, 4> kBorderProbes{{{64, 500}, {1216, 300}, {640, 64}, {900, 960}}};

// The 619 x 298 prompt centred on the 1024 x 768 screen, and the middle of
// its 166 x 44 buttons at (86, 220) and (366, 220) within it.
constexpr ScreenPoint kPromptCorner{202, 235};
constexpr ScreenPoint kYesButton{202 + 86 + 83, 235 + 220 + 22};
constexpr ScreenPoint kNoButton{202 + 366 + 83, 235 + 220 + 22};
// Points of the prompt's background that no line or button covers.
constexpr std::array<ScreenPoint, 3> kPromptProbes{{{30, 190}, {40, 240}, {600, 280}}};
// The test screen's first picture button (60 x 30 at (40, 160)), its text
// entry (240 x 20 at (40, 40)) and its exit button (16 x 14 at (1001, 3)).
constexpr ScreenPoint kFirstButton{40 + 30, 160 + 15};
// A point of that button up and left of the pointer, so that the cursor
// drawn at the pointer never covers it.
constexpr ScreenPoint kFirstButtonProbe{40 + 4, 160 + 4};
constexpr ScreenPoint kEntryField{40 + 120, 40 + 10};
// The entry's box with its outline, (w + 8) x (h + 8).
constexpr PictureRect kEntryBox{40, 40, 40 + 248, 40 + 28};
constexpr ScreenPoint kExitButton{1001 + 8, 3 + 7};
constexpr int32_t kSettleTicks = 4;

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

enum class PromptStep {
  pointAtButton,
  awaitHover,
  awaitArmed,
  awaitCommand,
  awaitEntry,
  awaitTyped,
  awaitEntryEnd,
  settle,
  awaitPrompt,
  awaitClose,
  settleAgain,
  awaitSecondPrompt,
  awaitExitPicture,
  awaitEnd,
  pointAtExit  // a run that goes straight to the exit button begins here
};

// The run over the test screen: where it stands and what it reached.
struct PromptRun {
  kit::BmpImage background;  // as the kit draws pictures 21 and 43
  kit::BmpImage exitPicture;
  PromptStep step = PromptStep::pointAtButton;
  int32_t stepStart = 0;
  // The step's time: what it waits for shows at the render thread's pace.
  test::WaitClock stepClock;
  std::vector<uint16_t> entryBefore;  // the front buffer before anything was typed
  std::vector<uint16_t> before;       // the front buffer before the prompt opened
  std::vector<std::string> reached;
  bool lockFreeOnExitPicture = false;  // whether a new copy could start while the exit picture showed
  int32_t endAskedTick = 0;            // the tick the user acted to end the exit picture
};

struct Watch;
// What a test does on each tick once the title shows; false: close now.
using TitleScript = bool (*)(Watch&);
// What the user does to end the exit picture.
using ExitPictureEnder = void (*)();

bool closeAtOnce(Watch&) { return false; }

struct Watch {
  kit::BmpImage welcome;
  TitleScreen screen;
  std::span<const ScreenPoint> probes = kProbes;
  TitleScript script = closeAtOnce;
  ExitPictureEnder endExitPicture = nullptr;
  int32_t ticksSwitched = 0;
  int32_t ticks = 0;
  test::WaitClock started;  // the wait for the title's picture
  bool shown = false;
  bool quitRequested = false;
  ShownWindow window;
  std::vector<std::string> events;
  PromptRun prompt;
};

Watch& watch() {
  static Watch theWatch;
  return theWatch;
}

uint16_t frontPixel(const PictureSurface& front, int32_t x, int32_t y) {
  return front.pixels[static_cast<size_t>(y) * static_cast<size_t>(front.width) + static_cast<size_t>(x)];
}

bool inside(const PictureRect& rect, int32_t x, int32_t y) {
  return x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
}

// The software cursor is drawn into the front buffer; its pixels are not the screen's.
bool underCursor(const GraphicsSystem& graphics, int32_t x, int32_t y) {
  const CursorState& cursor = graphics.getCursorState();
  return inside(cursor.screenRect, x, y) || inside(cursor.bufferRect, x, y);
}

// The probes of `picture` with its corner at `corner` on the screen.
bool frontShowsPicture(const GraphicsSystem& graphics, const PictureSurface& front, const kit::BmpImage& picture,
                       ScreenPoint corner, std::span<const ScreenPoint> probes) {
  for (const auto& [x, y] : probes) {
    const int32_t screenX = corner[0] + x;
    const int32_t screenY = corner[1] + y;
    if (underCursor(graphics, screenX, screenY)) continue;
    if (frontPixel(front, screenX, screenY) != kit::expectedBmpPixel(picture, x, y, graphics.qvgsIsRgb555())) {
      return false;
    }
  }
  return true;
}

bool frontBufferShowsWelcome(GraphicsSystem& graphics) {
  const TitleScreen& screen = watch().screen;
  const PictureSurface* front = graphics.qvgsGetPrimarySurface();
  if (front == nullptr || front->width != screen.width || front->height != screen.height) return false;
  if (!frontShowsPicture(graphics, *front, watch().welcome, {screen.left, screen.top}, watch().probes)) return false;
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

std::vector<uint16_t> frontBuffer() {
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return {};
  const DisplayLock lock(graphics);
  const PictureSurface* front = graphics->qvgsGetPrimarySurface();
  if (front == nullptr) return {};
  return {front->pixels.begin(), front->pixels.end()};
}

// Pixels of the front buffer inside `area` (the whole screen when empty)
// that differ from `before`, the cursor's aside.
int32_t changedSince(const std::vector<uint16_t>& before, PictureRect area = {}) {
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return -1;
  const DisplayLock lock(graphics);
  const PictureSurface* front = graphics->qvgsGetPrimarySurface();
  if (front == nullptr || front->pixels.size() != before.size()) return -1;
  if (area.right == 0) area = {0, 0, front->width, front->height};
  int32_t changed = 0;
  for (int32_t y = area.top; y < area.bottom; ++y) {
    for (int32_t x = area.left; x < area.right; ++x) {
      const size_t at = static_cast<size_t>(y) * static_cast<size_t>(front->width) + static_cast<size_t>(x);
      if (front->pixels[at] != before[at] && !underCursor(*graphics, x, y)) ++changed;
    }
  }
  return changed;
}

bool frontShows(const kit::BmpImage& picture, ScreenPoint corner, std::span<const ScreenPoint> probes) {
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return false;
  const DisplayLock lock(graphics);
  const PictureSurface* front = graphics->qvgsGetPrimarySurface();
  return front != nullptr && frontShowsPicture(*graphics, *front, picture, corner, probes);
}

// Whether the front buffer shows the colour at the point.
bool frontShowsColour(ScreenPoint at, uint32_t rgb) {
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return false;
  const DisplayLock lock(graphics);
  const PictureSurface* front = graphics->qvgsGetPrimarySurface();
  if (front == nullptr || underCursor(*graphics, at[0], at[1])) return false;
  return frontPixel(*front, at[0], at[1]) == packColour(graphics->qvgsIsRgb555(), static_cast<uint8_t>(rgb >> 16),
                                                        static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb));
}

bool commandRan(int16_t id) {
  for (const test::TestScreenCommand& command : test::testScreenLog().commands) {
    if (command.id == id) return true;
  }
  return false;
}

void injectLeftButton(ScreenPoint at, bool pressed) {
  EXPECT_TRUE(platform::injectButton(platform::PointerButton::left, pressed, 1, at[0], at[1]));
}

// As the user does it: onto the button, down and up.
void clickAt(ScreenPoint at) {
  EXPECT_TRUE(platform::injectPointerMove(at[0], at[1], 0));
  injectLeftButton(at, true);
  injectLeftButton(at, false);
}

void pressTheButton() { injectLeftButton(kYesButton, true); }
void pressAKey() { EXPECT_TRUE(platform::injectKey("Escape", true)); }

// Whether another copy of the program would get the single-instance lock:
// a lock of another open file conflicts with this process's own.
bool instanceLockFree() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime == nullptr) return false;
  const int descriptor = ::open((std::string(runtime) + "/TEVMutex.lock").c_str(), O_RDWR | O_CLOEXEC);
  if (descriptor < 0) return false;
  const bool free = ::flock(descriptor, LOCK_EX | LOCK_NB) == 0;
  ::close(descriptor);
  return free;
}

// Drives the test screen as a user would: hovers over a button, presses and
// releases it, types into the text entry, then opens the exit prompt with
// the exit button, answers "No", opens it again and answers "Yes", and
// presses once the exit picture shows, which should end the program. Each
// step waits for what the one before should have shown.
bool driveTheTestScreen(Watch& w) {
  PromptRun& run = w.prompt;
  const auto moveOn = [&](PromptStep next, const char* milestone) {
    run.reached.emplace_back(milestone);
    run.step = next;
    run.stepStart = w.ticks;
    run.stepClock.restart();
    return true;
  };
  const bool stillWaiting = run.stepClock.within(test::kPatientWait);
  const bool settled = w.ticks - run.stepStart >= kSettleTicks;
  switch (run.step) {
    case PromptStep::pointAtButton:
      EXPECT_TRUE(platform::injectPointerMove(kFirstButton[0], kFirstButton[1], 0));
      return moveOn(PromptStep::awaitHover, "screen shown");
    case PromptStep::awaitHover:
      if (!frontShowsColour(kFirstButtonProbe, test::kTestButtonLookRgb[1])) return stillWaiting;
      injectLeftButton(kFirstButton, true);
      return moveOn(PromptStep::awaitArmed, "hover shown");
    case PromptStep::awaitArmed:
      if (!frontShowsColour(kFirstButtonProbe, test::kTestButtonLookRgb[2])) return stillWaiting;
      injectLeftButton(kFirstButton, false);
      return moveOn(PromptStep::awaitCommand, "press shown");
    case PromptStep::awaitCommand:
      if (!commandRan(test::kTestFirstButtonId) || !frontShowsColour(kFirstButtonProbe, test::kTestButtonLookRgb[1])) {
        return stillWaiting;
      }
      run.entryBefore = frontBuffer();
      clickAt(kEntryField);
      return moveOn(PromptStep::awaitEntry, "command run");
    case PromptStep::awaitEntry:
      if (!isTextEntryActive()) return stillWaiting;
      EXPECT_TRUE(platform::injectText("Q"));
      return moveOn(PromptStep::awaitTyped, "entry begun");
    case PromptStep::awaitTyped:
      // The first key typed replaces the whole text.
      if (textEntryState().text != "Q") {
        if (!stillWaiting) ADD_FAILURE() << "the entry holds \"" << textEntryState().text << "\"";
        return stillWaiting;
      }
      // Ended as a screen's command ends it: the field is drawn once more,
      // without its caret, at the next event.
      endTextEntry();
      EXPECT_TRUE(platform::injectPointerMove(kTestScreenProbes[0][0], kTestScreenProbes[0][1], 0));
      return moveOn(PromptStep::awaitEntryEnd, "typed");
    case PromptStep::awaitEntryEnd:
      if (changedSince(run.entryBefore, kEntryBox) <= 0) return stillWaiting;
      // The pointer stands where it will open the prompt before the screen
      // is taken, so that its hover is in both pictures.
      EXPECT_TRUE(platform::injectPointerMove(kExitButton[0], kExitButton[1], 0));
      return moveOn(PromptStep::settle, "typing shown");
    case PromptStep::settle:
      // The screen stands still once two looks a few ticks apart agree.
      if (!settled) return true;
      if (run.before.empty() || changedSince(run.before) != 0) {
        run.before = frontBuffer();
        run.stepStart = w.ticks;
        run.stepClock.restart();
        return true;
      }
      clickAt(kExitButton);
      return moveOn(PromptStep::awaitPrompt, "exit clicked");
    case PromptStep::awaitPrompt:
      if (!frontShows(run.background, kPromptCorner, kPromptProbes)) return stillWaiting;
      clickAt(kNoButton);
      return moveOn(PromptStep::awaitClose, "prompt shown");
    case PromptStep::awaitClose:
      if (isPromptOpen()) return stillWaiting;
      EXPECT_TRUE(platform::injectPointerMove(kExitButton[0], kExitButton[1], 0));
      return moveOn(PromptStep::settleAgain, "prompt closed");
    case PromptStep::settleAgain: {
      // A field drawn singly repaints only its own rectangle, so the foot of
      // its edit fill may stay on the screen until the whole screen is
      // repainted, as it is when the prompt closes: its box is left out.
      const int32_t outsideEntryBox = changedSince(run.before) - changedSince(run.before, kEntryBox);
      if (!settled || outsideEntryBox != 0) {
        if (!stillWaiting) ADD_FAILURE() << outsideEntryBox << " pixels changed";
        return stillWaiting;
      }
      clickAt(kExitButton);
      return moveOn(PromptStep::awaitSecondPrompt, "screen as before");
    }
    case PromptStep::awaitSecondPrompt:
      if (!frontShows(run.background, kPromptCorner, kPromptProbes)) return stillWaiting;
      clickAt(kYesButton);
      return moveOn(PromptStep::awaitExitPicture, "prompt shown again");
    case PromptStep::awaitExitPicture:
      if (!frontShows(run.exitPicture, {0, 0}, kProbes)) return stillWaiting;
      run.lockFreeOnExitPicture = instanceLockFree();
      run.endAskedTick = w.ticks;
      w.endExitPicture();
      return moveOn(PromptStep::awaitEnd, "exit picture shown");
    case PromptStep::awaitEnd: return stillWaiting;  // the press should have ended the program
    case PromptStep::pointAtExit:
      EXPECT_TRUE(platform::injectPointerMove(kExitButton[0], kExitButton[1], 0));
      run.step = PromptStep::settle;
      return true;
  }
  return false;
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
    if (!w.shown && w.ticksSwitched != 0 && titleShown()) w.shown = true;
    if (w.shown ? w.script(w) : w.started.within(test::kPatientWait)) return;
    w.quitRequested = true;
    interfaceManager()->uiRequestQuit();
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
  // The way out leaves the exit prompt's state behind.
  ~ProgramWindowTest() override {
    installShellSound(nullptr);
    resetPromptState();
  }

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

// The test screen in the running program shows hover, press and typing; its
// exit button opens the exit prompt. "No" leaves the screen as it was;
// "Yes" shows the exit picture, and a press then ends the program, which
// leaves its message loop with 0.
TEST_F(ProgramWindowTest, TheTestScreenAnswersTheUserAndItsExitButtonEndsTheProgram) {
  root_.writeFile("build/game/TEV_window", "");
  test::resetTestScreen();
  // As a screen with fields does, so that a field whose entry ended is drawn
  // normally at the next event.
  test::testScreenLog().wantedStates[test::kTestTextEntryId] = 0;
  setScreenOpener(2, test::openTestScreen);
  watch().screen = TitleScreen{};
  watch().probes = kTestScreenProbes;
  watch().script = driveTheTestScreen;
  watch().prompt.background = kit::art::drawPromptBackground();
  watch().prompt.exitPicture = kit::art::drawExitPicture();
  watch().endExitPicture = pressTheButton;

  EXPECT_EQ(winMain("", "", watchTheTicks), 0);
  clearScreenOpeners();

  EXPECT_EQ(watch().prompt.reached,
            (std::vector<std::string>{"screen shown", "hover shown", "press shown", "command run", "entry begun",
                                      "typed", "typing shown", "exit clicked", "prompt shown", "prompt closed",
                                      "screen as before", "prompt shown again", "exit picture shown"}));
  EXPECT_FALSE(watch().quitRequested) << "the test had to close the program";
  EXPECT_EQ(watch().events, (std::vector<std::string>{"started", "window destroyed"}));
  EXPECT_TRUE(watch().prompt.lockFreeOnExitPicture) << "a new copy would be refused while the exit picture shows";
}

TEST_F(ProgramWindowTest, AKeyEndsTheExitPictureAsAPressDoes) {
  root_.writeFile("build/game/TEV_window", "");
  test::resetTestScreen();
  setScreenOpener(2, test::openTestScreen);
  watch().screen = TitleScreen{};
  watch().probes = kTestScreenProbes;
  watch().script = driveTheTestScreen;
  watch().prompt.step = PromptStep::pointAtExit;
  watch().prompt.background = kit::art::drawPromptBackground();
  watch().prompt.exitPicture = kit::art::drawExitPicture();
  watch().endExitPicture = pressAKey;

  EXPECT_EQ(winMain("", "", watchTheTicks), 0);
  clearScreenOpeners();

  EXPECT_EQ(watch().prompt.reached, (std::vector<std::string>{"exit clicked", "prompt shown", "prompt closed",
                                                              "screen as before", "prompt shown again",
                                                              "exit picture shown"}));
  EXPECT_FALSE(watch().quitRequested) << "the test had to close the program";
  // The picture would end by itself after ten seconds, 400 ticks.
  EXPECT_LT(watch().ticks - watch().prompt.endAskedTick, 40) << "the key did not end the exit picture";
}

}  // namespace
}  // namespace vostrel::program_window_test
