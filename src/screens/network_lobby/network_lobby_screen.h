#pragma once

#include <cstdint>
#include <span>

#include "session/connection/network_connection.h"
#include "ui/control_table/control_record.h"

namespace vostrel {

// The network lobby: a player hosts a two-player TCP/IP game, or lists the
// games found at the options' network address and joins one, and either
// starts the game once both are in. No screen number leads here.

inline constexpr int16_t kLobbyCreateGame = 191;
inline constexpr int16_t kLobbyJoinGame = 192;
inline constexpr int16_t kLobbyGetGames = 193;
inline constexpr int16_t kLobbyReturnToStart = 194;
inline constexpr int16_t kLobbyStartGame = 195;
inline constexpr int16_t kLobbyLoadSavedGame = 197;

// The lobby's messages: a player joined, the game starts.
inline constexpr int16_t kLobbyJoinedMessage = 201;
inline constexpr int16_t kLobbyStartMessage = 202;

// Cleared as the lobby opens (its active word is a GameSettings word).
struct NetworkLobbyState {
  int16_t gettingGames = 0;
  int16_t hosting = 0;
  int16_t joined = 0;  // someone joined this player's game, or this player joined one
  int16_t gameSelected = 0;
  // This player joined and has still to tell the others: it does so once
  // the host has seated it, as until then it knows neither its own slot nor
  // the host's name.
  int16_t joinToAnnounce = 0;
  NetworkGameInfo info;
};

NetworkLobbyState& networkLobbyState();
ControlRecord* networkLobbyControls();

void openNetworkGameScreen();
int16_t handleNetworkGameCommand(int16_t id, int16_t modifier);
void refreshNetworkGameButtons();
// Polls the session and, once this player is seated, tells the others it
// joined.
void pollNetworkLobby();

void createNetworkGame();
// Joins the game in the selected row of the list of games found.
void joinNetworkGame();
void startNetworkGame();
int16_t handleLobbyMessage(std::span<const uint8_t> message);

}  // namespace vostrel
