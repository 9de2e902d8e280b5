#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "session/connection/network_connection.h"
#include "ui/file_list/file_list.h"
#include "ui/file_list/file_list_state.h"

namespace vostrel {

// What the network lobby's list shows: a message line as its title and, as
// rows, the games the last enumeration found.
inline constexpr int16_t kNetMessageModeOnly = 0;
inline constexpr int16_t kNetMessageTitle = 1;

struct NetGameListState {
  int16_t mode = kNetMessageModeOnly;
  std::string title;
  std::vector<std::string> rows;
  std::vector<SessionListEntry> sessions;  // at most kFileListRows, in row order
};

NetGameListState& netGameList();

// Mode 0 only takes the mode. Mode 1 gives the list the text ("Net
// Messages" when none) as its title and no rows, unless the list is in mode
// 1 already.
void addNetMessageLine(const char* text, int16_t mode);

// A TCP/IP connection to the options' network address, "host[:port]".
NetworkConnection optionsNetworkConnection();

// Sets up a TCP/IP connection to the options' network address and lists
// the games heard of there so far, as "name (players/maximum)".
void pollNetGameList();

// The file list's title and rows for kind 2.
void loadNetGameRows(FileListState& state);

}  // namespace vostrel
