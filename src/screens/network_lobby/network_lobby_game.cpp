#include <array>
#include <cstdio>
#include <cstring>
#include <string>

#include "data/game_database.h"
#include "rules/screen_services.h"
#include "screens/network_lobby/network_lobby_screen.h"
#include "session/network_message.h"
#include "session/network_session.h"
#include "session/road/system_bodies.h"
#include "shell/options/options_file.h"
#include "shell/prompts/prompt.h"
#include "ui/file_list/net_game_list.h"

namespace vostrel {

namespace {

constexpr int32_t kLobbyGamePlayers = 2;
constexpr int32_t kLobbyMessageBodyBytes = 2;
// The game's own screen, which opens nothing yet.
constexpr int16_t kNetworkGameScreen = 100;

void sendLobbyMessage(int16_t type) {
  const std::array<uint8_t, kLobbyMessageBodyBytes> body{};
  sendNetworkMessage(kAllPlayers, type, body.data(), kLobbyMessageBodyBytes, handleLobbyMessage, false, false, true);
}

std::string playerNameInSlot(int32_t slot) {
  if (slot < 0 || slot >= kNetworkPlayerSlots) return {};
  const auto& name = networkSession().players[static_cast<size_t>(slot)].name;
  return {name.data(), strnlen(name.data(), name.size())};
}

void showPlayerJoined(const NetworkMessageHeader& header) {
  NetworkLobbyState& state = networkLobbyState();
  state.joined = 1;
  refreshNetworkGameButtons();
  const bool hosting = state.info.host != 0;
  const std::string name = playerNameInSlot(hosting ? header.senderSlot : networkSession().hostSlot);
  char text[96];
  std::snprintf(text, sizeof text, hosting ? "%s has joined the game" : "Joined %s", name.c_str());
  addNetMessageLine(text, kNetMessageTitle);
}

// What a join that failed tells the player, by the join's result.
const char* joinFailureText(int32_t result) {
  switch (result) {
    case 19: return "The game is no longer there";
    case 20: return "The host did not answer, or takes no more players";
    default: return "This player could not be made in the game";
  }
}

// Sent once this player is seated: its slot names it to the host, and the
// host's table, which comes before the seat, names the host to it.
void announceJoinOnceSeated() {
  NetworkLobbyState& state = networkLobbyState();
  if (state.joinToAnnounce == 0 || getLocalPlayerSlot() < 0) return;
  state.joinToAnnounce = 0;
  sendLobbyMessage(kLobbyJoinedMessage);
}

// What ends this player's part in the game, said on screen: the session
// has left the game before the handler hears of it.
const char* leavingText(int16_t type) {
  switch (type) {
    case kRefusedType: return "The game takes no more players";
    case kDismissedType: return "The host dismissed this player";
    case kLeaveType: return "The host no longer has this player in the game";
    default: return nullptr;
  }
}

void showGameLeft(const char* why) {
  NetworkLobbyState& state = networkLobbyState();
  state.joined = 0;
  state.joinToAnnounce = 0;
  refreshNetworkGameButtons();
  showMessagePrompt("Left the Game", why);
}

// No newcomer may join a game in play.
void beginNetworkGame() {
  closeSessionToNewPlayers();
  screenServices().requestScreen(kNetworkGameScreen);
  writeOptions();
}

}  // namespace

void createNetworkGame() {
  pollNetworkSession(handleLobbyMessage);
  initNetworkConnection(optionsNetworkConnection(), false);
  NetworkLobbyState& state = networkLobbyState();
  state.info.host = 1;
  const GameSettings& settings = gameSettings();
  if (!networkSession().connectionReady) {
    showMessagePrompt("Cannot Create the Game", "The network address \"" + settings.networkAddress +
                                                    "\" cannot be read");
    return;
  }
  setLocalPlayerName(settings.networkPlayerName);
  // A port another program holds: the player may choose another address
  // and try again, so this player does not count as hosting.
  if (hostNetworkSession(settings.networkGameName, kLobbyGamePlayers, handleLobbyMessage) != 0) {
    showMessagePrompt("Cannot Create the Game", "No game can be hosted at " + settings.networkAddress);
    return;
  }
  state.hosting = 1;
  refreshNetworkGameButtons();
}

void joinNetworkGame() {
  NetworkLobbyState& state = networkLobbyState();
  const GameSettings& settings = gameSettings();
  const std::vector<SessionListEntry>& found = netGameList().sessions;
  const int16_t row = settings.netGameSelectedRow;
  // A row past the games found names no game, and the join finds none.
  state.info.instanceGuid = row >= 0 && static_cast<size_t>(row) < found.size()
                                ? found[static_cast<size_t>(row)].instanceGuid
                                : NetworkGuid{};
  state.info.host = 0;
  setLocalPlayerName(settings.networkPlayerName);
  const int32_t result = joinNetworkSession(state.info.instanceGuid);
  if (result != -1) {
    showMessagePrompt("Cannot Join the Game", joinFailureText(result));
    return;
  }
  state.joinToAnnounce = 1;
  pollNetworkLobby();
}

void startNetworkGame() {
  pollNetworkSession(handleLobbyMessage);
  sendLobbyMessage(kLobbyStartMessage);
}

void pollNetworkLobby() {
  pollNetworkSession(handleLobbyMessage);
  announceJoinOnceSeated();
}

int16_t handleLobbyMessage(std::span<const uint8_t> message) {
  const std::optional<NetworkMessageHeader> header = readNetworkMessageHeader(message);
  if (!header) return 0;
  if (header->type == kLobbyJoinedMessage) showPlayerJoined(*header);
  if (header->type == kLobbyStartMessage) beginNetworkGame();
  if (const char* why = leavingText(header->type)) showGameLeft(why);
  return 0;
}

}  // namespace vostrel
