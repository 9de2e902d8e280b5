/*
 * Registers an opener with the screen switch for each front-end screen number, then hands over the
 * service objects through which the rules and the shell reach those screens. Openers that take the
 * screen number are registered directly; the others are wrapped in lambdas that drop it or put a
 * fixed page or variant in its place. No screen is opened here, so all of it has to run before the
 * first switch to one of these numbers.
 */
#include "screens/front_end/front_end_installer.h"

#include "screens/front_end/screens_front_end.h"
#include "screens/bid_answer/bid_answer_screen.h"
#include "screens/bid_system/bid_system_screen.h"
#include "screens/data_pages/data_pages_screen.h"
#include "screens/data_pages/data_pages_state.h"
#include "screens/email_games/email_session.h"
#include "screens/email_games/screen_email_games.h"
#include "screens/email_list/email_list_screen.h"
#include "screens/game_flow/game_flow_screen.h"
#include "screens/game_start/game_start_screen.h"
#include "screens/new_battle/create_battle_screen.h"
#include "screens/options/options_screen.h"
#include "screens/player_details/player_details_controls.h"
#include "screens/player_details/player_details_screen.h"
#include "screens/profile_editor/profile_editor_controls.h"
#include "screens/profile_editor/profile_editor_screen.h"
#include "screens/reinforcements/reinforcement_screen.h"
#include "screens/scenario_check/scenario_check_screen.h"
#include "screens/title/title_screen.h"
#include "screens/tournament/tournament_controls.h"
#include "screens/tournament/tournament_screen.h"
#include "screens/turn_info/turn_info_screen.h"
#include "screens/turn_start/turn_start_screen.h"
#include "screens/turn_status/turn_status_screen.h"
#include "screens/victory/victory_conditions_screen.h"
#include "shell/screens/screen_switching.h"

namespace vostrel {

namespace {

// Both title screens go through openStartScreen; this argument is what tells them apart.
constexpr int16_t kTitleVariant = 0;
constexpr int16_t kEmailTitleVariant = 1;
// The screens the game-flow opener builds, each with its kind.
constexpr int16_t kGameFlowScreens[] = {110, 111, 114, 115, 120, 121, 122, 123, 124, 130};
// The reinforcements screen, from the map (136, 138) and from the editor (137).
constexpr int16_t kReinforcementScreens[] = {136, 137, 138};

}  // namespace

void installFrontEndScreenOpeners() {
  // Static because the addresses are given away at the end of this function and must stay good
  // after it returns. A second call would hand over the same two objects again.
  static ScreensFrontEnd frontEndServices;
  static ScreensOverTheMap overTheMap;
  initStartScreenControls();
  setScreenOpener(kTitleScreen, [](int16_t) { openStartScreen(kTitleVariant); });
  setScreenOpener(kEmailTitleScreen, [](int16_t) { openStartScreen(kEmailTitleVariant); });
  setScreenOpener(kGameStartScreenId, openGameStartScreen);
  setScreenOpener(kTurnStartScreen, [](int16_t) { openButMainGame(); });
  // Options and credits share one opener, so each number is bound to its page here.
  setScreenOpener(kOptionsScreen, [](int16_t) { openOptionsScreen(kOptionsPage); });
  setScreenOpener(kCreditsScreen, [](int16_t) { openOptionsScreen(kCreditsPage); });
  // The opener receives the number it was called for and works out the kind from it. A number
  // added to kGameFlowScreens therefore also needs a kind on the opener's side.
  for (const int16_t screen : kGameFlowScreens) setScreenOpener(screen, openGameFlowScreenFor);
  setScreenOpener(kScenarioCheckScreenId, [](int16_t) { openScenarioCheckScreen(); });
  setScreenOpener(kVictoryConditionsScreen, [](int16_t) { openVictoryConditionsScreen(); });
  setScreenOpener(kCreateBattleScreen, [](int16_t) { openCreateBattleScreen(); });
  for (const int16_t screen : {kTurnStatusScreen, kTurnStatusReturnScreen}) {
    setScreenOpener(screen, openTurnStatusScreenNumber);
  }
  setScreenOpener(kTurnInformationScreen, [](int16_t) { openTurnInformationScreen(); });
  setScreenOpener(kDataPagesScreen, openDataPagesScreen);
  setScreenOpener(kEmailListScreen, openEmailGameListScreen);
  setScreenOpener(kPlayerDetailsScreen, openPlayerDetailsScreen);
  setScreenOpener(kProfileEditorScreen, openProfileEditor);
  setScreenOpener(kBidSystemScreenId, openBidSystemScreen);
  setScreenOpener(kBidAnswerScreenId, openBidAnswerScreen);
  setScreenOpener(kTournamentScreen, openTournamentScreen);
  for (const int16_t screen : kReinforcementScreens) setScreenOpener(screen, openReinforcementsScreenNumber);
  // The first and last calls pass the static objects above; the two between pass objects that
  // belong to the e-mail screens, of which only the address is taken here.
  installFrontEnd(&frontEndServices);
  installEmailGames(&screenEmailGames());
  installSessionServices(&emailSession());
  installFrontEndScreens(&overTheMap);
}

}  // namespace vostrel
