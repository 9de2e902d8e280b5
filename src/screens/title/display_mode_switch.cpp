/*
 * Changes the running program from one screen layout to the other without a restart. The switch
 * pauses presentation, blackens the old screen, records the new layout and resizes the display,
 * then remakes the pictures that depend on the screen size and rebuilds the interface manager from
 * its definition. The graphics steps run under one display lock. The result says whether the mode
 * changed, not whether each step worked; a lost interface definition ends the program instead of
 * returning.
 */
#include "screens/title/display_mode_switch.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "data/game_database.h"
#include "gfx/archives/archive_set.h"
#include "gfx/system/display_layout.h"
#include "gfx/system/ready_graphics.h"
#include "shell/screens/screen_switching.h"
#include "shell/shell_state.h"
#include "shell/start_up/start_up.h"
#include "shell/start_up/start_up_failure.h"
#include "ui/interface/interface_error_text.h"
#include "ui/interface/interface_manager.h"

namespace vostrel {

namespace {

// The map surface holds the map window's hexes with a hex around them.
constexpr int32_t kSwitchSmallMapSurfaceSide = 880;
constexpr int32_t kSwitchLargeMapSurfaceSide = 1120;
constexpr int32_t kSwitchMapSurfacePicture = 18;
constexpr int32_t kSwitchInterfaceStep = 17;
constexpr const char* kSwitchInterfaceFile = "TEVI_Editor.qvi";

struct SwitchScreenSize {
  int32_t width;
  int32_t height;
  int32_t mapSurfaceSide;
};

// A mode other than kDisplayLayout1280x1024 gets the 1024 x 768 sizes, so an unknown value still
// yields a usable set.
SwitchScreenSize switchScreenSize(int32_t mode) {
  return mode == kDisplayLayout1280x1024 ? SwitchScreenSize{1280, 1024, kSwitchLargeMapSurfaceSide}
                                         : SwitchScreenSize{1024, 768, kSwitchSmallMapSurfaceSide};
}

void fillSwitchBackgroundBlack(GraphicsSystem& graphics) {
  graphics.qvgsFillRectRgb(kScreenBackgroundPicture, 0, 0, graphics.qvgsGetScreenWidth(),
                           graphics.qvgsGetScreenHeight(), 0, 0, 0);
}

// The old pictures go first because their sizes belong to the former layout. The work picture and
// map surface come back blank at the new size; the background goes through qvgsEnsurePicture and
// is then blackened.
void remakeSwitchScreenPictures(GraphicsSystem& graphics, const SwitchScreenSize& size) {
  graphics.qvgsUnloadPicture(kScreenWorkPicture);
  graphics.qvgsUnloadPicture(kScreenBackgroundPicture);
  graphics.qvgsUnloadPicture(kSwitchMapSurfacePicture);
  graphics.qvgsCreateBlankPicture(kScreenWorkPicture, size.width, size.height);
  graphics.qvgsCreateBlankPicture(kSwitchMapSurfacePicture, size.mapSurfaceSide, size.mapSurfaceSide);
  graphics.qvgsEnsurePicture(kScreenBackgroundPicture);
  fillSwitchBackgroundBlack(graphics);
}

// Without its interface definition the program has no input: it says why,
// as a failed start-up does, and ends.
[[noreturn]] void endForLostInterface(int32_t code) {
  reportStartUpFailure({kSwitchInterfaceStep, "cannot load the interface definition", kSwitchInterfaceFile,
                        folders().programFolder, code, std::string(interfaceErrorMeaning(code))});
  // _Exit runs no destructors or exit handlers and need not flush streams, so pending output is
  // written out first.
  std::fflush(nullptr);
  std::_Exit(1);
}

// The switch runs inside the manager's own input callback (a screen opened
// by a click), so the manager is rebuilt in place: deleting it would leave
// the callback's caller running on freed memory.
void remakeInterfaceManager() {
  std::unique_ptr<InterfaceManager>& manager = appState().interfaceManager;
  // The shared pointer stays null during the rebuild and is set again only once the definition has
  // loaded.
  setInterfaceManager(nullptr);
  if (manager == nullptr) {
    manager = std::make_unique<InterfaceManager>();
  } else {
    manager->uiShutdown();
    manager->uiConstruct();
  }
  if (!loadInterfaceDefinition()) endForLostInterface(manager->lastError);
  setInterfaceManager(manager.get());
  manager->uiSetIdleCallback(emptyIdleCallback);
}

}  // namespace

int16_t switchDisplayMode(int32_t mode, bool reopen) {
  if (mode == displayLayout) return 0;
  GraphicsSystem* graphics = readyGraphicsSystem();
  // With no graphics system there is nothing to rebuild: only the mode is recorded, and `reopen`
  // has no effect.
  if (graphics == nullptr) {
    displayLayout = mode;
    return 1;
  }
  graphics->qvgsPausePresentation(true);
  const DisplayLock lock(graphics);
  fillSwitchBackgroundBlack(*graphics);
  displayLayout = mode;
  const SwitchScreenSize size = switchScreenSize(mode);
  graphics->qvgsChangeResolution(size.width, size.height);
  if (mode == kDisplayLayout1024x768) {
    if (PictureArchiveSet* archives = graphics->qvgsGetArchiveSet()) archives->restoreArchiveGameFolder();
  }
  remakeSwitchScreenPictures(*graphics, size);
  remakeInterfaceManager();
  graphics->qvgsPausePresentation(false);
  if (reopen) installMainInput(1);
  return 1;
}

}  // namespace vostrel
