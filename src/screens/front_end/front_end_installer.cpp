#include "screens/front_end/front_end_installer.h"

#include "screens/front_end/screens_front_end.h"
#include "screens/game_start/game_start_screen.h"
#include "screens/options/options_screen.h"
#include "screens/title/title_screen.h"
#include "screens/turn_start/turn_start_screen.h"
#include "shell/screens/screen_switching.h"

namespace vostrel {

namespace {

constexpr int16_t kTitleVariant = 0;
constexpr int16_t kEmailTitleVariant = 1;

}  // namespace

void installFrontEndScreenOpeners() {
  static ScreensFrontEnd frontEndServices;
  static ScreensCreditsRoll creditsRoll;
  initStartScreenControls();
  setScreenOpener(kTitleScreen, [](int16_t) { openStartScreen(kTitleVariant); });
  setScreenOpener(kEmailTitleScreen, [](int16_t) { openStartScreen(kEmailTitleVariant); });
  setScreenOpener(kGameStartScreenId, openGameStartScreen);
  setScreenOpener(kTurnStartScreen, [](int16_t) { openButMainGame(); });
  setScreenOpener(kOptionsScreen, [](int16_t) { openOptionsScreen(kOptionsPage); });
  setScreenOpener(kCreditsScreen, [](int16_t) { openOptionsScreen(kCreditsPage); });
  installFrontEnd(&frontEndServices);
  installFrontEndScreens(&creditsRoll);
}

}  // namespace vostrel
