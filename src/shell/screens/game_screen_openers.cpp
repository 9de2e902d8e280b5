/*
 * Registers the openers of the main and unit info screens as lambdas that ignore the number passed
 * to them.
 */
#include "shell/screens/game_screen_openers.h"

#include "game/info/unit_info_screen.h"
#include "game/screen/main_screen.h"
#include "shell/screens/screen_switching.h"

namespace vostrel {

void installGameScreenOpeners() {
  setScreenOpener(kMainScreenId, [](int16_t) { openMainScreen(); });
  setScreenOpener(kUnitInfoScreenId, [](int16_t) { openUnitInfoScreen(); });
}

}  // namespace vostrel
