/*
 * Holds the network lobby's games and title and hands them to the file-list panel. Polling or a
 * new title line changes the shared list and then refreshes the panel, whose rows are loaded from
 * it when no entries are cached. Sessions and row texts are filled and cleared together, so one
 * index fits both.
 */
#include "ui/file_list/net_game_list.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "data/game_database.h"

namespace vostrel {

namespace {

constexpr const char* kNetMessagesTitle = "Net Messages";

std::string sessionRowText(const SessionListEntry& session) {
  // The 32 extra bytes cover the brackets, space, slash, two numbers of up to 11 characters and
  // the ending zero, 27 in all.
  char text[kPeerNameBytes + 32];
  std::snprintf(text, sizeof text, "%s (%d/%d)",
                std::string(session.name.data(), strnlen(session.name.data(), session.name.size())).c_str(),
                session.currentPlayers, session.maximumPlayers);
  return text;
}

void showNetGameList() {
  // The panel is shared, so a folder or game list on show is left alone.
  if (fileListState().kind == kFileListNetwork) refreshFileList();
}

}  // namespace

NetworkConnection optionsNetworkConnection() {
  const std::string& address = gameSettings().networkAddress;
  NetworkConnection connection;
  connection.kind = kTcpIpConnection;
  // A longer address is cut so that the last byte of the buffer is not overwritten.
  const size_t length = std::min(address.size(), connection.address.size() - 1);
  std::copy_n(address.begin(), length, connection.address.begin());
  connection.addressLength = static_cast<int32_t>(length);
  return connection;
}

NetGameListState& netGameList() {
  static NetGameListState list;
  return list;
}

void addNetMessageLine(const char* text, int16_t mode) {
  NetGameListState& list = netGameList();
  if (mode == kNetMessageTitle) {
    // A second title in a row is ignored, text included; a call with another mode must come
    // between.
    if (list.mode == kNetMessageTitle) return;
    list.title = text != nullptr ? text : kNetMessagesTitle;
    list.rows.clear();
    list.sessions.clear();
  }
  list.mode = mode;
  if (mode == kNetMessageTitle) showNetGameList();
}

void pollNetGameList() {
  initNetworkConnection(optionsNetworkConnection(), false);
  NetGameListState& list = netGameList();
  list.sessions.clear();
  list.rows.clear();
  enumerateNetworkSessions([&list](const SessionListEntry& session) {
    // Games beyond the panel's rows are dropped from both vectors alike.
    if (list.sessions.size() >= static_cast<size_t>(kFileListRows)) return;
    list.sessions.push_back(session);
    list.rows.push_back(sessionRowText(session));
  });
  showNetGameList();
}

void loadNetGameRows(FileListState& state) {
  const NetGameListState& list = netGameList();
  state.title = list.title;
  if (state.entries.empty()) {
    // The name is enough, as the network order ignores type and time.
    for (const std::string& row : list.rows) state.entries.push_back({.name = row});
  }
  state.total = placeFileListRows(state);
  state.visible = std::min(state.total, kFileListRows);
}

}  // namespace vostrel
