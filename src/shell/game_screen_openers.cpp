/*
 * Registers the opener for the main screen, which ignores its int16_t argument.
 */
#include "shell/game_screen_openers.h"

#include "game/screen/main_screen.h"
#include "shell/screen_switching.h"

namespace vostrel {

void installGameScreenOpeners() {
  setScreenOpener(kMainScreenId, [](int16_t) { openMainScreen(); });
}

}  // namespace vostrel
