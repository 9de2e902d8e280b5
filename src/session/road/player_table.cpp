/*
 * Keeps the session's player table packed, with the seats in use at slots 0 to playerCount - 1.
 * Removing a player therefore renumbers those after it, and removeNetworkPlayer then corrects
 * localSlot and hostSlot, which are indices into the table. When the host is the one removed, it
 * also picks the next host. The two lookups return -1 on failure and leave a code in lastError.
 */
#include "session/road/player_table.h"

#include <string_view>

#include "session/road/player_name.h"

namespace vostrel {

void removePlayerTableEntry(NetworkSession& session, int32_t slot) {
  for (int32_t later = slot; later + 1 < session.playerCount; ++later)
    session.players[static_cast<size_t>(later)] = session.players[static_cast<size_t>(later) + 1];
  // Needs the old count, so the decrement comes after it.
  session.players[static_cast<size_t>(session.playerCount) - 1] = NetworkPlayerEntry{};
  --session.playerCount;
}

PeerId getPlayerIdAtSlot(int32_t slot) {
  NetworkSession& session = networkSession();
  if (slot < 0 || slot >= session.playerCount) {
    session.lastError = 9;
    return -1;
  }
  return session.players[static_cast<size_t>(slot)].playerId;
}

int32_t findPlayerSlot(PeerId id) {
  NetworkSession& session = networkSession();
  for (int32_t slot = 0; slot < session.playerCount; ++slot)
    if (session.players[static_cast<size_t>(slot)].playerId == id) return slot;
  session.lastError = 8;
  return -1;
}

void becomeSessionHost() { networkSession().host = true; }

void removeNetworkPlayer(PeerId id) {
  NetworkSession& session = networkSession();
  // Searched here, not through findPlayerSlot, so an unknown id leaves lastError alone.
  int32_t removed = -1;
  for (int32_t slot = 0; slot < session.playerCount && removed < 0; ++slot)
    if (session.players[static_cast<size_t>(slot)].playerId == id) removed = slot;
  if (removed < 0) return;

  removePlayerTableEntry(session, removed);
  if (session.localSlot >= removed) --session.localSlot;

  if (id == session.hostPlayerId) {
    // Every peer elects the same successor without a word exchanged: the
    // smallest id, its bits read unsigned as the transport numbers them.
    int32_t successor = -1;
    // The entries have already moved down, so the successor's slot needs no further shift.
    for (int32_t slot = 0; slot < session.playerCount; ++slot) {
      // Read unsigned, an id of -2 is 4294967294 and loses to 5.
      const auto candidate = static_cast<uint32_t>(session.players[static_cast<size_t>(slot)].playerId);
      if (successor < 0 || candidate < static_cast<uint32_t>(session.players[static_cast<size_t>(successor)].playerId))
        successor = slot;
    }
    if (successor >= 0) {
      session.hostSlot = successor;
      session.hostPlayerId = session.players[static_cast<size_t>(successor)].playerId;
      if (session.hostPlayerId == session.localPlayerId && !session.host) becomeSessionHost();
    }
  } else if (removed < session.hostSlot) {
    // With the host at slot 2, removing slot 0 leaves it at 1.
    --session.hostSlot;
  }
}

void setLocalPlayerName(std::string_view name) {
  networkSession().localPlayerName = boundedPlayerName(std::span<const char>(name.data(), name.size()));
}

}  // namespace vostrel
