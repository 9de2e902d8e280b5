/*
 * Runs the closing picture as a small state machine meant to be called repeatedly until the
 * program quits. The first call draws the picture and notes the time; later calls compare the
 * clock with it, darken the picture near the end and then request the quit. Progress lives in the
 * prompt state, so no call waits.
 */
#include "shell/start_up/exit_splash.h"

#include "data/game_database.h"
#include "data/working_folder.h"
#include "gfx/system/display_layout.h"
#include "gfx/system/ready_graphics.h"
#include "platform/clock/millisecond_clock.h"
#include "shell/prompts/prompt.h"
#include "shell/prompts/prompt_layout.h"
#include "shell/start_up/start_up.h"
#include "ui/interface/interface_manager.h"
#include "ui/services/map_screen_services.h"
#include "ui/interface/ui_colours.h"

namespace vostrel {

namespace {

constexpr const char* kSplashArchive = "\\StandardSplash.qvr";
constexpr int32_t kSplashWidth = 1024;
constexpr int32_t kSplashHeight = 768;
constexpr int32_t kLargeScreenWidth = 1280;
constexpr int32_t kLargeScreenHeight = 1024;
constexpr int32_t kLastSecondShown = 10;
constexpr int32_t kLastUndarkenedSecond = 8;
constexpr uint16_t kFillBlend = 1;

void quitProgram() {
  if (InterfaceManager* manager = interfaceManager()) manager->uiRequestQuit();
}

// Puts the exit picture over the whole work picture; false when it cannot be loaded.
bool drawSplashPicture() {
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return false;
  {
    // The lock lasts only for this block and is released before the repaint is requested.
    const DisplayLock lock(graphics);
    if (!graphics->qvgsEnsurePicture(kExitSplashPicture)) return false;
    // The picture is 1024 x 768, so the larger layout stretches it to fill the screen; the other
    // copies it at its own size.
    if (displayLayout == kDisplayLayout1280x1024) {
      graphics->qvgsStretchBlit(kExitSplashPicture, 0, 0, kSplashWidth, kSplashHeight, kScreenWorkPicture, 0, 0,
                                kLargeScreenWidth, kLargeScreenHeight);
    } else {
      graphics->qvgsBlit(kExitSplashPicture, 0, 0, kSplashWidth, kSplashHeight, kScreenWorkPicture, 0, 0);
    }
  }
  graphics->qvgsInvalidateScreen(0);
  return true;
}

// Lays 3/8 black over the whole work picture.
void darkenWorkPicture() {
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return;
  int32_t width = 0;
  int32_t height = 0;
  {
    const DisplayLock lock(graphics);
    // The size is asked of the picture itself, so the fill covers it in either layout.
    if (!graphics->qvgsGetPictureDims(kScreenWorkPicture, width, height)) return;
    graphics->qvgsFillRect(kScreenWorkPicture, uiColours().colourBlack.packed, 0, 0, width, height, kFillBlend);
  }
  graphics->qvgsInvalidateScreen(0);
}

}  // namespace

void runExitSplash(bool quitNow) {
  PromptState& state = promptState();
  mapScreen().suspendSidePanelPointer();
  if (quitNow) {
    quitProgram();
    return;
  }
  // Set before the picture is tried, so loading and drawing are attempted once only.
  if (state.splashShown == 0) {
    state.splashShown = 1;
    // Without the picture there is nothing to wait for.
    if (!fileExists(kSplashArchive, folders().programFolder.c_str()) || !drawSplashPicture()) {
      quitProgram();
      return;
    }
    state.splashStart = platform::currentMilliseconds();
    state.splashSecond = 0;
    // Nothing is written from here to the end: a new copy may start meanwhile.
    releasePreviousInstanceLock();
  }
  // Whole seconds, rounded down: 8999 ms counts as 8 and leaves the picture as it is, 9000 ms
  // starts the darkening, and 11000 ms is the first to quit.
  const auto seconds = static_cast<int32_t>((platform::currentMilliseconds() - state.splashStart) / 1000);
  if (seconds > kLastSecondShown) {
    quitProgram();
    return;
  }
  // Remembering the second limits darkening to one layer for each second, however often this is
  // called. The layers add up: second 9 leaves 5/8 of the brightness, second 10 leaves 25/64.
  if (seconds > kLastUndarkenedSecond && seconds != state.splashSecond) {
    state.splashSecond = seconds;
    darkenWorkPicture();
  }
}

}  // namespace vostrel
