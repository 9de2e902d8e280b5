/*
 * Lays out the lobby's controls, opens them as a screen and turns presses into calls that host,
 * join or start a game. Those calls record their outcome in the one NetworkLobbyState, and
 * refreshNetworkGameButtons then works out from it which buttons are enabled. The states are
 * written into the control table, from where keepLobbyControlStates answers for them. Polling
 * reaches the lobby through a service object installed as the screen opens.
 */
#include "screens/network_lobby/network_lobby_screen.h"

#include <array>

#include "data/game_database.h"
#include "rules/screen_services.h"
#include "shell/screens/screen_switching.h"
#include "ui/control_table/control_layout.h"
#include "ui/control_table/screen_buttons.h"
#include "ui/file_list/net_game_list.h"
#include "ui/screen/editor_pictures.h"
#include "ui/screen/screen_controls/control_state_ops.h"
#include "ui/screen/screen_dispatch.h"
#include "ui/screen/screen_state.h"
#include "ui/services/network_lobby_services.h"

namespace vostrel {

namespace {

constexpr const char* kLobbyButtonsEntry = "ButtonsStart.bmp";
constexpr int16_t kLobbyClearScreen = 1;

char lobbyCreateCaption[] = "Create Game";
char lobbyJoinCaption[] = "Join Game";
char lobbyStartCaption[] = "Start Network Game";
char lobbyGetGamesCaption[] = "Get Games";
char lobbyLoadCaption[] = "Load Saved Game";
char lobbyReturnCaption[] = "Return to Start";

// The table is not constant, because button states are written into it while the lobby runs. The
// empty record marks its end and has to stay last.
ControlRecord lobbyTable[] = {
    rightColumnButton(kLobbyCreateGame, 193, lobbyCreateCaption),
    rightColumnButton(kLobbyJoinGame, 239, lobbyJoinCaption),
    rightColumnButton(kLobbyStartGame, 285, lobbyStartCaption),
    rightColumnButton(kLobbyGetGames, 377, lobbyGetGamesCaption),
    rightColumnButton(kLobbyLoadSavedGame, 423, lobbyLoadCaption),
    rightColumnButton(kLobbyReturnToStart, 675, lobbyReturnCaption),
    {.kind = kControlFileList, .id = kFileListNetwork, .x = 61, .y = 360, .w = 430, .h = 367},
    titleBarButton(kMinimiseControlId, 981, 61),
    titleBarButton(kExitControlId, 1001, 1),
    ControlRecord{},
};

class LobbyPolling : public NetworkLobbyServices {
public:
  // The qualified name is needed: without it the method would call itself without end.
  void pollNetworkLobby() override { vostrel::pollNetworkLobby(); }
  bool isGettingGames() const override { return networkLobbyState().gettingGames != 0; }
};

void drawNothing() {}

// The lobby sets its buttons' states as its games come and go; answering
// them here is what has a changed button drawn, and only a button drawn
// enabled can be pressed.
int16_t keepLobbyControlStates(int16_t id) {
  // The range 191 to 197 also takes in Return to Start (194), whose state nothing here sets.
  // Controls outside it, such as the file list and the title bar buttons, get no wish.
  if (id < kLobbyCreateGame || id > kLobbyLoadSavedGame) return kNoStateWish;
  const ControlRecord* control = findScreenControl(id);
  return control != nullptr ? control->requestedState : kNoStateWish;
}

int16_t disabledWhen(bool disabled) { return disabled ? kControlStateDisabled : kControlStateNormal; }

void setLobbyButton(int16_t id, bool disabled) {
  setTableControlState(lobbyTable, id, disabledWhen(disabled));
  markControlDirty(id);
}

}  // namespace

NetworkLobbyState& networkLobbyState() {
  static NetworkLobbyState state;
  return state;
}

ControlRecord* networkLobbyControls() { return lobbyTable; }

void openNetworkGameScreen() {
  // Comes first, so that a failed load leaves the lobby's state, the active word and the installed
  // service untouched.
  if (!loadEditorPicture(kEditorButtonsPicture, kLobbyButtonsEntry)) return;
  networkLobbyState() = NetworkLobbyState{};
  GameSettings& settings = gameSettings();
  settings.lobbyActive = 1;
  // Static because the service is handed over by address and is used after this function has
  // returned.
  static LobbyPolling polling;
  installNetworkLobby(&polling);
  // With its words cleared, Join Game and Start Network Game are disabled,
  // and a lobby opened again starts as it first did.
  refreshNetworkGameButtons();
  // refreshNetworkGameButtons does not touch this button, so it is disabled once here and stays so
  // through later refreshes.
  setTableControlState(lobbyTable, kLobbyLoadSavedGame, kControlStateDisabled);
  addNetMessageLine(nullptr, kNetMessageModeOnly);
  openScreen(lobbyTable, kEditorButtonsPicture, drawNothing, handleNetworkGameCommand, keepLobbyControlStates,
             kLobbyClearScreen);
}

int16_t handleNetworkGameCommand(int16_t id, int16_t /*modifier*/) {
  NetworkLobbyState& state = networkLobbyState();
  switch (id) {
    case kLobbyCreateGame: createNetworkGame(); return kAnswerHandled;
    case kLobbyJoinGame:
      state.gettingGames = 0;
      joinNetworkGame();
      return kAnswerHandled;
    case kLobbyStartGame: startNetworkGame(); return kAnswerHandled;
    case kLobbyGetGames:
      // Besides disabling Get Games through the refresh, this word is what isGettingGames reports
      // through the installed service.
      state.gettingGames = 1;
      refreshNetworkGameButtons();
      return kAnswerHandled;
    case kLobbyLoadSavedGame: return kAnswerHandled;
    case kLobbyReturnToStart:
      gameSettings().lobbyActive = 0;
      screenServices().requestScreen(kTitleScreen);
      return kAnswerScreenClosed;
    // Ids not handled above, the title bar buttons among them, are left to the screen framework.
    default: return kAnswerFrameworkAction;
  }
}

// In a fresh lobby Create Game and Get Games are enabled. Hosting alone disables Get Games and
// Join Game, while Start Network Game still waits. Once someone has joined, it is the only one of
// the four enabled. Call this after changing any of the words it reads, or the buttons keep their
// old states.
void refreshNetworkGameButtons() {
  const NetworkLobbyState& state = networkLobbyState();
  const bool busy = state.hosting != 0 || state.joined != 0;
  setLobbyButton(kLobbyGetGames, state.gettingGames != 0 || busy);
  setLobbyButton(kLobbyJoinGame, state.gameSelected == 0 || busy);
  setLobbyButton(kLobbyCreateGame, state.joined != 0);
  setLobbyButton(kLobbyStartGame, state.joined == 0);
}

}  // namespace vostrel
