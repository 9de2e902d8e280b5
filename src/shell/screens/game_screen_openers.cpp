#include "shell/screens/game_screen_openers.h"

#include "game/info/unit_info_screen.h"
#include "game/screen/main_screen.h"
#include "shell/screens/screen_switching.h"

namespace vostrel {

namespace {

// The screens that open a person's turn: between turns at the start of play,
// and after the other side has handed the turn over.
constexpr int16_t kBetweenTurnsScreen = 103;
constexpr int16_t kTurnStartScreen = 121;
// Back to the map: its switch ends the phase, which opens the main screen.
constexpr int16_t kBackToMapScreen = 102;

}  // namespace

void installGameScreenOpeners() {
  setScreenOpener(kMainScreenId, [](int16_t) { openMainScreen(); });
  setScreenOpener(kUnitInfoScreenId, [](int16_t) { openUnitInfoScreen(); });
  // The turn-start screen with its briefing is not written yet: a person's
  // turn goes on to the map as that screen's "Continue With Turn" does.
  for (const int16_t screen : {kBetweenTurnsScreen, kTurnStartScreen}) {
    setScreenOpener(screen, [](int16_t) { requestScreen(kBackToMapScreen); });
  }
}

}  // namespace vostrel
