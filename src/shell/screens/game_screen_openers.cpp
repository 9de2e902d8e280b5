#include "shell/screens/game_screen_openers.h"

#include "game/info/unit_info_screen.h"
#include "game/screen/main_screen.h"
#include "shell/screens/screen_switching.h"

namespace vostrel {

namespace {

// The screen that opens a person's turn after the other side has handed the
// turn over.
constexpr int16_t kHandedOverTurnScreen = 121;
// Back to the map: its switch ends the phase, which opens the main screen.
constexpr int16_t kBackToMapScreen = 102;

}  // namespace

void installGameScreenOpeners() {
  setScreenOpener(kMainScreenId, [](int16_t) { openMainScreen(); });
  setScreenOpener(kUnitInfoScreenId, [](int16_t) { openUnitInfoScreen(); });
  // The hand-over screen is not written yet: the turn goes on to the map as
  // that screen's "Continue With Turn" does.
  setScreenOpener(kHandedOverTurnScreen, [](int16_t) { requestScreen(kBackToMapScreen); });
}

}  // namespace vostrel
